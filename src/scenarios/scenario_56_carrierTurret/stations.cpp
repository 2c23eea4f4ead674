// Placing a pool station with the mission's service chances and the goods, asteroid fields and
// belts of the named stations; and the station picks of the freighter traffic.
#include "libs/mission_kit/stocked_station.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

// Takes the first gone station out of the list (the last taking its place) a pass, until a pass
// finds none; once `bound` passes are made, clean or not, it says so and leaves the list as it stands.
void prune(Environment& env, std::vector<Entity>& list, int bound, std::string_view function_name) {
  int passes = 0;
  bool clean = false;
  while (!clean && passes < bound) {
    ++passes;
    const auto gone = std::ranges::find_if(list, [](const Entity& e) { return !e.isValid(); });
    clean = gone == list.end();
    if (clean) continue;
    *gone = list.back();
    list.pop_back();
  }
  if (passes >= bound) env.print("exceeded max repeat loop in " + std::string(function_name) + " function");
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
  prune(*this, stationList, mission.max_repeat_loop + 1, "randomStation");
  return tableSelectRandom(*this, stationList);
}

CarrierFighters::NearStations CarrierFighters::nearStations(Entity obj, std::vector<Entity>& list) {
  prune(*this, list, mission.max_repeat_loop + 1, "nearStations");
  NearStations found;
  if (list.empty()) return found;
  Entity nearest = list.front();
  for (const Entity station : list) {
    if (station == obj) continue;
    found.others.push_back(station);
    if (distance(station, obj) < distance(nearest, obj)) nearest = station;
  }
  if (const auto at = std::ranges::find(found.others, nearest); at != found.others.end()) {
    *at = found.others.back();
    found.others.pop_back();
  }
  found.nearest = nearest;
  return found;
}

std::optional<Entity> CarrierFighters::randomNearStation5(Entity obj) {
  std::vector<Entity> nearest;
  NearStations near = nearStations(obj, stationList);
  for (int n = 0; n < 5 && near.nearest; ++n) {
    nearest.push_back(*near.nearest);
    if (n < 4) near = nearStations(obj, near.others);
  }
  return tableSelectRandom(*this, nearest);
}

}  // namespace tarnholm
