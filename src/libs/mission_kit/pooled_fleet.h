#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/mission_kit/draw_range.h"
#include "libs/mission_kit/formations.h"
#include "libs/mission_kit/template_pool.h"

namespace tarnholm {

class Environment;

/// A fleet drawn from a pool of kinds until their strengths reach its strength. A pool and `make`
/// must be set.
struct PooledFleetDef {
  Vec2 origin{};
  double strength = 5;
  /// The kinds that the pool names.
  std::span<const FleetTemplate> rows = {};
  /// Drawn first, once a fleet: the unit of the formation's offsets.
  DrawRange spacing{DrawKind::whole, 400, 900};
  /// The formation's roll comes before the spacing's draw.
  bool formation_first = false;
  /// The formation; unset, a roll decides: below `formation_threshold` `below_half`, else
  /// `otherwise`. An empty one keeps every ship on the origin.
  std::optional<std::span<const FormationSlot>> formation = {};
  DrawRange formation_roll{DrawKind::real, 1, 100};
  double formation_threshold = 50;
  std::span<const FormationSlot> below_half = hexagonalFormation();
  std::span<const FormationSlot> otherwise = squareFormation();
  /// How far east each lap of a fleet larger than its formation stands (`formationOffset`).
  double lap_step = 0;
  /// The pool, drawn up once the spacing and the formation are drawn.
  std::function<std::vector<std::string_view>()> pool = {};
  /// Set in place of `pool`: a pool drawn up before every ship for the strength still to fill,
  /// so that the fleet never passes its strength; an empty one ends the fleet, with no message.
  std::function<std::vector<std::string_view>(double remaining)> pool_for_remaining = {};
  /// With an empty pool the GM hears "Empty Template pool: fix excludes or other criteria",
  /// translated in this context when there is one.
  std::optional<std::string_view> empty_pool_context = {};
  /// Makes the ship of `row` to stand at `at`, with what the mission gives it and in its order (call
  /// sign, position, orders, comms); `remaining` is the strength still to fill before it.
  std::function<Entity(const FleetTemplate& row, Vec2 at, double remaining)> make = {};
};

/// Makes the fleet: while strength is left, a kind drawn from the pool (each name equally likely,
/// repeats allowed), made by `make` at the next slot. `pool` or `pool_for_remaining` must be set. Its strengths reach the fleet's and pass it by
/// less than the last ship's. Empty, with the GM message, for an empty pool. In creation order.
/// Raises "Failed to find template: " and the name for a pool name that `rows` lacks.
std::vector<Entity> spawnPooledFleet(Environment& env, const PooledFleetDef& def);

}  // namespace tarnholm
