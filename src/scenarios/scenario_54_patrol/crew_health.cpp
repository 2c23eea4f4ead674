// Damage to a player ship's systems since the last check can cost it a repair crew member; a
// ship without crew now and then has one revived.
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

// A message on the engineering consoles that a crew member staffs.
void tellEngineering(const Environment& env, Entity p, std::string_view text, std::string_view key,
                     std::string_view key_plus) {
  if (p.hasPlayerAtPosition("Engineering")) {
    p.addCustomMessage("Engineering", key, env._("repairCrew-msgEngineer", text));
  }
  if (p.hasPlayerAtPosition("Engineering+")) {
    p.addCustomMessage("Engineering+", key_plus, env._("repairCrew-msgEngineer+", text));
  }
}

double shieldHealth(Entity p) {
  if (p.getShieldCount() > 1) return (p.getSystemHealth("frontshield") + p.getSystemHealth("rearshield")) / 2;
  return p.getSystemHealth("frontshield");
}

}  // namespace

void PatrolDuty::healthCheck(double delta) {
  healthCheckTimer -= delta;
  if (healthCheckTimer >= 0) return;
  for (const Entity p : playerShips()) {
    patrol::PatrolShipFields& f = fieldsOf(p);
    if (p.getRepairCrewCount() > 0) {
      double chance = 0;
      const auto wear = [&chance](double& baseline, double now) {
        chance += baseline - now;
        baseline = now;
      };
      const auto optionalWear = [&wear](std::optional<double>& baseline, bool counts, double now) {
        if (!counts) return;
        if (!baseline) baseline = 1.0;
        wear(*baseline, now);
      };
      wear(f.prevShield, shieldHealth(p));
      wear(f.prevReactor, p.getSystemHealth("reactor"));
      wear(f.prevManeuver, p.getSystemHealth("maneuver"));
      wear(f.prevImpulse, p.getSystemHealth("impulse"));
      optionalWear(f.prevBeam, p.getBeamWeaponRange(0) > 0, p.getSystemHealth("beamweapons"));
      optionalWear(f.prevMissile, p.getWeaponTubeCount() > 0, p.getSystemHealth("missilesystem"));
      optionalWear(f.prevWarp, p.hasWarpDrive(), p.getSystemHealth("warp"));
      optionalWear(f.prevJump, p.hasJumpDrive(), p.getSystemHealth("jumpdrive"));
      if (p.getRepairCrewCount() == 1) chance /= 2;
      if (chance > 0) crewFate(p, chance);
    } else {
      const double roll = random(1, 100);
      if (roll <= 4 - mission.difficulty) {
        p.setRepairCrewCount(1);
        tellEngineering(*this, p, "Medical team has revived one of your repair crew", "repairCrewRecovery",
                        "repairCrewRecoveryPlus");
      }
      resetPreviousSystemHealth(p);
    }
  }
  healthCheckTimer = delta + healthCheckTimerInterval;
}

void PatrolDuty::crewFate(Entity p, double fatalityChance) {
  const double roll = random(0, 1);
  if (roll >= fatalityChance) return;
  p.setRepairCrewCount(p.getRepairCrewCount() - 1);
  tellEngineering(*this, p, "One of your repair crew has perished", "repairCrewFatality", "repairCrewFatalityPlus");
}

void PatrolDuty::resetPreviousSystemHealth(Entity p) {
  patrol::PatrolShipFields& f = fieldsOf(p);
  f.prevShield = shieldHealth(p);
  f.prevReactor = p.getSystemHealth("reactor");
  f.prevManeuver = p.getSystemHealth("maneuver");
  f.prevImpulse = p.getSystemHealth("impulse");
  if (p.getBeamWeaponRange(0) > 0) f.prevBeam = p.getSystemHealth("beamweapons");
  if (p.getWeaponTubeCount() > 0) f.prevMissile = p.getSystemHealth("missilesystem");
  if (p.hasWarpDrive()) f.prevWarp = p.getSystemHealth("warp");
  if (p.hasJumpDrive()) f.prevJump = p.getSystemHealth("jumpdrive");
}

}  // namespace tarnholm
