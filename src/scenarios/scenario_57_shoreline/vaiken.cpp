// The headquarters watch: damage reports of Vaiken's shields and hull, and the defeat when it is
// gone.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

void Shoreline::vaikenStatus(double delta) {
  if (!stationVaiken.isValid()) {
    showGameEndStatistics();
    victory("Radadir");
    return;
  }
  bool damaged = false;
  double level_sum = 0;
  double max_sum = 0;
  std::string report = _("Vaiken-shipLog", "Shields:");
  std::string critical;
  const int segments = stationVaiken.getShieldCount();
  for (int i = 0; i == 0 || i < segments; ++i) {
    const double level = stationVaiken.getShieldLevel(i);
    const double max = stationVaiken.getShieldMax(i);
    if (level < max) damaged = true;
    level_sum += level;
    max_sum += max;
    report += format(" %i:%i/%i", i, std::floor(level), std::floor(max));
    if (level < 0.2 * max) critical += format(_("Vaiken-shipLog", "Shield %i is critical "), i);
  }
  if (!damaged) return;
  vaiken_damage_timer -= delta;
  if (vaiken_damage_timer >= 0) return;
  double interval = 120;
  if (level_sum < 0.85 * max_sum) {
    const double hull = stationVaiken.getHull();
    const double hull_max = stationVaiken.getHullMax();
    const double hull_fraction = hull_max > 0 ? hull / hull_max : 0;
    const std::string hull_line =
        format(_("Vaiken-shipLog", "[Vaiken] Hull damage: %i out of %i"), std::floor(hull), std::floor(hull_max));
    for (const Entity p : playerShips()) {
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
    for (const Entity p : playerShips()) p.addToShipLog(_("Vaiken-shipLog", "[Vaiken] Station has been damaged"), "Magenta");
  }
  vaiken_damage_timer_interval = interval;
  vaiken_damage_timer = delta + interval;
}

}  // namespace tarnholm
