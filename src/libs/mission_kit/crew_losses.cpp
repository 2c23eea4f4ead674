#include "libs/mission_kit/crew_losses.h"

#include "api/environment.h"

namespace tarnholm {

double crewFatalityChance(Entity ship, HealthBaselines& prev) {
  double chance = 0;
  for (const WornSystemGroup& group : wornSystems()) {
    if (!group.present(ship)) continue;
    std::optional<double>& baseline = prev[static_cast<std::size_t>(group.id)];
    if (!baseline) baseline = 1.0;
    const double now = group.health(ship);
    chance += *baseline - now;
    baseline = now;
  }
  if (ship.getRepairCrewCount() == 1) chance /= 2;
  return chance;
}

void crewFate(Environment& env, Entity ship, double fatalityChance) {
  const double roll = env.random(0, 1);
  if (roll >= fatalityChance) return;
  ship.setRepairCrewCount(ship.getRepairCrewCount() - 1);
  constexpr std::string_view kPerished = "One of your repair crew has perished";
  if (ship.hasPlayerAtPosition("Engineering")) {
    ship.addCustomMessage("Engineering", "repairCrewFatality", env._("repairCrew-msgEngineer", kPerished));
  }
  if (ship.hasPlayerAtPosition("Engineering+")) {
    ship.addCustomMessage("Engineering+", "repairCrewFatalityPlus", env._("repairCrew-msgEngineer+", kPerished));
  }
}

}  // namespace tarnholm
