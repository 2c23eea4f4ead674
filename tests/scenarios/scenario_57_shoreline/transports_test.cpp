// The freighter traffic between the stations.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenarios/scenario_57_shoreline/fields.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

TEST(ShorelineTraffic, TheFirstFreighterComesAfterThirtySecondsForAStationWithoutOne) {
  CrewedGame game;
  game.session.run(29.5);
  EXPECT_TRUE(game->transport_list.empty());
  game.session.run(1);
  ASSERT_EQ(game->transport_list.size(), 1u);
  const Entity freighter = game->transport_list.front();
  EXPECT_NE(freighter.getTypeName().value_or("").find("Freighter"), std::string::npos);
  const Entity home = *freighter.getOrderTarget();
  EXPECT_EQ(Shoreline::stationFieldsOf(home).transport, freighter);
  EXPECT_EQ(freighter.getFaction(), home.getFaction());
  EXPECT_EQ(ShorelineGame::orderOf(freighter), AiOrder::Dock);
}

TEST(ShorelineTraffic, EachPassAddsOneFreighterAndPrunesOneLostEntry) {
  CrewedGame game;
  game.session.run(31);
  game->transport_spawn_delay = 0;
  game.session.step();
  ASSERT_EQ(game->transport_list.size(), 2u);
  const Entity lost = game->transport_list.front();
  const Entity home = *lost.getOrderTarget();
  lost.destroy();
  game->transport_spawn_delay = 0;
  game.session.step();
  EXPECT_EQ(game->transport_list.size(), 1u) << "the lost freighter is pruned and no new one made";
  EXPECT_LT(game->transport_spawn_delay, 0) << "the next pass comes on the next tick";
  game.session.step();
  EXPECT_EQ(game->transport_list.size(), 2u);
  EXPECT_FALSE(Shoreline::stationFieldsOf(home).transport.isValid() &&
               Shoreline::stationFieldsOf(home).transport == lost);
}

TEST(ShorelineTraffic, AFreighterMadeWithoutAPlayerShipServesNoMission) {
  ShorelineGame game;
  game.session.run(31);
  ASSERT_EQ(game->transport_list.size(), 1u);
  EXPECT_TRUE(game->mission_transport_list.empty());
  CrewedGame crewed;
  crewed.session.run(31);
  ASSERT_EQ(crewed->transport_list.size(), 1u);
  const Entity freighter = crewed->transport_list.front();
  EXPECT_EQ(std::ranges::count(crewed->mission_transport_list, freighter) == 1, !crewed.ships.front().isEnemy(freighter));
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
