// Buoys: sensor buoys that recorded stations or freighters they saw, and advertising buoys.
#include <algorithm>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr double kBuoyClearance = 200;
constexpr std::size_t kMostRecorded = 3;
constexpr std::string_view kBuoyContext = "scienceDescription-buoy";

}  // namespace

std::string ZezezoviraRud::sensorRecordOfStations(std::vector<Entity> pool) {
  std::string record;
  for (std::size_t i = 0; i < kMostRecorded && !pool.empty(); ++i) {
    const Entity station = *tableRemoveRandom(*this, pool);
    const std::string faction = station.getFaction().value_or("");
    if (i == 0) {
      record = format(_(kBuoyContext, "Sensor Record: %s station %s in %s"), faction, station.getCallSign(),
                      station.getSectorName());
    } else {
      record = format(_(kBuoyContext, "%s, %s station %s in %s"), record, faction, station.getCallSign(),
                      station.getSectorName());
    }
  }
  return record;
}

std::string ZezezoviraRud::sensorRecordOfFreighters() {
  std::vector<Entity> pool = transport_list;
  std::erase_if(pool, [](const Entity& freighter) { return !freighter.isValid(); });
  std::string record;
  for (std::size_t i = 0; i < kMostRecorded && !pool.empty(); ++i) {
    const Entity freighter = *tableRemoveRandom(*this, pool);
    CommsData& data = *freighter.getOrCreate<CommsData>();
    if (!data.friendlyness) data.friendlyness = random(0, 100);
    if (data.goods.empty()) goodsOnShip(freighter, data);
    std::string goods;
    for (const auto& [good, stock] : data.goods) goods += (goods.empty() ? "" : ", ") + good;
    const std::string faction = freighter.getFaction().value_or("");
    const std::string type = freighter.getTypeName().value_or("");
    if (i == 0) {
      record = format(_(kBuoyContext, "Sensor Record: %s %s %s in %s carrying %s"), faction, type,
                      freighter.getCallSign(), freighter.getSectorName(), goods);
    } else {
      record = format(_(kBuoyContext, "%s; %s %s %s in %s carrying %s"), record, faction, type, freighter.getCallSign(),
                      freighter.getSectorName(), goods);
    }
  }
  return record;
}

bool ZezezoviraRud::placeSensorBuoy(std::string_view placement_area) {
  const auto spot = clearSpotIn(placement_area, kBuoyClearance);
  if (!spot) return placeFallbackAsteroid(placement_area);
  const int hardest = static_cast<int>(2 * mission.difficultyLevel());
  const int complexity = irandom(1, hardest);
  const int depth = irandom(1, hardest);
  const double gravity = random(0, 1);
  const double electrical = random(0, 1);
  const double biological = random(0, 1);
  const std::vector<Entity> stations = standingStations();
  // The kinds of record on offer: stations, freighters, or both, one drawn.
  const bool stations_on_offer = !stations.empty();
  const bool freighters_on_offer = !transport_list.empty();
  std::string record = _(kBuoyContext, "No data recorded");
  if (stations_on_offer && freighters_on_offer) {
    record = irandom(1, 2) == 1 ? sensorRecordOfStations(stations) : sensorRecordOfFreighters();
  } else if (stations_on_offer) {
    record = sensorRecordOfStations(stations);
  } else if (freighters_on_offer) {
    record = sensorRecordOfFreighters();
  }
  const Entity buoy = Artifact()
                          .setPosition(spot->x, spot->y)
                          .setScanningParameters(complexity, depth)
                          .setRadarSignatureInfo(gravity, electrical, biological)
                          .setModel("SensorBuoyMKIII")
                          .setDescriptions(_(kBuoyContext, "Automated data gathering device"), record);
  addCircle(placement_area, buoy, kBuoyClearance);
  return true;
}

bool ZezezoviraRud::placeAdBuoy(std::string_view placement_area) {
  const auto spot = clearSpotIn(placement_area, kBuoyClearance);
  if (!spot) return placeFallbackAsteroid(placement_area);
  const double gravity = random(0, 1);
  const double electrical = random(0, 1);
  const double biological = random(0, 1);
  const auto texts = nova::advertisingTexts();
  const std::string_view advert = texts[randomIndex(*this, texts.size())];
  const Entity buoy = Artifact()
                          .setPosition(spot->x, spot->y)
                          .setScanningParameters(2 * mission.difficultyLevel(), 1)
                          .setRadarSignatureInfo(gravity, electrical, biological)
                          .setModel("SensorBuoyMKIII")
                          .setDescriptions(_(kBuoyContext, "Automated data gathering device"), _(kBuoyContext, advert));
  addCircle(placement_area, buoy, kBuoyClearance);
  return true;
}

}  // namespace tarnholm
