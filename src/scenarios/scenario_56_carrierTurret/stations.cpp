// Placing a pool station with the mission's service chances and the goods, asteroid fields and
// belts of the named stations; and the station picks of the freighter traffic.
#include "libs/mission_kit/stocked_station.h"
#include "libs/mission_kit/station_traffic.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr NearStationsDef kNearSearch{.by_call_sign = false, .order = NearStationsDef::Order::last_fills_gap};

// A gone station leaves a list a pass at a time, for as many passes as the mission's repeat bound.
GoneEntries gonePasses(const MissionState& mission, std::string_view exhausted_line) {
  return {.rule = GoneEntries::Rule::last_fills_gap, .most_passes = mission.max_repeat_loop + 1,
          .exhausted_line = exhausted_line};
}

}  // namespace

std::optional<Entity> CarrierFighters::placeCTStation(double x, double y, std::string_view name,
                                                      std::optional<std::string_view> faction,
                                                      std::optional<std::string_view> size) {
  return placeStockedStation(
      *this, placement_, mission, {x, y}, name, faction, size,
      {.mining_field = [this](Vec2 at) { placeRandomAsteroidsAroundPoint(15, 1, 15000, at.x, at.y); },
       .belt = [this](const BeltSpan& belt) {
         createRandomAsteroidAlongArc(belt.amount, belt.centre.x, belt.centre.y, belt.radius, belt.start, belt.end,
                                      belt.spread);
       }});
}

std::optional<Entity> CarrierFighters::randomStation() {
  const GoneEntries gone = gonePasses(mission, "exceeded max repeat loop in randomStation function");
  return tarnholm::randomStation(*this, stationList, {.gone = gone});
}

CarrierFighters::NearStations CarrierFighters::nearStations(Entity obj, std::vector<Entity>& list) {
  dropGone(*this, list, gonePasses(mission, "exceeded max repeat loop in nearStations function"));
  return tarnholm::nearStations(obj, list, kNearSearch);
}

std::optional<Entity> CarrierFighters::randomNearStation5(Entity obj) {
  const GoneEntries gone = gonePasses(mission, "exceeded max repeat loop in nearStations function");
  return randomNearStation(*this, obj, stationList, {.gone = gone, .search = kNearSearch});
}

}  // namespace tarnholm
