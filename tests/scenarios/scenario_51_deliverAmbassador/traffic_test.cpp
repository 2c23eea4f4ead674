// The neutral freighters: the cap, the pruning of lost freighters and stations one a tick, and
// the replacement of a lost freighter.
#include <gtest/gtest.h>

#include "scenarios/scenario_51_deliverAmbassador/ambassador_game.h"

namespace tarnholm::testing_ambassador {
namespace {

TEST(AmbassadorTraffic, TheCapHoldsAndALostFreighterIsReplaced) {
  AmbassadorGame game;
  game->maxTransport = 2;
  for (const Entity chaser : game->radadirChaserList) chaser.destroy();
  game.session.run(120);
  ASSERT_EQ(game->transportList.size(), 2u);
  for (const Entity ship : game->transportList) {
    EXPECT_EQ(ship.getFaction(), "Independent");
    EXPECT_TRUE(ship.getTypeName().value_or("").find("Freighter") != std::string::npos);
    EXPECT_EQ(AmbassadorGame::orderOf(ship), AiOrder::Dock);
  }
  const Entity lost = game->transportList[0];
  lost.destroy();
  ASSERT_FALSE(lost.isValid());
  game.session.step();
  EXPECT_EQ(game->transportList.size(), 1u);
  ASSERT_TRUE(game.session.runWhile([&] { return game->transportList.size() < 2; }, 25));
}

TEST(AmbassadorTraffic, LostStationsLeaveTheListOneATick) {
  AmbassadorGame game;
  game->outpost17.destroy();
  game->outpost26.destroy();
  game.session.step();
  EXPECT_EQ(game->stationList.size(), 15u);
  game.session.step();
  EXPECT_EQ(game->stationList.size(), 14u);
  // The last station took the place of the first lost one.
  EXPECT_EQ(game->stationList[1], game->stationPangora);
}

}  // namespace
}  // namespace tarnholm::testing_ambassador
