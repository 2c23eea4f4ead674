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
class FactionCallSigns;
class CpuShipVariants;

/// A ring of ships around a fleet's origin: one radius for the fleet, `min` or, with `max`, drawn
/// between the two; the first ship at a drawn angle, the others evenly on from it.
struct FleetRing {
  double min = 0;
  std::optional<double> max = {};
  /// The first ship's angle; unset, drawn from 0 to 360 after the radius.
  std::optional<double> angle = {};
  /// Each ship turns to face the origin.
  bool face_origin = false;
};

/// A pyramid that the fleet stands in once every ship is made (`standInPyramid`), flying toward its
/// centre.
struct FleetPyramid {
  Vec2 centre{};
  double radius = 0;
  /// The apex's angle from the centre; unset, drawn from 0 to 360.
  std::optional<double> angle = {};
};

/// A fleet of one faction whose kinds' strengths reach its strength, drawn from a pool of the
/// mission's kinds. Its ships take a call sign of the faction, roam and answer hails through the
/// mission's ship dialogue.
struct FactionFleetDef {
  Vec2 origin{};
  double strength = 5;
  std::string_view faction = "Radadir";
  /// The mission's kinds; the pool takes those that fit the strength by `pool_rule`.
  std::span<const FleetTemplate> rows = {};
  PoolRule pool_rule = {};
  /// A pool given in place of the one `pool_rule` draws up.
  std::optional<std::span<const std::string_view>> pool = {};
  /// The formation, given in place of the roll; an empty one makes every ship on the origin.
  std::optional<std::span<const FormationSlot>> formation = {};
  /// A roll below 50 sets the fleet out in `below_half`, any other in `otherwise`.
  std::span<const FormationSlot> below_half = hexagonalFormation();
  std::span<const FormationSlot> otherwise = squareFormation();
  /// The roll that picks the formation, and the value below which it picks `below_half`.
  DrawRange formation_roll{DrawKind::real, 1, 100};
  double formation_threshold = 50;
  /// Stands the fleet on a ring around the origin, once every ship is made, instead of in its
  /// formation; the ships keep their headings.
  std::optional<FleetRing> ring = {};
  /// Stands the fleet in a pyramid, once every ship is made, instead of in its formation.
  std::optional<FleetPyramid> pyramid = {};
  /// How far east each lap of a fleet larger than its formation stands.
  double lap_step = 0;
  /// The translation context of the GM's message about an empty pool.
  std::optional<std::string_view> empty_pool_context = {};
  /// The dialogue of every ship; none leaves the ships to the default dialogue.
  CommsFunction comms = {};
  /// Prints each draw's kind, the pool's size, the table's size and the faction.
  bool diagnostic = false;
};

/// Makes the fleet (`spawnPooledFleet` with a spacing of 400 to 900); empty, with the GM message,
/// when no kind fits the strength. In creation order.
std::vector<Entity> spawnFactionFleet(Environment& env, CpuShipVariants& variants, FactionCallSigns& call_signs,
                                      const FactionFleetDef& def);

/// One ship of the fleet's faction at its origin, of a kind drawn from its pool (each name equally
/// likely), with the fleet's call sign, roaming order and dialogue. Nothing, with the log line
/// "Empty Template pool: fix excludes or other criteria", when no kind fits the strength.
std::optional<Entity> spawnFactionShip(Environment& env, CpuShipVariants& variants, FactionCallSigns& call_signs,
                                       const FactionFleetDef& def);

}  // namespace tarnholm
