#include "host/relations.h"

#include "host/components/identity.h"

namespace tarnholm {

FactionRelations::FactionRelations(EntityHandle from) {
  if (const auto* own = from.get<Faction>()) info_ = own->entity.get<FactionInfoRecord>();
}

}  // namespace tarnholm
