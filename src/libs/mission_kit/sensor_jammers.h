#pragma once

#include <functional>
#include <map>
#include <string>

#include "api/entity.h"

namespace tarnholm {

class Environment;

/// The bounds of one kind of sensor jammer's strength draw: an integer mix, and the range and the
/// impact that the scan depth and complexity drawn from it pick between.
struct JammerDraw {
  int mix_low = 2;
  int mix_high = 8;
  double range_low = 10000;
  double range_high = 30000;
  double impact_low = 10000;
  double impact_high = 20000;
};

/// What the next jammer is made with: the scanning game's bars and rounds, the radius it acts in
/// and its impact (thousandths of a percent of the range, or map units).
struct JammerStrength {
  int scan_complexity = 1;
  int scan_depth = 1;
  double range = 0;
  double impact = 0;
};

/// Draws the mix, then a depth (mix - 4 to mix, at most 8, for a mix above 5, else 1 to mix); the
/// complexity is what the mix has left, at least 1. A deeper scan marks a wider jammer, a more
/// complex one a stronger one: range low + depth eighths, impact low + complexity quarters.
JammerStrength drawJammerStrength(Environment& env, const JammerDraw& draw);

/// A mission's sensor jammers in play, by call sign.
using SensorJammerList = std::map<std::string, Entity, std::less<>>;

/// A collectable jammer at (x, y) with the call sign "SJ", the running number raised by 1 to 4, and
/// a letter; its science texts tell its range and impact in units. Listed under its call sign; the
/// pick-up runs `on_pick_up` with the jammer and the collecting ship.
Entity sensorJammer(Environment& env, SensorJammerList& list, int& artifact_number, double x, double y,
                    const JammerStrength& strength, bool impact_units,
                    std::function<void(Entity self, Entity retriever)> on_pick_up);

/// The console keys of the two messages that a fried scanner leaves.
inline constexpr std::string_view kScannerDeadKey = "scanner_dead";
inline constexpr std::string_view kScannerDeadOpsKey = "scanner_dead_ops";

/// A jammer picked up leaves the list; one that the retriever's faction had not scanned takes its
/// scanners and says so on Science and Operations. True when the scanners went.
bool sensorJammerPickedUp(Environment& env, SensorJammerList& list, Entity self, Entity retriever);

}  // namespace tarnholm
