// Freighters' cargo and traffic, and the sensor jammers of the patrol region.
#include "libs/comms_data.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_34_cadet/cadet_patrol.h"

namespace tarnholm {

void CadetPatrol::goodsOnShip(Entity comms_target, CommsData* comms_data) {
  CommsData* record = comms_data ? comms_data : comms_target.getOrCreate<CommsData>();
  if (!record) return;
  tarnholm::goodsOnShip(*this, comms_target, *record, *mission.commonGoods, mission.max_repeat_loop);
}

void CadetPatrol::maintainTransports() { tarnholm::maintainTransports(*this, transport_list, {&inner_stations}); }

void CadetPatrol::drawSensorJammer(const JammerDraw& draw) { sensor_jammer = drawJammerStrength(*this, draw); }

Entity CadetPatrol::sensorJammer(double x, double y) {
  // The mission never gives impacts in units, so each cuts its share of the range.
  return tarnholm::sensorJammer(*this, sensor_jammer_list, artifact_number, x, y, sensor_jammer, false,
                                [this](Entity self, Entity retriever) { sensorJammerPickupProcess(self, retriever); });
}

void CadetPatrol::sensorJammerPickupProcess(Entity self, Entity retriever) {
  if (!sensorJammerPickedUp(*this, sensor_jammer_list, self, retriever)) return;
  cadet::PlayerFields& fields = fieldsOf(retriever);
  fields.scanner_dead = std::string(kScannerDeadKey);
  fields.scanner_dead_ops = std::string(kScannerDeadOpsKey);
}

}  // namespace tarnholm
