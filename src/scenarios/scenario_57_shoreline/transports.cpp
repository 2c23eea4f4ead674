// The civilian freighters between the stations of the traffic list: one of its own for each
// station, sent on from station to station, one new freighter and one pruned entry a pass.
#include "libs/mission_kit/entity_lists.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_traffic.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

void Shoreline::transportPlot(double delta) {
  const CycleClock clock;
  if (!cycleDue(transport_spawn_delay, delta, clock)) return;
  rewindCycle(*this, transport_spawn_delay, delta, clock);
  bool removed = dropGone(*this, transport_list, {.rule = GoneEntries::Rule::last_fills_gap, .most_passes = 1});
  std::vector<Entity> free;
  for (std::size_t i = 0; i < transport_station_list.size(); ++i) {
    const Entity station = transport_station_list[i];
    if (!station.isValid()) {
      removeSwappingLast(transport_station_list, i);
      removed = true;
      break;
    }
    shoreline::StationFields& fields = stationFieldsOf(station);
    if (!fields.transport.isValid()) {
      fields.transport = Entity();
      free.push_back(station);
    }
  }
  if (removed) {
    // The next pass runs on the next tick.
    transport_spawn_delay = -1;
    return;
  }
  if (transport_list.size() < transport_station_list.size() && !free.empty()) {
    const Entity home = pickFrom(*this, free);
    const Vec2 spot = widenedSpot(500, "a freighter");
    const Entity freighter =
        randomTransportType(*this, [this](Entity source, Entity target) { altShipComms(source, target); }).ship;
    freighter.setFaction(home.getFaction().value_or("Independent")).setPosition(spot.x, spot.y);
    maskedOrder(freighter, [home](Entity e) { e.orderDock(home); });
    stationFieldsOf(home).transport = freighter;
    transport_list.push_back(freighter);
    const std::optional<Entity> first = getPlayerShip(-1);
    if (first && first->isValid() && !first->isEnemy(freighter)) mission_transport_list.push_back(freighter);
  }
  shoreline::Map<std::vector<Entity>> welcoming;
  for (const Entity freighter : transport_list) {
    if (!freighter.isValid()) continue;
    const std::optional<Entity> destination = freighter.getOrderTarget();
    if (!destination || !destination->isValid() || freighter.getDockedWith() != destination) continue;
    const std::string faction = freighter.getFaction().value_or("");
    if (!welcoming.contains(faction)) {
      std::vector<Entity>& stations = welcoming[faction];
      for (const Entity station : transport_station_list) {
        if (station.isValid() && !station.isEnemy(freighter)) stations.push_back(station);
      }
    }
    const std::vector<Entity>& stations = welcoming[faction];
    if (stations.empty()) continue;
    const Entity next = pickFrom(*this, stations);
    maskedOrder(freighter, [next](Entity e) { e.orderDock(next); });
  }
}

}  // namespace tarnholm
