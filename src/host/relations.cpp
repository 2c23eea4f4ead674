#include "host/relations.h"

#include "host/components/identity.h"

namespace tarnholm {

bool hasFactionRelation(EntityHandle from, EntityHandle to, std::string_view relation) {
  const auto* own = from.get<Faction>();
  const auto* other = to.get<Faction>();
  if (!own || !other) return false;
  const auto* info = own->entity.get<FactionInfoRecord>();
  if (!info) return false;
  for (const FactionRelation& element : info->relations) {
    if (element.other_faction == other->entity) return element.relation == relation;
  }
  return false;
}

}  // namespace tarnholm
