// The mission's long-range radar rule: the comms library's range update, with the mission's sensor
// jammers, a docking boost that only the mission's own stations lend, and the mission's sensor
// factor on the base range.
#include <algorithm>

#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

void ZezezoviraRud::updatePlayerLongRangeSensors(double delta, Entity p) {
  const auto mission_station = [this](Entity station) {
    return std::ranges::find(inner_stations, station) != inner_stations.end() ||
           std::ranges::find(outer_stations, station) != outer_stations.end();
  };
  comms_.updateLongRangeSensors(
      delta, p, {.jammers = sensor_jammer_list, .lends = mission_station, .sensor_impact = sensor_impact});
}

}  // namespace tarnholm
