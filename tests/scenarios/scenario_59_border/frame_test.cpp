// The border war's frame: what init leaves in the plot slots, the paused tick, the protected tick
// and the same game for the same seed.
#include <gtest/gtest.h>

#include <string>

#include "host/script_error.h"
#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

TEST(BorderFrame, InitFillsThePlotSlotsAndShowsTheMainMenu) {
  BorderGame game;
  EXPECT_EQ(game->plot1, &BorderWar::treatyHolds);
  EXPECT_EQ(game->plot2, nullptr);
  EXPECT_EQ(game->plotPB, &BorderWar::playerBorderCheck);
  EXPECT_EQ(game->plotMF, &BorderWar::muckAndFlies);
  EXPECT_EQ(game->plotVT, &BorderWar::radadirTransportPlot);
  EXPECT_EQ(game->plotPA, &BorderWar::personalAmbush);
  EXPECT_EQ(game->plotRevert, &BorderWar::revertWait);
  EXPECT_TRUE(game->treaty);
  EXPECT_EQ(game->game_state, "paused");
  EXPECT_TRUE(game.session.logged(
      "    ----    Scenario: Vaziririza Vizaz    ----    Version 5.6.4    ----    Tested with TH version 2024.12.08"));
  EXPECT_EQ(game.session.gmButtons().front(), "+Player ships 0/0");
}

TEST(BorderFrame, APausedTickOnlySetsUpTheShipsAndTheBanner) {
  BorderGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.stepPaused();
  EXPECT_TRUE(game->fieldsOf(ship).nameAssigned);
  EXPECT_EQ(game->banner.number_of_players, 1);
  EXPECT_DOUBLE_EQ(game->banner.player_strength, 52);
  EXPECT_FALSE(game->treatyTimer);
  EXPECT_EQ(game->game_state, "paused");
}

TEST(BorderFrame, TheTransportStepsTakeTurns) {
  BorderGame game;
  game.session.step();
  EXPECT_EQ(game->plotVT, &BorderWar::independentTransportPlot);
  game.session.step();
  EXPECT_EQ(game->plotVT, &BorderWar::friendlyTransportPlot);
  game.session.step();
  EXPECT_EQ(game->plotVT, &BorderWar::radadirTransportPlot);
}

// The mission with a step that fails, to see what the tick does with an error.
class FailingBorder : public BorderWar {
 public:
  static constexpr std::string_view kModule = "test_failing_border";
  using BorderWar::BorderWar;
  void fail(double) { throw ScriptError("attempt to index a nil value"); }
};

TEST(BorderFrame, ATickErrorIsPrintedAndShownToTheGMAsTheDebugSettingSays) {
  ScenarioRegistry scenarios;
  scenarios.add<FailingBorder>();
  ScenarioGame<FailingBorder> game({}, 1, scenarios);
  game->plotMF = static_cast<BorderWar::Step>(&FailingBorder::fail);
  const std::string text =
      "script error : - \nattempt to index a nil value\n\ntraceback :-\n    in updateInner\n    in update";
  game.session.step();
  EXPECT_TRUE(game.session.logged(text));
  EXPECT_EQ(game.gmMessage(), text);
  EXPECT_EQ(game->popupGMDebug, "never");
  game.session.step();
  EXPECT_EQ(game.host().gm().messages().size(), 1u);
  game->popupGMDebug = "always";
  game.session.step();
  game.session.step();
  EXPECT_EQ(game.host().gm().messages().size(), 3u);
  // The tick goes on after the error: the steps before the failing one have run.
  EXPECT_EQ(game->game_state, "treaty holds");
}

TEST(BorderFrame, TheSameSeedPlaysTheSameGame) {
  const auto play = [] {
    BorderGame game({{"Unique Ship", "Spinstar"}}, 9);
    game.session.spawnPlayerShip("Atlantis");
    game.session.run(30);
    return game.session.transcript();
  };
  const std::string first = play();
  EXPECT_EQ(first, play());
  EXPECT_NE(first.find("Vaziririza Vizaz"), std::string::npos);
}

}  // namespace
}  // namespace tarnholm::testing_border
