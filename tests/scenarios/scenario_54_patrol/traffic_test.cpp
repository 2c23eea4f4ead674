// The timers of the patrol's background: the first freighter and the harassment raids.
#include <gtest/gtest.h>

#include "scenarios/scenario_54_patrol/patrol_game.h"

namespace tarnholm {
namespace {

TEST(PatrolTraffic, TheFirstFreighterComesAfterTenSeconds) {
  PatrolGame game;
  game.session.run(9.8 - game.session.time());
  EXPECT_TRUE(game->transportList.empty());
  game.session.run(0.4);
  ASSERT_EQ(game->transportList.size(), 1u);
  const Entity freighter = game->transportList.front();
  EXPECT_EQ(freighter.getFaction(), "Independent");
  EXPECT_NE(freighter.getTypeName()->find("Freighter"), std::string::npos);
  const Entity target = freighter.get<patrol::FreighterFields>()->target;
  const double d = distance(freighter, target);
  EXPECT_GE(d, 25000);
  EXPECT_LE(d, 40000);
}

TEST(PatrolTraffic, HarassmentComesAfterFourHundredSecondsOfPatrol) {
  PatrolGame game({{"Murphy", "Easy"}});
  game.player.setCanBeDestroyed(false);
  ASSERT_EQ(game->plot1, &PatrolDuty::patrolVelmoraUtopiaPlanitiaTesquith);
  game.session.run(399.5);
  EXPECT_GT(game->sporadicHarassTimer, 0);
  EXPECT_LT(game->sporadicHarassTimer, 1);
  game.session.run(1);
  // The next raid: 400 less 30 times the difficulty less 1 to 60 seconds.
  EXPECT_GE(game->sporadicHarassTimer, 400 - 15 - 60 - 1);
  EXPECT_LE(game->sporadicHarassTimer, 400 - 15 - 1);
}

}  // namespace
}  // namespace tarnholm
