// Plot 5: now and then the first station with an enemy ship near warns the nearest crew, and the
// home station adds what its shields and hull have lost.
#include <string>
#include <vector>

#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

namespace {

constexpr double kWarningRange = 30000;

}  // namespace

void RavidavuRedodi::helpfulWarning(double delta) {
  plot5name = "helpfulWarning";
  helpfulWarningTimer -= delta;
  if (helpfulWarningTimer >= 0) return;
  const auto warn = [&](Entity station, Entity p, Entity enemy, bool home) {
    std::string text = format(_("helpfullWarning-shipLog", "[%s] Our sensors detect enemies nearby"),
                              station.getCallSign());
    if (diagnostic || difficulty() < 1) {
      text += format(_("helpfullWarning-shipLog", " - Type: %s"), enemy.getTypeName().value_or(""));
    }
    p.addToShipLog(text, "Red");
    if (!home) return;
    std::vector<std::string> shields;
    const int segments = station.getShieldCount();
    for (int j = 0; j < segments; ++j) {
      const double level = station.getShieldLevel(j);
      const double most = station.getShieldMax(j);
      if (level >= most) continue;
      if (segments == 1) {
        shields.push_back(format(_("helpfullWarning-shipLog", "   Shield: %.1f%% (%.1f/%.1f) "), level / most * 100,
                                 level, most));
      } else {
        shields.push_back(format(_("helpfullWarning-shipLog", "      Shield %i: %i%% (%.1f/%i) "), j + 1,
                                 static_cast<int>(level / most * 100), level, static_cast<int>(most)));
      }
    }
    const std::string status = _("helpfullWarning-shipLog", "Station Status:");
    if (!shields.empty()) p.addToShipLog(status, "Red");
    for (const std::string& line : shields) p.addToShipLog(line, "Red");
    const double hull = station.getHull();
    const double hull_max = station.getHullMax();
    if (hull < hull_max) {
      if (shields.empty()) p.addToShipLog(status, "Red");
      p.addToShipLog(format(_("helpfullWarning-shipLog", "   Hull: %i%% (%.1f/%i)"),
                            static_cast<int>(hull / hull_max * 100), hull, static_cast<int>(hull_max)),
                     "Red");
    }
  };
  const auto check = [&] {
    for (std::size_t i = 0; i < stationList.size(); ++i) {
      const Entity station = stationList[i];
      if (!station.isValid()) continue;
      const std::optional<Entity> p = closestPlayerTo(*this, station);
      if (!p) continue;
      for (const Entity object : station.getObjectsInRange(kWarningRange)) {
        if (!object.isEnemy(*p) || !isObjectType(object, "CpuShip")) continue;
        warn(station, *p, object, i == 0);
        return;
      }
    }
  };
  check();
  const double wait = random(90, 200);
  helpfulWarningTimer = delta + wait;
}

}  // namespace tarnholm
