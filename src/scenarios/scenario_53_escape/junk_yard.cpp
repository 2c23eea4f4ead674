// The junk yard beside the brig: asteroids, debris, the signs and their zone, the Scrag with its
// health caps and the fifteen wrecked hulks.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr std::string_view kDestroyed = "You were destroyed. The Diver Uvud did not receive your Radadir intel.";

}  // namespace

void Escape::buildJunkYard() {
  for (const Vec2& at : junkAsteroids()) Asteroid().setPosition(at.x, at.y);
  std::vector<Vec2> debris_spots(debrisSpots().begin(), debrisSpots().end());
  for (std::size_t n = 0; n < 3; ++n) {
    const Vec2 at = *pickCoordinate(debris_spots);
    const Debris& piece = debrisPieces()[n];
    debris[n] = Artifact().setPosition(at.x, at.y).setModel("ammo_box");
    debris[n].setScanningParameters(piece.complexity, piece.depth);
    debris[n].setDescriptions(_("scienceDescription-debris", "Debris"),
                              _("scienceDescription-debris", piece.description));
    debris[n].onPickUp([n](Entity, Entity ship) {
      CrewShipFields& crew = crewOf(ship);
      bool* flags[] = {&crew.debris1, &crew.debris2, &crew.debris3};
      *flags[n] = true;
    });
  }
  std::vector<double> corners;
  for (const Vec2& at : junkZoneCorners()) {
    corners.push_back(at.x);
    corners.push_back(at.y);
  }
  junkZone = Zone().setPoints(corners);
  std::vector<Vec2> sign_spots(signSpots().begin(), signSpots().end());
  for (std::size_t n = 0; n < 3; ++n) {
    const Vec2 at = *pickCoordinate(sign_spots);
    signs[n] = Artifact().setPosition(at.x, at.y).setModel("SensorBuoyMKI").allowPickup(false);
    signs[n].setScanningParameters(1, 1);
    signs[n].setDescriptions(_("scienceDescription-buoy", "Space Message Buoy"),
                             _("scienceDescription-buoy", signTexts()[n]));
  }
  plotSign = &Escape::billboardUpdate;
}

void Escape::makeScrag() {
  scragBeamMax = random(-0.7, -0.2);
  playerFighter = PlayerSpaceship().setFaction("Diver Uvud").setTemplate("MP52 Hornet").setCallSign("Scrag");
  playerFighter.setPosition(912035, 152062);
  allowNewPlayerShips(false);
  for (const SystemHealth& system : scragSystemHealth()) {
    if (system.initial) playerFighter.setSystemHealth(system.name, *system.initial);
    const std::optional<double> cap = system.name == "beamweapons" ? scragBeamMax : system.max;
    if (cap) playerFighter.setSystemHealthMax(system.name, *cap);
  }
  playerFighter.onDestruction([this](Entity, Entity) { defeat(kDestroyed); });
  playerFighter.setScanProbeCount(1).setEnergyLevel(50).setHull(5).setShields({5});
  CrewShipFields& crew = crewOf(playerFighter);
  crew.maxCargo = 3;
  crew.cargo = 3;
  crew.shipScore = 5;
  player = playerFighter;
}

void Escape::makeHulks() {
  std::vector<Vec2> spots(hulkSpots().begin(), hulkSpots().end());
  for (const Hulk& row : hulks()) {
    const Vec2 at = *tableRemoveRandom(*this, spots);
    const Entity hulk = CpuShip().setFaction(row.faction).setTemplate(row.ship_template).setPosition(at.x, at.y);
    hulk.setHull(row.hull);
    if (!row.shields.empty()) hulk.setShields({row.shields.begin(), row.shields.end()});
    if (row.hvli >= 0) hulk.setWeaponStorage("HVLI", row.hvli);
    if (row.homing >= 0) hulk.setWeaponStorage("Homing", row.homing);
    hulk.orderIdle();
    junkShips.push_back(hulk);
  }
  junkRepulse = junkShips.front();
  for (const Entity& hulk : junkShips) {
    for (const std::string_view system : shipSystems()) {
      const double health = random(-0.9, -0.1);
      hulk.setSystemHealth(system, health).setSystemHealthMax(system, health);
    }
  }
  junkRepulse.setSystemHealth("jumpdrive", -1).setSystemHealthMax("jumpdrive", 0.5);
  junkRepulse.setBeamWeapon(1, 0, 0, 0, 0, 0);
}

}  // namespace tarnholm
