// The shoreline's header as the scenario list shows it, what each setting value sets, and the GM's
// mission menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "cli/runner.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

TEST(ShorelineFrame, IsListedWithItsTypeAndThreeSettings) {
  const std::string listed = runnerOutput({"list", Shoreline::kModule});
  for (const std::string_view part : {
           "scenario_57_shoreline: Shoreline\n  Type: Replayable Mission\n",
           "\n\n    Maximum of 8 player ships supported by scenario. More player ships may experience strange results\n"
           "\n    Version 2\n",
           "    Enemies: Configures strength and/or number of enemies in this scenario\n",
           "      Very Easy: Random factors are way more in your favor\n",
           "      Extreme: Random factors are way more against you\n",
           "    Timed: Sets whether or not the scenario has a time limit. Default is no time limit\n"
           "      None (default): No time limit\n      45: Scenario ends in 45 minutes\n",
       }) {
    EXPECT_NE(listed.find(part), std::string::npos) << part << "\nin:\n" << listed;
  }
}

TEST(ShorelineFrame, ARunnerRefusesASettingValueOutsideTheHeader) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"run", Shoreline::kModule, "--set", "Murphy=Silly", "--time", "1"};
  EXPECT_EQ(runCli(args, out, err), 2);
  EXPECT_NE(err.str().find("setting \"Murphy\" has no value \"Silly\""), std::string::npos) << err.str();
}

TEST(ShorelineSettings, EachTimedAndMurphyPairSetsTheWaveCheckCountAndTheFactors) {
  const struct {
    const char* timed;
    const char* murphy;
    int wave_checks;
    double difficulty, loss, gain, interval;
  } cases[] = {
      {"None", "Very Easy", 39, 0.25, 0.999995, 0.015, 0.15}, {"None", "Easy", 36, 0.5, 0.99999, 0.01, 0.2},
      {"None", "Normal", 30, 1, 0.99995, 0.001, 0.25},        {"None", "Hard", 24, 2, 0.9999, 0.0001, 0.5},
      {"None", "Extreme", 21, 3, 0.999, 0.00001, 0.75},       {"45", "Very Easy", 24, 0.25, 0.999995, 0.015, 0.15},
      {"45", "Easy", 21, 0.5, 0.99999, 0.01, 0.2},            {"45", "Normal", 15, 1, 0.99995, 0.001, 0.25},
      {"45", "Hard", 9, 2, 0.9999, 0.0001, 0.5},              {"45", "Extreme", 6, 3, 0.999, 0.00001, 0.75},
  };
  for (const auto& c : cases) {
    const ShorelineGame game({{"Timed", c.timed}, {"Murphy", c.murphy}});
    const std::string label = std::string(c.timed) + "/" + c.murphy;
    EXPECT_EQ(game->waveDelayCountCheck, c.wave_checks) << label;
    EXPECT_DOUBLE_EQ(game->difficulty, c.difficulty) << label;
    EXPECT_DOUBLE_EQ(game->coolant_loss, c.loss) << label;
    EXPECT_DOUBLE_EQ(game->coolant_gain, c.gain) << label;
    EXPECT_DOUBLE_EQ(game->waveProgressInterval, c.interval) << label;
  }
}

TEST(ShorelineSettings, TheTimedGameCountsDownFromFortyFiveMinutesAndHasNoDelays) {
  const ShorelineGame timed({{"Timed", "45"}});
  EXPECT_TRUE(timed->playWithTimeLimit);
  EXPECT_DOUBLE_EQ(timed->gameTimeLimit, 2700);
  EXPECT_FALSE(timed->requiredMissionDelay);
  EXPECT_FALSE(timed->clueMessageDelay);
  const ShorelineGame untimed;
  EXPECT_FALSE(untimed->playWithTimeLimit);
  EXPECT_DOUBLE_EQ(untimed->gameTimeLimit, 0);
  EXPECT_EQ(untimed->requiredMissionDelay, 20);
  EXPECT_EQ(untimed->clueMessageDelay, 1800);
}

TEST(ShorelineSettings, EnemiesSetTheEnemyPower) {
  const struct {
    const char* value;
    double power;
  } cases[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ShorelineGame({{"Enemies", c.value}})->enemy_power, c.power) << c.value;
}

TEST(ShorelineGM, TheMenusOfferTheMissionsNotDoneAndASelectorRemovesOnlyItsOwnButton) {
  ShorelineGame game;
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Version 2.0.4", "+Required Missions", "+Optional Missions"}));
  game->stettorMission = "done";
  ASSERT_TRUE(game.session.pressGM("+Required Missions"));
  EXPECT_EQ(game.session.gmButtons(),
            (std::vector<std::string>{"-From Required Miss", "Req Undercut", "Req Horizon", "Req Sporisky"}));
  ASSERT_TRUE(game.session.pressGM("Req Horizon"));
  EXPECT_EQ(game->plotR, &Shoreline::horizonOrderMessage);
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-From Required Miss", "Req Undercut", "Req Sporisky"}));
  // A second selector displaces the running mission at once.
  ASSERT_TRUE(game.session.pressGM("Req Sporisky"));
  EXPECT_EQ(game->plotR, &Shoreline::traitorOrderMessage);
  ASSERT_TRUE(game.session.pressGM("-From Required Miss"));
  ASSERT_TRUE(game.session.pressGM("+Optional Missions"));
  ASSERT_TRUE(game.session.pressGM("Opt Shield"));
  EXPECT_EQ(game->plotO, &Shoreline::quantumArtMessage);
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-From Optional Miss", "Opt Beam Range", "Opt Impulse",
                                                                "Opt Spin", "Opt Beam Damage"}));
}

TEST(ShorelineGM, UndercutWithItsInformantFreeStartsNothingYetLosesItsButton) {
  ShorelineGame game;
  game->undercutLocation = "free";
  ASSERT_TRUE(game.session.pressGM("+Required Missions"));
  ASSERT_TRUE(game.session.pressGM("Req Undercut"));
  EXPECT_EQ(game->plotR, nullptr);
  const std::vector<std::string> buttons = game.session.gmButtons();
  EXPECT_EQ(std::ranges::count(buttons, "Req Undercut"), 0);
}

TEST(ShorelineGM, TheVersionButtonTellsTheGM) {
  ShorelineGame game;
  ASSERT_TRUE(game.session.pressGM("Version 2.0.4"));
  EXPECT_TRUE(game.gmMessage().starts_with("Scenario version 2.0.4\n")) << game.gmMessage();
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
