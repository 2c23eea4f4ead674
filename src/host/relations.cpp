#include "host/relations.h"

#include "host/components/identity.h"

namespace tarnholm {

FactionRelations::FactionRelations(EntityHandle from) {
  if (const auto* own = from.get<Faction>()) info_ = own->entity.get<FactionInfoRecord>();
}

bool FactionRelations::holds(EntityHandle to, std::string_view relation) const {
  if (!info_) return false;
  const auto* other = to.get<Faction>();
  if (!other) return false;
  for (const FactionRelation& element : info_->relations) {
    if (element.other_faction == other->entity) return element.relation == relation;
  }
  return false;
}

}  // namespace tarnholm
