// Crew fate: the health a ship's systems lost since the last check is the chance of losing a
// repair crew member, halved for the last one.
#include <gtest/gtest.h>

#include "scenarios/scenario_54_patrol/patrol_game.h"

namespace tarnholm {
namespace {

// How often one check after a reactor drop from 1.0 to 0.7 costs a crew member of `crew`.
double lossRate(PatrolGame& game, int crew) {
  constexpr int kChecks = 4000;
  int losses = 0;
  for (int i = 0; i < kChecks; ++i) {
    game.player.setRepairCrewCount(crew);
    game.player.setSystemHealth("reactor", 1.0);
    game->resetPreviousSystemHealth(game.player);
    game.player.setSystemHealth("reactor", 0.7);
    game->healthCheckTimer = 0.01;
    game->healthCheck(0.02);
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
    game->resetPreviousSystemHealth(game.player);
    game.player.setSystemHealth("impulse", 0.8);
    game.player.setSystemHealth("reactor", 1.0);
    game->healthCheckTimer = 0.01;
    game->healthCheck(0.02);
  }
  EXPECT_EQ(game.player.getRepairCrewCount(), 3);
}

TEST(PatrolCrew, TheCheckWaitsForItsInterval) {
  PatrolGame game;
  game->healthCheckTimer = 0.03;
  game->healthCheck(0.02);
  EXPECT_DOUBLE_EQ(game->healthCheckTimer, 0.01);
  game->healthCheck(0.02);
  EXPECT_DOUBLE_EQ(game->healthCheckTimer, 0.02 + 5);
}

}  // namespace
}  // namespace tarnholm
