#pragma once

#include <cstddef>
#include <string_view>

#include "core/entity_handle.h"
#include "host/components/identity.h"

namespace tarnholm {

/// The relations of one entity's faction, looked up once for tests against many others (a
/// search through the objects around a ship). Valid until the next creation or removal.
class FactionRelations {
 public:
  explicit FactionRelations(EntityHandle from) {
    if (const auto* own = from.get<Faction>()) info_ = own->entity.get<FactionInfoRecord>();
  }
  /// Whether the faction holds exactly `relation` towards the faction of `to`; false when either
  /// has no faction or the faction no such entry.
  bool holds(EntityHandle to, std::string_view relation) const { return holds(to.get<Faction>(), relation); }
  /// As `holds`, for the faction component of the other side already looked up (null for none).
  bool holds(const Faction* to, std::string_view relation) const;
  bool isEnemy(EntityHandle to) const { return holds(to, "enemy"); }
  bool isEnemy(const Faction* to) const { return holds(to, "enemy"); }
  /// Calls `visit(faction)` for each faction entity that an entry may call an enemy: every faction
  /// `isEnemy` finds an enemy is among them, and maybe others.
  template <class F>
  void forEachMaybeEnemyFaction(F&& visit) const {
    if (!info_) return;
    // The length tells "enemy" from "friendly" and "neutral" without comparing the letters.
    constexpr std::size_t kEnemyLength = std::string_view("enemy").size();
    for (const FactionRelation& element : info_->relations) {
      if (element.relation.size() == kEnemyLength) visit(element.other_faction);
    }
  }

 private:
  const FactionInfoRecord* info_ = nullptr;
};

// Inline, so that a test against a constant relation ("enemy") compiles to a few compares.
inline bool FactionRelations::holds(const Faction* to, std::string_view relation) const {
  if (!info_ || !to) return false;
  for (const FactionRelation& element : info_->relations) {
    if (element.other_faction == to->entity) return element.relation == relation;
  }
  return false;
}

/// Whether the faction of `from` holds exactly `relation` ("enemy", "friendly", "neutral")
/// towards the faction of `to`; false when either has no faction or the faction no such entry.
inline bool hasFactionRelation(EntityHandle from, EntityHandle to, std::string_view relation) {
  return FactionRelations(from).holds(to, relation);
}
inline bool isEnemy(EntityHandle from, EntityHandle to) { return FactionRelations(from).isEnemy(to); }
inline bool isFriendly(EntityHandle from, EntityHandle to) { return hasFactionRelation(from, to, "friendly"); }

}  // namespace tarnholm
