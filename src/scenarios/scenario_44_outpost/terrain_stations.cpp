// The terrain with content: stations with their own defence fleets and sensor jammers whose
// strength follows the Murphy difficulty; the buoys are the kit's.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr double kStationSpacing = 16000;
constexpr double kTerrainFleetStrength = 35;
constexpr double kBuoyClearance = 200;

}  // namespace

std::optional<Entity> OutpostDefence::placeEnvironmentStation() {
  const std::string size = placement_.szt();
  const double clearance = stationSize(size).defend_dist;
  const auto spot = environmentObject(center_x, center_y, clearance);
  if (!spot) return std::nullopt;
  std::optional<Entity> nearest;
  double nearest_distance = 0;
  for (const Entity station : station_list) {
    if (!station.isValid()) continue;
    const double d = distance(station, spot->x, spot->y);
    if (d < kStationSpacing) {
      terrain_.placeAsteroid();
      return std::nullopt;
    }
    if (!nearest || d < nearest_distance) {
      nearest = station;
      nearest_distance = d;
    }
  }
  // The nearest station's first ring place and its two neighbours offer the faction.
  const std::string nearest_faction = nearest ? nearest->getFaction().value_or("") : "";
  std::size_t place = 0;
  for (std::size_t i = 0; i < circle_stations.size(); ++i) {
    if (circle_stations[i].getFaction() == nearest_faction) {
      place = i;
      break;
    }
  }
  if (circle_stations.empty()) return std::nullopt;
  const std::size_t count = circle_stations.size();
  const Entity choices[] = {circle_stations[place], circle_stations[(place + 1) % count],
                            circle_stations[(place + count - 1) % count]};
  const Entity chosen = pickFrom(*this, choices);
  const std::string faction = chosen.getFaction().value_or("Independent");
  const bool hostile = chosen.isEnemy(station_regional_hq);
  const std::optional<Entity> placed =
      placement_.placeStation(spot->x, spot->y, hostile ? "Sinister" : "RandomHumanNeutral", faction, size);
  if (!placed) return std::nullopt;
  const Entity station = *placed;
  reserve(station, clearance);
  station_list.push_back(station);
  env_stations.push_back(station);
  Fleet fleet = spawnEnemies(spot->x, spot->y, 1, faction, kTerrainFleetStrength);
  for (const Entity ship : fleet.ships) {
    ship.orderDefendTarget(station).setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
  }
  station.getOrCreate<StationFields>()->defense_fleet = std::move(fleet.ships);
  return station;
}

void OutpostDefence::placeSensorJammer() {
  if (sensor_jammer_count <= 0) return terrain_.placeAsteroid();
  const JammerStrength strength = drawJammerStrength(
      *this, {.mix_high = 10 - (4 - 2 * static_cast<int>(std::floor(mission.difficultyLevel())))});
  const auto spot = environmentObject(center_x, center_y, kBuoyClearance);
  if (!spot) return;
  const Entity jammer = sensorJammer(*this, sensor_jammer_list, artifact_number, spot->x, spot->y, strength, true,
                                     [this](Entity self, Entity retriever) { sensorJammerPickupProcess(self, retriever); });
  reserve(jammer, kBuoyClearance);
  --sensor_jammer_count;
}

}  // namespace tarnholm
