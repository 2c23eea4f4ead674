// Placing a station of the pool: the mission's service chances, no per-system repairs, and the
// goods, asteroid fields and belts of the named stations.
#include "libs/comms_data.h"
#include "libs/mission_kit/stocked_station.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

std::optional<Entity> RavidavuRedodi::placeDHStation(double x, double y, std::string_view name,
                                                     std::optional<std::string_view> faction,
                                                     std::optional<std::string_view> size) {
  const std::optional<Entity> station = placeStockedStation(
      *this, placement_, mission, {x, y}, name, faction, size,
      {.mining_field = [this](Vec2 at) { placeRandomAsteroidsAroundPoint(15, 1, 15000, at.x, at.y); },
       .belt = [this](const BeltSpan& belt) {
         createRandomAsteroidAlongArc(belt.amount, belt.centre.x, belt.centre.y, belt.radius, belt.start, belt.end,
                                      belt.spread);
       }});
  if (!station) return std::nullopt;
  CommsData& record = *station->getOrCreate<CommsData>();
  record.system_repair.clear();
  record.coolant_pump_repair.clear();
  return station;
}

}  // namespace tarnholm
