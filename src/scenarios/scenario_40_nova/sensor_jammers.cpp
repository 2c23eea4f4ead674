// Sensor jammers: collectable artifacts that cut the long-range radar of player ships near them. A
// crew that picks one up without scanning it first loses its scanners.
#include <string>

#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

void ZezezoviraRud::drawSensorJammerParameters() {
  const JammerStrength strength = drawJammerStrength(*this, {});
  sensor_jammer_scan_depth = strength.scan_depth;
  sensor_jammer_scan_complexity = strength.scan_complexity;
  sensor_jammer_range = strength.range;
  sensor_jammer_impact = strength.impact;
}

Entity ZezezoviraRud::sensorJammer(double x, double y) {
  return tarnholm::sensorJammer(*this, sensor_jammer_list, artifact_number, x, y,
                                {.scan_complexity = sensor_jammer_scan_complexity,
                                 .scan_depth = sensor_jammer_scan_depth,
                                 .range = sensor_jammer_range,
                                 .impact = sensor_jammer_impact},
                                sensor_jammer_power_units,
                                [this](Entity self, Entity retriever) { sensorJammerPickupProcess(self, retriever); });
}

void ZezezoviraRud::sensorJammerPickupProcess(Entity self, Entity retriever) {
  if (!sensorJammerPickedUp(*this, sensor_jammer_list, self, retriever)) return;
  nova::PlayerFields& fields = fieldsOf(retriever);
  fields.scanner_dead = std::string(kScannerDeadKey);
  fields.scanner_dead_ops = std::string(kScannerDeadOpsKey);
}

}  // namespace tarnholm
