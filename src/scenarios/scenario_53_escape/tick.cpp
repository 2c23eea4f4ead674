// What moves on every tick besides the plots: the orbiting stations, the watch on capped systems
// and the junk yard's sign.
#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr double kOrbitRadius = 3000;
constexpr double kFlashSeconds = 5;

// Moves the station one step around its centre; steps are per call, so they go on while paused.
void orbit(Entity station, Vec2 centre, double step) {
  if (!station.isValid()) return;
  StationFields& fields = *station.getOrCreate<StationFields>();
  const Vec2 at = centre + vectorFromAngle(fields.angle, kOrbitRadius);
  station.setPosition(at.x, at.y).setRotation(fields.angle);
  fields.angle += step;
}

}  // namespace

void Escape::orbitStations() {
  orbit(stationWig, bw, 0.02);
  orbit(stationMal, ms, 0.05);
}

void Escape::healthWatch(Entity ship, std::span<const SystemHealth> record) {
  if (!ship.isValid()) return;
  CrewShipFields& crew = crewOf(ship);
  for (const SystemHealth& system : record) {
    const bool capped = system.max || (ship == playerFighter && system.name == "beamweapons");
    if (!capped) continue;
    if (ship.getSystemHealth(system.name) < ship.getSystemHealthMax(system.name)) continue;
    const std::string_view context = ship == playerFighter ? "repair-msgEngineer&+" : "repair-msgEngineer";
    if (!crew.repair_max_msg_eng.contains(system.name)) {
      const std::string key = "repair_max_msg_eng_" + std::string(system.name);
      ship.addCustomMessage("Engineering", key, _(context, system.msg));
      crew.repair_max_msg_eng.emplace(system.name, key);
    }
    if (!crew.repair_max_msg_epl.contains(system.name)) {
      const std::string key = "repair_max_msg_epl_" + std::string(system.name);
      ship.addCustomMessage("Engineering+", key, _(context, system.msg));
      crew.repair_max_msg_epl.emplace(system.name, key);
    }
  }
}

void Escape::scragHealth(double) { healthWatch(playerFighter, scragSystemHealth()); }
void Escape::plunderHealth(double) { healthWatch(playerRepulse, plunderSystemHealth()); }

void Escape::billboardUpdate(double) {
  int count = 0;
  for (const Entity& sign : signs) {
    if (playerFighter.isValid() && sign.isScannedBy(playerFighter)) ++count;
    if (playerRepulse.isValid() && sign.isScannedBy(playerRepulse)) ++count;
  }
  if (count == 1) {
    junkZone.setColor(255, 165, 0);
  } else if (count == 2) {
    junkZone.setColor(128, 0, 128);
  } else if (count >= 3) {
    junkZone.setLabel(_("ZoneLabelDescription-junk", "Boris Junk Yard"));
    junkZoneColor = "purple";
    flashTimer = kFlashSeconds;
    plotSign = &Escape::billboardFlash;
  }
}

void Escape::billboardFlash(double delta) {
  flashTimer -= delta;
  if (flashTimer >= 0) return;
  if (junkZoneColor == "purple") {
    junkZone.setColor(255, 165, 0);
    junkZoneColor = "orange";
  } else {
    junkZone.setColor(128, 0, 128);
    junkZoneColor = "purple";
  }
  flashTimer = kFlashSeconds;
}

}  // namespace tarnholm
