// Sensor jammers: collectable artifacts that cut the long-range radar of player ships near them. A
// crew that picks one up without scanning it first loses its scanners.
#include <algorithm>
#include <string>

#include "host/format.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr std::string_view kJammerContext = "scienceDescription-artifact";

}  // namespace

void ZezezoviraRud::drawSensorJammerParameters() {
  const int mix = irandom(2, 8);
  // A deeper scan marks a wider jammer, a more complex one a stronger one.
  int depth = 0;
  if (mix > 5) {
    depth = irandom(mix - 4, mix);
  } else {
    depth = irandom(1, mix);
  }
  sensor_jammer_scan_depth = depth;
  sensor_jammer_scan_complexity = std::max(mix - depth, 1);
  sensor_jammer_range = 10000 + depth * 2500;
  sensor_jammer_impact = 10000 + sensor_jammer_scan_complexity * 2500;
}

Entity ZezezoviraRud::sensorJammer(double x, double y) {
  artifact_number += irandom(1, 4);
  const char letter = static_cast<char>('A' + irandom(0, 25));
  const std::string call_sign = format("SJ%i%s", artifact_number, std::string(1, letter));
  const std::string scanned =
      format(_(kJammerContext, "Source of emanations interfering with long range sensors. Range:%.1fu Impact:%.1fu"),
             sensor_jammer_range / 1000, sensor_jammer_impact / 1000);
  const Entity jammer = Artifact()
                            .setPosition(x, y)
                            .setScanningParameters(sensor_jammer_scan_complexity, sensor_jammer_scan_depth)
                            .setRadarSignatureInfo(0.2, 0.4, 0.1)
                            .setModel("SensorBuoyMKIII")
                            .setDescriptions(_(kJammerContext, "Source of unusual emanations"), scanned)
                            .setCallSign(call_sign);
  jammer.onPickUp([this](Entity self, Entity retriever) { sensorJammerPickupProcess(self, retriever); });
  *jammer.getOrCreate<nova::SensorJammerFields>() = {.jam_range = sensor_jammer_range,
                                                     .jam_impact = sensor_jammer_impact,
                                                     .jam_impact_units = sensor_jammer_power_units};
  sensor_jammer_list[call_sign] = jammer;
  return jammer;
}

void ZezezoviraRud::sensorJammerPickupProcess(Entity self, Entity retriever) {
  sensor_jammer_list.erase(self.getCallSign());
  if (self.isScannedBy(retriever)) return;
  retriever.setCanScan(false);
  nova::PlayerFields& fields = fieldsOf(retriever);
  fields.scanner_dead = "scanner_dead";
  retriever.addCustomMessage("Science", *fields.scanner_dead,
                             _("msgScience", "The unscanned artifact we just picked up has fried our scanners"));
  fields.scanner_dead_ops = "scanner_dead_ops";
  retriever.addCustomMessage("Operations", *fields.scanner_dead_ops,
                             _("msgOperations", "The unscanned artifact we just picked up has fried our scanners"));
}

}  // namespace tarnholm
