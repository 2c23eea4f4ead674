// Placing a station of the pool: the mission's service chances, no per-system repairs, and the
// goods, asteroid fields and belts of the named stations.
#include "libs/comms_data.h"
#include "libs/mission_kit/named_station_goods.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

namespace {

const MissionState::Map<double> kTemplateChance = {
    {"Small Station", 0}, {"Medium Station", 20}, {"Large Station", 30}, {"Huge Station", 40}};

const MissionState::Map<double> kServiceChance = {
    {"Diver Uvud", 20}, {"Radadir", 0}, {"Independent", 0}, {"Devudored", 0}, {"Ghosts", 0},
    {"Vedodoza", 0},    {"Dizede", 0},  {"TSN", 0},         {"USN", 0},       {"CUF", 0},
};

}  // namespace

std::optional<Entity> RavidavuRedodi::placeDHStation(double x, double y, std::string_view name,
                                                     std::optional<std::string_view> faction,
                                                     std::optional<std::string_view> size) {
  const std::string side = faction ? std::string(*faction) : mission.stationFaction.value_or("Independent");
  mission.station_template_chance = kTemplateChance;
  mission.faction_station_service_chance = kServiceChance;
  const std::optional<Entity> station = placement_.placeStation(x, y, name, side, size);
  if (!station) return std::nullopt;
  CommsData& record = *station->getOrCreate<CommsData>();
  record.system_repair.clear();
  record.coolant_pump_repair.clear();
  const std::string call_sign = station->getCallSign();
  stockNamedStation(*this, record, call_sign,
                    {.mining_field = [&] { placeRandomAsteroidsAroundPoint(15, 1, 15000, x, y); },
                     .belts = [&] { placeMiningBelts(call_sign, x, y); }});
  return station;
}

void RavidavuRedodi::placeMiningBelts(std::string_view name, double x, double y) {
  const BeltArcs belts = drawBeltArcs(*this, name);
  for (const BeltArc& arc : {belts.first, belts.second}) {
    createRandomAsteroidAlongArc(30 + arc.sweep, x + arc.centre_offset.x, y + arc.centre_offset.y, arc.radius,
                                 arc.start, arc.start + arc.sweep, belts.spread);
  }
}

}  // namespace tarnholm
