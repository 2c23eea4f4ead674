// The terrain with content: stations with their own defence fleets, sensor buoys that keep a
// record of stations or freighters for the science officer, advertising buoys, and sensor jammers
// whose strength follows the Murphy difficulty.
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
constexpr int kRecordedObjects = 3;
constexpr std::string_view kBuoyContext = "scienceDescription-buoy";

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

void OutpostDefence::placeSensorBuoy() {
  const auto spot = environmentObject(center_x, center_y, kBuoyClearance);
  if (!spot) return;
  const int deepest = static_cast<int>(2 * mission.difficultyLevel());
  const int complexity = irandom(1, deepest);
  const int depth = irandom(1, deepest);
  const double gravity = random(0, 1);
  const double electrical = random(0, 1);
  const double biological = random(0, 1);
  bool stations = true;
  if (!transport_list.empty()) stations = scriptIrandom(1, 2) == 1;
  const std::string record = stations ? sensorRecordOfStations() : sensorRecordOfFreighters();
  const Entity buoy = Artifact()
                          .setPosition(spot->x, spot->y)
                          .setModel("SensorBuoyMKIII")
                          .setScanningParameters(complexity, depth)
                          .setRadarSignatureInfo(gravity, electrical, biological)
                          .setDescriptions(_(kBuoyContext, "Automated data gathering device"), record);
  reserve(buoy, kBuoyClearance);
}

std::string OutpostDefence::sensorRecordOfStations() {
  std::vector<Entity> candidates = station_list;
  std::string record;
  for (int n = 0; n < kRecordedObjects; ++n) {
    const std::optional<Entity> station = tableRemoveRandom(*this, candidates);
    if (!station) break;
    const std::string faction = station->getFaction().value_or("");
    if (n == 0) {
      record = format(_(kBuoyContext, "Sensor Record: %s station %s in %s"), faction, station->getCallSign(),
                      station->getSectorName());
    } else {
      record = format(_(kBuoyContext, "%s, %s station %s in %s"), record, faction, station->getCallSign(),
                      station->getSectorName());
    }
  }
  return record;
}

std::string OutpostDefence::sensorRecordOfFreighters() {
  std::vector<Entity> candidates = transport_list;
  std::string record;
  for (int n = 0; n < kRecordedObjects; ++n) {
    const std::optional<Entity> freighter = tableRemoveRandom(*this, candidates);
    if (!freighter) break;
    if (!freighter->has<CommsData>()) freighter->getOrCreate<CommsData>()->friendlyness = random(0, 100);
    CommsData& terms = *freighter->getOrCreate<CommsData>();
    if (terms.goods.empty()) goodsOnShip(*freighter, terms);
    std::string goods;
    for (const auto& [good, stock] : terms.goods) goods += (goods.empty() ? "" : ", ") + good;
    const std::string faction = freighter->getFaction().value_or("");
    const std::string type = freighter->getTypeName().value_or("");
    if (n == 0) {
      record = format(_(kBuoyContext, "Sensor Record: %s %s %s in %s carrying %s"), faction, type,
                      freighter->getCallSign(), freighter->getSectorName(), goods);
    } else {
      record = format(_(kBuoyContext, "%s; %s %s %s in %s carrying %s"), record, faction, type,
                      freighter->getCallSign(), freighter->getSectorName(), goods);
    }
  }
  return record;
}

void OutpostDefence::placeAdBuoy() {
  const auto spot = environmentObject(center_x, center_y, kBuoyClearance);
  if (!spot) return;
  const double gravity = random(0, 1);
  const double electrical = random(0, 1);
  const double biological = random(0, 1);
  const std::string_view slogan = pickFrom(*this, adSlogans());
  const Entity buoy = Artifact()
                          .setPosition(spot->x, spot->y)
                          .setModel("SensorBuoyMKIII")
                          .setScanningParameters(2 * mission.difficultyLevel(), 1)
                          .setRadarSignatureInfo(gravity, electrical, biological)
                          .setDescriptions(_(kBuoyContext, "Automated data gathering device"),
                                           _(kBuoyContext, slogan));
  reserve(buoy, kBuoyClearance);
}

}  // namespace tarnholm
