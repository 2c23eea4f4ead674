#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/mission_kit/named_station_goods.h"

namespace tarnholm {

class Environment;
class StationPlacement;
struct MissionState;

/// A belt as it is laid: `amount` asteroid spots (30 and a spot per degree of sweep) on the arc
/// of `radius` about `centre` from `start` to `end`, each up to `spread` off it.
struct BeltSpan {
  double amount;
  Vec2 centre;
  double radius;
  double start;
  double end;
  double spread;
};

/// How a mission that grows its map on a grid places a pool station and dresses the named ones.
struct StockedStationDef {
  /// Points added to every service chance of a station of this faction; the standard size
  /// modifiers hold, and every other faction adds nothing.
  std::string_view favoured_faction = "Diver Uvud";
  double favoured_points = 20;
  /// The asteroid field of a mining station standing at the point.
  std::function<void(Vec2 station)> mining_field = {};
  /// Lays one belt of a belt station along its arc.
  std::function<void(const BeltSpan& belt)> belt = {};
};

/// The station that `placement.placeStation` makes at `at` from the record `name` selects, in
/// `faction`, else the mission's `stationFaction`, else "Independent", with the definition's
/// service chances; then the goods, field and belts of a named station (`stockNamedStation`).
/// Nothing when the placement makes none.
std::optional<Entity> placeStockedStation(Environment& env, StationPlacement& placement, MissionState& mission,
                                          Vec2 at, std::string_view name, std::optional<std::string_view> faction,
                                          std::optional<std::string_view> size, const StockedStationDef& def);

}  // namespace tarnholm
