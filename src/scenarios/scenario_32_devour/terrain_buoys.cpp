// Data buoys: each records up to three stations or three freighters that stood when it was made.
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

constexpr std::string_view kContext = "scienceDescription-buoy";
constexpr int kRecorded = 3;

}  // namespace

void RizuriRorurido::placeSensorBuoy() {
  const auto spot = environmentObject(center_x, center_y, 200);
  if (!spot) return;
  const int scan_top = static_cast<int>(2 * mission.difficultyLevel());
  const int complexity = irandom(1, scan_top);
  const int depth = irandom(1, scan_top);
  const double gravity = random(0, 1);
  const double electrical = random(0, 1);
  const double biological = random(0, 1);
  std::vector<bool> kinds;  // true: stations, false: freighters
  if (!station_list.empty()) kinds.push_back(true);
  if (!transport_list.empty()) kinds.push_back(false);
  std::string record = _(kContext, "No data recorded");
  if (!kinds.empty()) {
    const int kind = scriptIrandom(1, static_cast<int>(kinds.size()));
    record = kinds[static_cast<std::size_t>(kind - 1)] ? sensorRecordOfStations() : sensorRecordOfFreighters();
  }
  const Entity buoy = Artifact()
                          .setPosition(spot->x, spot->y)
                          .setModel("SensorBuoyMKIII")
                          .setScanningParameters(complexity, depth)
                          .setRadarSignatureInfo(gravity, electrical, biological)
                          .setDescriptions(_(kContext, "Automated data gathering device"), record);
  reserve(buoy, 200);
}

std::string RizuriRorurido::sensorRecordOfStations() {
  std::vector<Entity> candidates = station_list;
  std::string record;
  for (int n = 0; n < kRecorded; ++n) {
    const std::optional<Entity> station = tableRemoveRandom(*this, candidates);
    if (!station) break;
    const std::string faction = station->getFaction().value_or("");
    record = n == 0 ? format(_(kContext, "Sensor Record: %s station %s in %s"), faction, station->getCallSign(),
                             station->getSectorName())
                    : format(_(kContext, "%s, %s station %s in %s"), record, faction, station->getCallSign(),
                             station->getSectorName());
  }
  return record;
}

std::string RizuriRorurido::sensorRecordOfFreighters() {
  std::vector<Entity> candidates = transport_list;
  std::string record;
  for (int n = 0; n < kRecorded; ++n) {
    const std::optional<Entity> freighter = tableRemoveRandom(*this, candidates);
    if (!freighter) break;
    if (!freighter->has<CommsData>()) freighter->getOrCreate<CommsData>()->friendlyness = random(0, 100);
    if (freighter->getChecked<CommsData>().goods.empty()) goodsOnShip(*freighter, freighter->getChecked<CommsData>());
    std::string goods;
    for (const auto& entry : freighter->getChecked<CommsData>().goods) {
      if (!goods.empty()) goods += ", ";
      goods += good_desc[entry.first];
    }
    const std::string faction = freighter->getFaction().value_or("");
    const std::string type = freighter->getTypeName().value_or("");
    record = n == 0 ? format(_(kContext, "Sensor Record: %s %s %s in %s carrying %s"), faction, type,
                             freighter->getCallSign(), freighter->getSectorName(), goods)
                    : format(_(kContext, "%s; %s %s %s in %s carrying %s"), record, faction, type,
                             freighter->getCallSign(), freighter->getSectorName(), goods);
  }
  return record;
}

}  // namespace tarnholm
