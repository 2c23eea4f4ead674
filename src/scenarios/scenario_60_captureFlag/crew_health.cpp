// Crew health: the system health a ship lost since the last check is the chance that one of its
// repair crew dies; a ship without crew may get one back.
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

// A message on the engineering consoles that are staffed.
void tellEngineers(CaptureFlag& game, Entity ship, std::string_view text, std::string_view key) {
  if (ship.hasPlayerAtPosition("Engineering")) {
    ship.addCustomMessage("Engineering", key, game._("repairCrew-msgEngineer", text));
  }
  if (ship.hasPlayerAtPosition("Engineering+")) {
    ship.addCustomMessage("Engineering+", std::string(key) + "Plus", game._("repairCrew-msgEngineer+", text));
  }
}

}  // namespace

void CaptureFlag::healthCheck(double) {
  if (getScenarioTime() <= health_check_time) return;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (!ship || !ship->isValid()) continue;
    const int crew = ship->getRepairCrewCount();
    if (crew > 0) {
      ShipRecord& record = *recordOf(*ship);
      double chance = 0;
      for (const WornSystemGroup& group : wornSystems()) {
        if (!group.present(*ship)) continue;
        std::optional<double>& baseline = record.baseline(group.id);
        const double now = group.health(*ship);
        chance += baseline.value_or(1.0) - now;
        baseline = now;
      }
      if (crew == 1) chance /= 2;
      if (chance > 0) crewFate(*ship, chance);
    } else if (random(1, 100) <= 4) {
      ship->setRepairCrewCount(1);
      tellEngineers(*this, *ship, "Medical team has revived one of your repair crew", "repairCrewRecovery");
      resetPreviousSystemHealth(*ship);
    }
  }
  health_check_time = getScenarioTime() + health_check_time_interval;
}

void CaptureFlag::crewFate(Entity ship, double fatalityChance) {
  if (random(0, 1) >= fatalityChance) return;
  ship.setRepairCrewCount(ship.getRepairCrewCount() - 1);
  tellEngineers(*this, ship, "One of your repair crew has perished", "repairCrewFatality");
}

void CaptureFlag::resetPreviousSystemHealth(Entity ship) {
  ShipRecord& record = *recordOf(ship);
  for (const WornSystemGroup& group : wornSystems()) {
    if (group.present(ship)) record.baseline(group.id) = group.health(ship);
  }
}

}  // namespace tarnholm
