// Every computer-controlled fleet of the mission: a strength budget that grows with the players'
// power, filled with drawn templates and set out in a square or a hexagon.
#include "libs/mission_kit/scored_fleet.h"
#include "libs/mission_kit/template_pool.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

// A fleet larger than its formation starts a new lap of it this many spacings further east.
constexpr double kLapStep = 6;

}  // namespace

std::vector<Entity> CarrierFighters::spawnEnemies(double xOrigin, double yOrigin, double danger,
                                                  std::string_view enemyFaction) {
  const std::string faction(enemyFaction);
  return spawnScoredFleet(*this, {.origin = {xOrigin, yOrigin},
                                  .strength = fleetStrength(danger, enemy_power, playerPower()),
                                  .faction = enemyFaction,
                                  .lap_step = kLapStep,
                                  .fit_out = [this, &faction](Entity ship, const ScoredTemplate&) {
                                    ship.setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
                                  }});
}

double CarrierFighters::playerPower() {
  return tarnholm::playerPower(*this, [](Entity p) -> std::optional<double> {
    const PlayerFields* fields = p.get<PlayerFields>();
    if (!fields || !fields->nameAssigned) return std::nullopt;
    return fields->shipScore;
  });
}

}  // namespace tarnholm
