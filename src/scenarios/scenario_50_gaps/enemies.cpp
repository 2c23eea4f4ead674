// The one builder of enemy groups: base fleets at start and every wave, sized against the
// strength of the player ships in play.
#include "libs/mission_kit/scored_fleet.h"
#include "libs/mission_kit/template_pool.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

// With no player ship in play, groups are sized as for one of this strength.
constexpr double kFallbackPower = 24;
// A group too large for its formation sets out the next lap of it this many spacings further east.
constexpr double kLapStep = 13;

}  // namespace

std::vector<Entity> RingGaps::spawnEnemies(double xOrigin, double yOrigin, double danger, std::string_view enemyFaction) {
  return spawnScoredFleet(*this, {.origin = {xOrigin, yOrigin},
                                  .strength = fleetStrength(danger, enemy_power, playerPower()),
                                  .faction = enemyFaction,
                                  .below_half = squareFormation(),
                                  .otherwise = hexagonalFormation(),
                                  .lap_step = kLapStep});
}

double RingGaps::playerPower() {
  const double power = tarnholm::playerPower(
      *this,
      [](Entity ship) {
        const auto* f = ship.get<gaps::PlayerFields>();
        return f ? f->shipScore : std::nullopt;
      },
      {.slots = 8, .unscored = kFallbackPower});
  return power > 0 ? power : kFallbackPower;
}

}  // namespace tarnholm
