// Sensor jammers: collectable artifacts that cut the long-range radar of player ships near them. A
// crew that picks one up without scanning it first loses its scanners.
#include "libs/mission_kit/sensor_jammers.h"

#include <algorithm>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_library/cpu_ship_fields.h"

namespace tarnholm {

namespace {

constexpr std::string_view kJammerContext = "scienceDescription-artifact";
constexpr std::string_view kFriedText = "The unscanned artifact we just picked up has fried our scanners";

}  // namespace

JammerStrength drawJammerStrength(Environment& env, const JammerDraw& draw) {
  const int mix = env.irandom(draw.mix_low, draw.mix_high);
  int depth = 0;
  if (mix > 5) {
    depth = std::min(8, env.irandom(mix - 4, mix));
  } else {
    depth = env.irandom(1, mix);
  }
  const int complexity = std::max(mix - depth, 1);
  return {.scan_complexity = complexity,
          .scan_depth = depth,
          .range = draw.range_low + depth * (draw.range_high - draw.range_low) / 8,
          .impact = draw.impact_low + complexity * (draw.impact_high - draw.impact_low) / 4};
}

Entity sensorJammer(Environment& env, SensorJammerList& list, int& artifact_number, double x, double y,
                    const JammerStrength& strength, bool impact_units,
                    std::function<void(Entity self, Entity retriever)> on_pick_up) {
  artifact_number += env.irandom(1, 4);
  const char letter = static_cast<char>('A' + env.irandom(0, 25));
  const std::string call_sign = format("SJ%i%s", artifact_number, std::string(1, letter));
  const std::string scanned = format(
      env._(kJammerContext, "Source of emanations interfering with long range sensors. Range:%.1fu Impact:%.1fu"),
      strength.range / 1000, strength.impact / 1000);
  const Entity jammer = env.Artifact()
                            .setPosition(x, y)
                            .setScanningParameters(strength.scan_complexity, strength.scan_depth)
                            .setRadarSignatureInfo(0.2, 0.4, 0.1)
                            .setModel("SensorBuoyMKIII")
                            .setDescriptions(env._(kJammerContext, "Source of unusual emanations"), scanned)
                            .setCallSign(call_sign);
  jammer.onPickUp(std::move(on_pick_up));
  *jammer.getOrCreate<SensorJammerFields>() = {
      .jam_range = strength.range, .jam_impact = strength.impact, .jam_impact_units = impact_units};
  list[call_sign] = jammer;
  return jammer;
}

bool sensorJammerPickedUp(Environment& env, SensorJammerList& list, Entity self, Entity retriever) {
  list.erase(self.getCallSign());
  if (self.isScannedBy(retriever)) return false;
  retriever.setCanScan(false);
  retriever.addCustomMessage("Science", kScannerDeadKey, env._("msgScience", kFriedText));
  retriever.addCustomMessage("Operations", kScannerDeadOpsKey, env._("msgOperations", kFriedText));
  return true;
}

}  // namespace tarnholm
