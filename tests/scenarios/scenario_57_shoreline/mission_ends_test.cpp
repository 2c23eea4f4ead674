// A required mission won decides the game: in the timed game when the clock runs out, in the
// untimed one once the three enemy bases are gone too.
#include <gtest/gtest.h>

#include "scenarios/scenario_57_shoreline/missions_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using Game = MissionGame;

/// Plays Stettor's mission from its start to the loss of the base that the sensors found.
void winStettor(Game& game) {
  const Entity ship = game.ships.front();
  game.startRequired(2);
  game.dock(ship, game->sensorBase);
  // What the docked hand-over of the three goods leaves behind.
  Shoreline::fieldsOf(ship).stettor = "provided";
  game->stettorTarget = game->stationGanalda;
  game.session.step();
  game->stationGanalda.destroy();
  game.session.step();
  EXPECT_EQ(game->stettorMission, "done");
}

TEST(ShorelineMissionEnds, StettorDoneBeforeTheClockRunsOutWinsTheTimedGame) {
  Game game({{"Timed", "45"}});
  winStettor(game);
  ASSERT_EQ(game->requiredMissionCount, 1);
  EXPECT_FALSE(game.session.winner());
  game->gameTimeLimit = 1;
  game.session.run(0.9);
  EXPECT_FALSE(game.session.winner());
  game.session.run(0.2);
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

TEST(ShorelineMissionEnds, StettorDoneAndTheOtherBasesGoneWinsTheUntimedGame) {
  Game game;
  winStettor(game);
  game.session.run(1);
  EXPECT_FALSE(game.session.winner()) << "two bases stand";
  game->stationEmpok.destroy();
  game.session.run(1);
  EXPECT_FALSE(game.session.winner()) << "one base stands";
  game->stationTic.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
