#pragma once

// A carrier game brought to the stage missions, and what their tests do in it.
#include <gtest/gtest.h>

#include <string>

#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {

using Step = CarrierFighters::Step;

/// Plays until the waves run, so that the stages hold their first fleets.
inline void untilTheWaves(CarrierGame& game) {
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot1 != &CarrierFighters::pressureWaves; }, 10));
}

/// Queues `mission` in its stage as the GM's menu does and lets the stage draw it: the slot
/// holds it after this, its delay still to run.
inline void drawQueued(CarrierGame& game, Step mission, int stage) {
  untilTheWaves(game);
  if (stage == 2) {
    game->nextPlot2 = mission;
    game->plot2 = &CarrierFighters::chooseNextPlot2line;
  } else {
    game->nextPlot3 = mission;
    game->plot3 = &CarrierFighters::chooseNextPlot3line;
  }
  game.session.step();
}

/// The same, and the mission begins at the next tick, its delay over.
inline void startMission(CarrierGame& game, Step mission, int stage) {
  drawQueued(game, mission, stage);
  (stage == 2 ? game->plot2DelayTimer : game->plot3DelayTimer) = game.session.time();
  game.session.step();
}

/// The ship out of its dock with the carrier, standing at `at`.
inline void standAt(CarrierGame& game, Entity ship, Vec2 at) {
  if (ship.getDockedWith()) {
    ship.commandUndock();
    game.session.step();
  }
  ship.setPosition(at.x, at.y);
}

/// `offset` east of the entity.
inline Vec2 eastOf(Entity e, double offset) { return e.getPosition().value_or(Vec2{}) + Vec2{offset, 0}; }

inline double reputation(CarrierGame& game) { return game->playerCarrier.getReputationPoints().value_or(0); }

/// The ships the game spawned after `before` of them were there.
inline std::vector<Entity> cpuShipsSince(CarrierGame& game, std::size_t before) {
  const std::vector<Entity> all = game.all("CpuShip");
  return {all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end()};
}

}  // namespace tarnholm::testing_carrier
