// Freighters: placed as terrain, they fly from station to station for the whole game, and lost ones
// are replaced at stations until the mission again has its planned number.
#include <algorithm>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr double kFreighterClearance = 600;

}  // namespace

ZezezoviraRud::Transport ZezezoviraRud::randomTransportType() {
  // Until the comms library's ship dialogue is loaded, freighters keep the standard one.
  const Freighter freighter = tarnholm::randomTransportType(*this, mission.commsShip);
  return {freighter.ship, freighter.size};
}

Entity ZezezoviraRud::addTransport(std::string_view faction, double x, double y) {
  const Entity ship = randomTransportType().ship;
  ship.setFaction(faction).setPosition(x, y).setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
  transport_list.push_back(ship);
  return ship;
}

bool ZezezoviraRud::placeTransport(std::string_view placement_area) {
  const auto spot = clearSpotIn(placement_area, kFreighterClearance);
  if (!spot) return placeFallbackAsteroid(placement_area);
  if (transport_faction_list.empty()) {
    transport_faction_list.assign(nova::factionLetter().begin(), nova::factionLetter().end());
  }
  const std::string faction = *tableRemoveRandom(*this, transport_faction_list);
  addCircle(placement_area, addTransport(faction, spot->x, spot->y), kFreighterClearance);
  return true;
}

void ZezezoviraRud::goodsOnShip(Entity comms_target, CommsData& comms_data) {
  tarnholm::goodsOnShip(*this, comms_target, comms_data, *mission.commonGoods, mission.max_repeat_loop);
}

void ZezezoviraRud::maintainTransports() {
  for (Entity& freighter : transport_list) {
    if (freighter.isValid()) continue;
    freighter = transport_list.back();
    transport_list.pop_back();
    return;
  }
  const double now = getScenarioTime();
  bool disturbed = false;
  for (const Entity& freighter : transport_list) {
    nova::FreighterFields& fields = *freighter.getOrCreate<nova::FreighterFields>();
    const bool waiting = freighter.getDockedWith().has_value() || !dockingAtStandingStation(freighter);
    if (waiting && !fields.dock_time) fields.dock_time = now + random(5, 30);
    if (!fields.dock_time || now <= *fields.dock_time) continue;
    if (!dispatchTransport(freighter, disturbed)) continue;
    fields.dock_time.reset();
  }
  if (!disturbed) replaceLostTransports(now);
}

bool ZezezoviraRud::dispatchTransport(Entity freighter, bool& disturbed) {
  std::vector<Entity> destinations;
  for (std::vector<Entity>* list : {&inner_stations, &outer_stations}) {
    if (disturbed && list == &outer_stations) break;
    for (Entity& station : *list) {
      if (!station.isValid()) {
        station = list->back();
        list->pop_back();
        disturbed = true;
        break;
      }
      if (!freighter.isEnemy(station)) destinations.push_back(station);
    }
  }
  if (disturbed || destinations.empty()) return false;
  freighter.orderDock(destinations[randomIndex(*this, destinations.size())]);
  return true;
}

void ZezezoviraRud::replaceLostTransports(double now) {
  if (transport_list.size() >= initial_transport_count) return;
  if (!transport_spawn_time) transport_spawn_time = now + random(30, 60);
  if (now <= *transport_spawn_time) return;
  if (random(1, 100) < 30) {
    const std::vector<Entity> stations = standingStations();
    if (!stations.empty()) {
      const Entity destination = stations[randomIndex(*this, stations.size())];
      const Vec2 at = positionOf(destination);
      addTransport(destination.getFaction().value_or(""), at.x, at.y).orderDock(destination);
    }
  }
  transport_spawn_time = now + random(30, 60);
}

}  // namespace tarnholm
