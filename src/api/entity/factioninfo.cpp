// Factions: the faction kind, its presentation and its relations.
#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

Entity Environment::FactionInfo() {
  const Entity faction = createEntity();
  faction.getOrCreate<FactionInfoRecord>()->relations.push_back({faction, "friendly"});
  return faction;
}

Entity Entity::setLocaleName(std::string_view name) const {
  if (auto* info = get<FactionInfoRecord>()) info->locale_name = std::string(name);
  return *this;
}

Entity Entity::setGMColor(double r, double g, double b) const {
  if (auto* info = get<FactionInfoRecord>()) info->gm_color = {r, g, b, 255};
  return *this;
}

void Entity::setFactionRelation(Entity other_faction, std::string_view relation) const {
  auto* info = get<FactionInfoRecord>();
  if (!info) return;
  for (FactionRelation& element : info->relations) {
    if (element.other_faction == other_faction) {
      element.relation = std::string(relation);
      return;
    }
  }
  info->relations.push_back({other_faction, std::string(relation)});
}

void Entity::setRelationBothWays(Entity other, std::string_view relation, std::string_view method) const {
  if (!has<FactionInfoRecord>() || !other.has<FactionInfoRecord>()) {
    throw ScriptError(std::string(method) + " can only be called on factions.");
  }
  setFactionRelation(other, relation);
  other.setFactionRelation(*this, relation);
}

Entity Entity::setEnemy(Entity other_faction) const {
  setRelationBothWays(other_faction, "enemy", "setEnemy");
  return *this;
}

Entity Entity::setFriendly(Entity other_faction) const {
  setRelationBothWays(other_faction, "friendly", "setFriendly");
  return *this;
}

Entity Entity::setNeutral(Entity other_faction) const {
  setRelationBothWays(other_faction, "neutral", "setNeutral");
  return *this;
}

}  // namespace tarnholm
