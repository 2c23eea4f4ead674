// Every fleet of the mission: its strength follows the crews' combined score, scaled by the
// Enemies setting and the caller's danger.
#include "libs/mission_kit/scored_fleet.h"
#include "libs/mission_kit/template_pool.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

/// The fleets draw from the first 17 scored templates only, "MT52 Hornet" to "Odin".
constexpr std::size_t kDrawnTemplates = 17;
/// Ships beyond a formation's slots stand a formation's width further east, lap by lap.
constexpr double kLapStep = 12;

}  // namespace

double PatrolDuty::playerPower() const {
  return tarnholm::playerPower(const_cast<PatrolDuty&>(*this), [this](Entity ship) { return fieldsOf(ship).shipScore; },
                               {.slots = 8});
}

std::vector<Entity> PatrolDuty::spawnEnemies(double xOrigin, double yOrigin, double danger,
                                             std::string_view enemyFaction) {
  const std::string faction(enemyFaction);
  return spawnScoredFleet(*this, {.origin = {xOrigin, yOrigin},
                                  .strength = fleetStrength(danger, enemy_power, playerPower()),
                                  .faction = faction,
                                  .templates = scoredTemplates().first(kDrawnTemplates),
                                  .lap_step = kLapStep,
                                  .fit_out = [this, &faction](Entity ship, const ScoredTemplate&) {
                                    ship.setCallSign(generateCallSign(std::nullopt, faction));
                                  }});
}

}  // namespace tarnholm
