#include "libs/mission_kit/sensor_buoys.h"

#include <utility>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/terrain_kit.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

constexpr std::string_view kContext = "scienceDescription-buoy";
constexpr double kClearance = 200;
constexpr int kRecorded = 3;

}  // namespace

SensorBuoys::SensorBuoys(Environment& env, const MissionState& mission, TerrainKit& terrain, SensorBuoyDef def)
    : env_(env), mission_(mission), terrain_(terrain), def_(std::move(def)) {}

void SensorBuoys::placeSensorBuoy() {
  const std::optional<Vec2> spot = terrain_.spot(kClearance);
  if (!spot) return;
  const int deepest = static_cast<int>(2 * mission_.difficultyLevel());
  const int complexity = env_.irandom(1, deepest);
  const int depth = env_.irandom(1, deepest);
  const double gravity = env_.random(0, 1);
  const double electrical = env_.random(0, 1);
  const double biological = env_.random(0, 1);
  std::string record;
  if (def_.draw_among_filled_lists) {
    std::vector<bool> kinds;  // true: stations, false: freighters
    if (!def_.stations->empty()) kinds.push_back(true);
    if (!def_.freighters->empty()) kinds.push_back(false);
    record = env_._(kContext, "No data recorded");
    if (!kinds.empty()) {
      const int kind = env_.scriptIrandom(1, static_cast<int>(kinds.size()));
      record = kinds[static_cast<std::size_t>(kind - 1)] ? recordOfStations() : recordOfFreighters();
    }
  } else {
    bool stations = true;
    if (!def_.freighters->empty()) stations = env_.scriptIrandom(1, 2) == 1;
    record = stations ? recordOfStations() : recordOfFreighters();
  }
  const Entity buoy = env_.Artifact()
                          .setPosition(spot->x, spot->y)
                          .setModel("SensorBuoyMKIII")
                          .setScanningParameters(complexity, depth)
                          .setRadarSignatureInfo(gravity, electrical, biological)
                          .setDescriptions(env_._(kContext, "Automated data gathering device"), record);
  terrain_.reserve(buoy, kClearance);
}

std::string SensorBuoys::recordOfStations() {
  std::vector<Entity> candidates = *def_.stations;
  std::string record;
  for (int n = 0; n < kRecorded; ++n) {
    const std::optional<Entity> station = tableRemoveRandom(env_, candidates);
    if (!station) break;
    const std::string faction = station->getFaction().value_or("");
    if (n == 0) {
      record = format(env_._(kContext, "Sensor Record: %s station %s in %s"), faction, station->getCallSign(),
                      station->getSectorName());
    } else {
      record = format(env_._(kContext, "%s, %s station %s in %s"), record, faction, station->getCallSign(),
                      station->getSectorName());
    }
  }
  return record;
}

std::string SensorBuoys::recordOfFreighters() {
  std::vector<Entity> candidates = *def_.freighters;
  std::string record;
  for (int n = 0; n < kRecorded; ++n) {
    const std::optional<Entity> freighter = tableRemoveRandom(env_, candidates);
    if (!freighter) break;
    if (!freighter->has<CommsData>()) freighter->getOrCreate<CommsData>()->friendlyness = env_.random(0, 100);
    CommsData& terms = *freighter->getOrCreate<CommsData>();
    if (terms.goods.empty()) def_.goods_on_ship(*freighter, terms);
    std::string goods;
    for (const auto& entry : terms.goods) {
      if (!goods.empty()) goods += ", ";
      goods += def_.good_name(entry.first);
    }
    const std::string faction = freighter->getFaction().value_or("");
    const std::string type = freighter->getTypeName().value_or("");
    if (n == 0) {
      record = format(env_._(kContext, "Sensor Record: %s %s %s in %s carrying %s"), faction, type,
                      freighter->getCallSign(), freighter->getSectorName(), goods);
    } else {
      record = format(env_._(kContext, "%s; %s %s %s in %s carrying %s"), record, faction, type,
                      freighter->getCallSign(), freighter->getSectorName(), goods);
    }
  }
  return record;
}

void SensorBuoys::placeAdBuoy() {
  const std::optional<Vec2> spot = terrain_.spot(kClearance);
  if (!spot) return;
  const double gravity = env_.random(0, 1);
  const double electrical = env_.random(0, 1);
  const double biological = env_.random(0, 1);
  const std::string_view text = pickFrom(env_, def_.ad_texts);
  const Entity buoy = env_.Artifact()
                          .setPosition(spot->x, spot->y)
                          .setModel("SensorBuoyMKIII")
                          .setScanningParameters(2 * mission_.difficultyLevel(), 1)
                          .setRadarSignatureInfo(gravity, electrical, biological)
                          .setDescriptions(env_._(kContext, "Automated data gathering device"), env_._(kContext, text));
  terrain_.reserve(buoy, kClearance);
}

}  // namespace tarnholm
