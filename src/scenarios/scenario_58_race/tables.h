#pragma once

// The race's constant tables, as spans of rows.
#include <span>
#include <string_view>

#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/ship_name_pool.h"

namespace tarnholm::race_tables {

/// A predefined player ship: its call sign and control code.
struct PredefinedName {
  std::string_view name;
  std::string_view control_code;
};

/// A good that the map sets on a station: units in stock and reputation per unit.
struct GoodSet {
  std::string_view good;
  int quantity = 0;
  double cost = 0;
};

/// Where a named station stands: a box drawn x then y (either of them a whole number), or a
/// distance from the origin along one of the map's bearing chains.
enum class Spot { box, box_whole_x, box_whole_y, bearing_a, bearing_b, bearing_b_on, bearing_c, bearing_d,
                  bearing_e, bearing_e_on };
struct StationRow {
  std::string_view name;
  std::string_view faction;
  std::string_view size;
  Spot spot = Spot::box;
  double x_low = 0, x_high = 0, y_low = 0, y_high = 0;
  /// The distance for the bearing spots.
  double near = 0, far = 0;
  GoodSet goods[3]{};
};

/// A real drawn from `low` to `high`.
struct Band {
  double low = 0;
  double high = 0;
};
/// The two asteroid belts of a mining station, arcs of circles through the station, drawn in this
/// order: the axis, both radii, the spread, then each belt's extent just before it is made. Belt 1
/// has its centre along the axis and runs from the opposite bearing on by its extent. Belt 2 has
/// its centre on the far side and runs from the axis on (`far_side`), or along the axis and ends
/// at the opposite bearing.
struct BeltPair {
  Band radius1, radius2, spread, extent1, extent2;
  bool far_side = false;
};
BeltPair grapBelts();
BeltPair grupBelts();
/// The two goods sets of each pair of stations that one roll shares out.
std::span<const GoodSet> outpostLuxuryGoods();
std::span<const GoodSet> outpostCobaltGoods();
std::span<const GoodSet> miningNickelGoods();
std::span<const GoodSet> miningMixedGoods();

std::span<const PredefinedName> predefinedNames();
std::span<const PlayerShipStats> playerShipStats();
/// The placement points for each final place with `racers` at the start (1 to 32); a 0 ends the
/// paying places. Empty for any other count.
std::span<const int> rewardRow(int racers);
std::span<const std::string_view> placeNames();
std::span<const std::string_view> controlCodeStems();
std::span<const ShipNameList> playerShipNames();
/// The 42 named stations in placing order.
std::span<const StationRow> stationRows();

}  // namespace tarnholm::race_tables
