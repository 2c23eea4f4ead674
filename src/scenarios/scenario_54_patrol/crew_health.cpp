// Damage to a player ship's systems since the last check can cost it a repair crew member; a
// ship without crew now and then has one revived.
#include "libs/mission_kit/worn_systems.h"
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

}  // namespace

void PatrolDuty::healthCheck(double delta) {
  healthCheckTimer -= delta;
  if (healthCheckTimer >= 0) return;
  for (const Entity p : playerShips()) {
    patrol::PatrolShipFields& f = fieldsOf(p);
    if (p.getRepairCrewCount() > 0) {
      double chance = 0;
      for (const WornSystemGroup& group : wornSystems()) {
        if (!group.present(p)) continue;
        std::optional<double>& baseline = f.prev[static_cast<std::size_t>(group.id)];
        if (!baseline) baseline = 1.0;
        const double now = group.health(p);
        chance += *baseline - now;
        baseline = now;
      }
      if (p.getRepairCrewCount() == 1) chance /= 2;
      if (chance > 0) crewFate(p, chance);
    } else {
      const double roll = random(1, 100);
      if (roll <= 4 - mission.difficultyLevel()) {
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
  for (const WornSystemGroup& group : wornSystems()) {
    if (group.present(p)) f.prev[static_cast<std::size_t>(group.id)] = group.health(p);
  }
}

}  // namespace tarnholm
