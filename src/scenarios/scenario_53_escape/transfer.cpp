// The crew's move from the Scrag to the Repulse hulk, which becomes the HMS Plunder.
#include "host/format.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr std::string_view kDestroyed = "You were destroyed. The Diver Uvud did not receive your Radadir intel.";
constexpr std::string_view kFighterCaps[] = {"reactor", "beamweapons", "maneuver", "impulse", "frontshield"};

}  // namespace

void Escape::repulseTransfer() {
  // Pressed again before the buttons went: the crew has moved already.
  if (playerRepulse.isValid() || !junkRepulse.isValid() || !playerFighter.isValid()) return;
  const Vec2 hulk_at = junkRepulse.getPosition().value_or(Vec2{});
  const double hulk_rotation = junkRepulse.getRotation().value_or(0);
  junkRepulse.setPosition(500, 500);
  playerRepulse = PlayerSpaceship().setFaction("Independent").setTemplate("Repulse").setCallSign("HMS Plunder");
  playerRepulse.setPosition(hulk_at.x, hulk_at.y).setRotation(hulk_rotation);
  for (const SystemHealth& system : plunderSystemHealth()) {
    playerRepulse.setSystemHealth(system.name, junkRepulse.getSystemHealth(system.name));
    if (system.max) playerRepulse.setSystemHealthMax(system.name, *system.max);
  }
  playerRepulse.onDestruction([this](Entity, Entity) { defeat(kDestroyed); });
  playerRepulse.setSystemHealth("jumpdrive", -0.2).setHull(junkRepulse.getHull()).setEnergyLevel(250);
  playerRepulse.setRepairCrewCount(2).setScanProbeCount(1);
  junkRepulse.destroy();
  const double divisor = difficulty > 1 ? 5 : (difficulty == 1 ? 2 : 1);
  playerRepulse.setShields({playerRepulse.getShieldMax(0) / divisor, playerRepulse.getShieldMax(1) / divisor});
  CrewShipFields& crew = crewOf(playerRepulse);
  crew.maxCargo = 12;
  crew.cargo = 12;
  crew.shipScore = 14;
  playerRepulse.setBeamWeapon(1, 0, 0, 0, 0, 0);
  playerRepulse.setWeaponStorage("Homing", 1).setWeaponStorage("HVLI", 0);
  const Vec2 fighter_at = playerFighter.getPosition().value_or(Vec2{});
  const double fighter_rotation = playerFighter.getRotation().value_or(0);
  playerFighter.transferPlayersToShip(playerRepulse);
  playerFighter.setPosition(1000, 1000);
  junkFighter = CpuShip().setFaction("Independent").setTemplate("MP52 Hornet").setCallSign("Scrag");
  junkFighter.setPosition(fighter_at.x, fighter_at.y).setRotation(fighter_rotation);
  junkFighter.setHull(playerFighter.getHull()).setShields({playerFighter.getShieldLevel(0)});
  junkFighter.orderIdle();
  for (const std::string_view system : kFighterCaps) {
    junkFighter.setSystemHealthMax(system, playerFighter.getSystemHealth(system));
  }
  const CrewShipFields& fighter = crewOf(playerFighter);
  crew.debris1 = fighter.debris1;
  crew.debris2 = fighter.debris2;
  crew.debris3 = fighter.debris3;
  playerFighter.destroy();
  playerShipHealth = &Escape::plunderHealth;
  augmentRepairCrewTimer = 45;
  plot1 = &Escape::augmentRepairCrew;
  playerRepulse.addToShipLog(
      _("transfer-shipLog",
        "Welcome aboard the Repulse class ship, rechristened HMS Plunder, currently registered as Independent"),
      "Magenta");
  player = playerRepulse;
  plotSuffocate = nullptr;
}

}  // namespace tarnholm
