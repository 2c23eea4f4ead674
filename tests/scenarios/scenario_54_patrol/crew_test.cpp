// Crew fate: the health a ship's systems lost since the last check is the chance of losing a
// repair crew member, halved for the last one.
#include <gtest/gtest.h>

#include "scenarios/scenario_54_patrol/patrol_game.h"

namespace tarnholm {
namespace {

// Runs the check that is due next: the timer first falls to 0, where it still waits.
void checkNow(PatrolGame& game) {
  CrewHealth& health = game->crewHealth();
  health.healthCheck(health.healthCheckTimer());
  health.healthCheck(0.02);
}

// How often one check after a reactor drop from 1.0 to 0.7 costs a crew member of `crew`.
double lossRate(PatrolGame& game, int crew) {
  constexpr int kChecks = 4000;
  int losses = 0;
  for (int i = 0; i < kChecks; ++i) {
    game.player.setRepairCrewCount(crew);
    game.player.setSystemHealth("reactor", 1.0);
    game->crewHealth().resetPreviousSystemHealth(game.player);
    game.player.setSystemHealth("reactor", 0.7);
    checkNow(game);
    losses += game.player.getRepairCrewCount() < crew ? 1 : 0;
  }
  return static_cast<double>(losses) / kChecks;
}

TEST(PatrolCrew, ALostThirdOfTheReactorCostsACrewMemberAtItsChance) {
  PatrolGame game;
  EXPECT_NEAR(lossRate(game, 3), 0.3, 0.03);
  EXPECT_NEAR(lossRate(game, 1), 0.15, 0.025);
}

TEST(PatrolCrew, AShipWithoutDamageOrWithOffsettingRepairsLosesNoOne) {
  PatrolGame game;
  game.player.setRepairCrewCount(3);
  for (int i = 0; i < 200; ++i) {
    game.player.setSystemHealth("impulse", 1.0);
    game.player.setSystemHealth("reactor", 0.8);
    game->crewHealth().resetPreviousSystemHealth(game.player);
    game.player.setSystemHealth("impulse", 0.8);
    game.player.setSystemHealth("reactor", 1.0);
    checkNow(game);
  }
  EXPECT_EQ(game.player.getRepairCrewCount(), 3);
}

TEST(PatrolCrew, TheCheckWaitsForItsInterval) {
  PatrolGame game;
  CrewHealth& health = game->crewHealth();
  // At 0 it still waits: the timer is not started again.
  game->healthCheck(health.healthCheckTimer());
  EXPECT_EQ(health.healthCheckTimer(), 0);
  game->healthCheck(0.02);
  EXPECT_DOUBLE_EQ(health.healthCheckTimer(), 0.02 + 5);
}

}  // namespace
}  // namespace tarnholm
