// The headquarters watch: damage reports of Vaiken's shields and hull, and the defeat when it is
// gone.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {
namespace {

// Whether a shield segment stands below its maximum; a station without segments is asked of the
// first all the same.
bool anyShieldDown(Entity station, int segments) {
  for (int i = 0; i == 0 || i < segments; ++i) {
    if (station.getShieldLevel(i) < station.getShieldMax(i)) return true;
  }
  return false;
}

}  // namespace

void Shoreline::vaikenStatus(double delta) {
  if (!stationVaiken.isValid()) {
    showGameEndStatistics();
    victory("Radadir");
    return;
  }
  const int segments = stationVaiken.getShieldCount();
  if (!anyShieldDown(stationVaiken, segments)) return;
  vaiken_damage_timer -= delta;
  if (vaiken_damage_timer >= 0) return;
  // The report is written only when it is due, not on every tick that a shield is down.
  double level_sum = 0;
  double max_sum = 0;
  std::string report = _("Vaiken-shipLog", "Shields:");
  std::string critical;
  for (int i = 0; i == 0 || i < segments; ++i) {
    const double level = stationVaiken.getShieldLevel(i);
    const double max = stationVaiken.getShieldMax(i);
    level_sum += level;
    max_sum += max;
    report += format(" %i:%i/%i", i, std::floor(level), std::floor(max));
    if (level < 0.2 * max) critical += format(_("Vaiken-shipLog", "Shield %i is critical "), i);
  }
  double interval = 120;
  if (level_sum < 0.85 * max_sum) {
    const double hull = stationVaiken.getHull();
    const double hull_max = stationVaiken.getHullMax();
    const double hull_fraction = hull_max > 0 ? hull / hull_max : 0;
    const std::string hull_line =
        format(_("Vaiken-shipLog", "[Vaiken] Hull damage: %i out of %i"), std::floor(hull), std::floor(hull_max));
    for (const Entity p : slotShips(*this, kSlots)) {
      p.addToShipLog(_("Vaiken-shipLog", "[Vaiken] Station shields have been damaged. ") + report, "Magenta");
      if (critical.empty()) continue;
      p.addToShipLog(_("Vaiken-shipLog", "[Vaiken] ") + critical, "Red");
      if (hull_fraction < 0.4) {
        p.addToShipLog(hull_line, "Red");
      } else if (hull_fraction < 0.8) {
        p.addToShipLog(hull_line, "Magenta");
      }
    }
    if (!critical.empty()) interval = hull_fraction < 0.4 ? 30 : 60;
  } else {
    for (const Entity p : slotShips(*this, kSlots)) {
      p.addToShipLog(_("Vaiken-shipLog", "[Vaiken] Station has been damaged"), "Magenta");
    }
  }
  vaiken_damage_timer_interval = interval;
  vaiken_damage_timer = delta + interval;
}

}  // namespace tarnholm
