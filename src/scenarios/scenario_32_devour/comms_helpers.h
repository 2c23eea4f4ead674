#pragma once

// Small readers that the mission's dialogues share.
#include <cmath>
#include <optional>
#include <string_view>

#include "api/entity.h"
#include "core/math_types.h"
#include "host/components/identity.h"
#include "libs/comms_data.h"

namespace tarnholm::devour {

/// The entry under `key`, or the value type's default.
template <class V>
V entryOf(const CommsData::Map<V>& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() ? V{} : it->second;
}

/// The entity's dialogue record; an empty one for an entity that has none (gone while a page was
/// open).
inline const CommsData& recordOf(Entity target) {
  static const CommsData kNone;
  const CommsData* data = target.get<CommsData>();
  return data ? *data : kNone;
}

/// The whole percent that `level` is of `max`, rounded down; 0 without a maximum (an object gone
/// while its status page was open has 0 of 0).
inline double percentOf(double level, double max) { return max > 0 ? std::floor(level / max * 100) : 0.0; }

/// A ship's order by kind; nothing for an entity without AI.
inline std::optional<AiOrder> orderOf(Entity ship) {
  const auto* ai = ship.get<AiController>();
  if (!ai) return std::nullopt;
  return ai->orders;
}

/// The target of a dock order that still exists; nothing for any other order.
inline std::optional<Entity> dockingTarget(Entity ship) {
  const std::optional<Entity> target = ship.getOrderTarget();
  if (orderOf(ship) != AiOrder::Dock || !target || !target->isValid()) return std::nullopt;
  return target;
}

inline Vec2 positionOf(Entity e) { return e.getPosition().value_or(Vec2{}); }

/// The missile types in the order the dialogues list them.
inline constexpr std::string_view kMissileOrder[] = {"Nuke", "EMP", "Homing", "Mine", "HVLI"};

}  // namespace tarnholm::devour
