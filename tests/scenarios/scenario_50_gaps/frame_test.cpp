// The mine-laying mission's frame: its listing and settings, what init leaves behind, the paused
// tick, the time limit, the GM's buttons and the same game for the same seed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/builtin_modules.h"
#include "scenarios/scenario_50_gaps/gaps_game.h"

namespace tarnholm::testing_gaps {
namespace {

TEST(GapsFrame, IsListedWithItsThreeSettings) {
  const std::string listed = runnerOutput({"list", RingGaps::kModule});
  EXPECT_NE(listed.find("scenario_50_gaps: Derev ure Daro\n  Type: Mission\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("Mission advice: It's better to hit an asteroid than a mine"), std::string::npos) << listed;
  const ScenarioInfo& info = builtinScenarios().get(RingGaps::kModule).info;
  ASSERT_EQ(info.settings.size(), 3u);
  EXPECT_EQ(info.settings[0].key, "Enemies");
  EXPECT_EQ(info.settings[1].key, "Murphy");
  EXPECT_EQ(info.settings[2].key, "Timed");
  EXPECT_EQ(info.settings[2].default_value, "None");
  std::vector<std::string> limits;
  for (const ScenarioSettingValue& value : info.settings[2].values) limits.push_back(value.name);
  EXPECT_EQ(limits, (std::vector<std::string>{"None", "30", "40", "45", "50", "55", "60", "70", "80", "90"}));
  EXPECT_NE(listed.find("      30: Scenario ends in 30 minutes\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("      90: Scenario ends in 90 minutes\n"), std::string::npos) << listed;
}

TEST(GapsFrame, TheRunnerRefusesAValueTheHeaderLacks) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"run", "scenario_50_gaps", "--set", "Timed=35", "--time", "1"};
  EXPECT_EQ(runCli(args, out, err), 2);
  EXPECT_NE(err.str().find("35"), std::string::npos) << err.str();
}

TEST(GapsFrame, EachSettingValueSetsItsGlobals) {
  const struct {
    const char* key;
    const char* value;
    double enemy_power, difficulty, interval;
    int minutes;
  } cases[] = {
      {"Enemies", "Easy", 0.5, 1, 10, 0},    {"Enemies", "Normal", 1, 1, 10, 0},  {"Enemies", "Hard", 2, 1, 10, 0},
      {"Enemies", "Extreme", 3, 1, 10, 0},   {"Enemies", "Quixotic", 5, 1, 10, 0}, {"Murphy", "Easy", 1, 0.5, 5, 0},
      {"Murphy", "Normal", 1, 1, 10, 0},     {"Murphy", "Hard", 1, 2, 15, 0},     {"Timed", "None", 1, 1, 10, 0},
      {"Timed", "30", 1, 1, 10, 30},         {"Timed", "45", 1, 1, 10, 45},       {"Timed", "90", 1, 1, 10, 90},
  };
  for (const auto& c : cases) {
    GapsGame game({{c.key, c.value}});
    EXPECT_DOUBLE_EQ(game->enemy_power, c.enemy_power) << c.key << "=" << c.value;
    EXPECT_DOUBLE_EQ(game->difficulty, c.difficulty) << c.key << "=" << c.value;
    EXPECT_DOUBLE_EQ(game->gapCheckInterval, c.interval) << c.key << "=" << c.value;
    EXPECT_DOUBLE_EQ(game->gapCheckDelayTimer, c.interval) << c.key << "=" << c.value;
    EXPECT_EQ(game->playWithTimeLimit, c.minutes > 0) << c.key << "=" << c.value;
    EXPECT_DOUBLE_EQ(game->gameTimeLimit, c.minutes * 60.0) << c.key << "=" << c.value;
  }
}

TEST(GapsFrame, InitPrintsTheBannerAndWaitsForTheFirstOrders) {
  GapsGame game;
  EXPECT_TRUE(game.session.logged(
      "    ----    Scenario: Derev ure Daro    ----    Version 2.0.9    ----    Tested with TH version 2024.12.08"));
  EXPECT_EQ(game->plot1, &RingGaps::initialInstructions);
  EXPECT_EQ(game->plot2, nullptr);
  EXPECT_EQ(game->wfv, "end of init");
  for (const Gap gap : kAllGaps) {
    EXPECT_EQ(game->gapState(gap).ObjCount, -1);
    EXPECT_FALSE(game->gapState(gap).Met);
  }
}

TEST(GapsFrame, TheFirstOrdersComeAfterThreeSecondsAndStartChecksAndWaves) {
  GapsGame game;
  game.session.run(2.9);
  EXPECT_EQ(game->plot1, &RingGaps::initialInstructions);
  EXPECT_TRUE(game->primaryOrders.empty());
  game.session.run(0.2);
  EXPECT_EQ(game->plot1, &RingGaps::checkGaps);
  EXPECT_EQ(game->plot2, &RingGaps::waves);
  EXPECT_EQ(game->plot2name, "waves");
  EXPECT_EQ(game->primaryOrders, "Lay minefield across each gap in surrounding asteroids.");
  EXPECT_EQ(GapsGame::lastLogEntry(game->player),
            "Since " + game->homeStation.getCallSign() +
                " is so isolated and so close to enemy territory, we need you to lay a minefield across each gap in "
                "the surrounding asteroids");
}

TEST(GapsFrame, APausedTickRunsNothingButThePlayerSetUp) {
  GapsGame game({{"Timed", "30"}});
  const Entity added = game->PlayerSpaceship().setTemplate("Atlantis");
  for (int n = 0; n < 300; ++n) game.session.stepPaused();
  EXPECT_DOUBLE_EQ(game->gameTimeLimit, 1800);
  EXPECT_EQ(game->plot1, &RingGaps::initialInstructions);
  EXPECT_DOUBLE_EQ(game->transportSpawnDelay, 10);
  EXPECT_TRUE(game->fieldsOf(added).nameAssigned);
}

TEST(GapsFrame, TheTimeLimitEndsTheGameOnlyOnceItIsBelowZero) {
  GapsGame game({{"Timed", "30"}});
  game->gameTimeLimit = GameSession::kStep;
  game.session.step();
  EXPECT_DOUBLE_EQ(game->gameTimeLimit, 0);
  EXPECT_FALSE(game.session.winner());
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Radadir");
}

TEST(GapsFrame, ThirtyMinutesOfUnpausedPlayLoseTheGame) {
  GapsGame game({{"Timed", "30"}});
  // No orders and so no waves: only the clock matters here.
  game->plot1 = nullptr;
  game.session.runWhile([&] { return game->gameTimeLimit > 1; }, 1800);
  for (int n = 0; n < 100; ++n) game.session.stepPaused();
  EXPECT_FALSE(game.session.winner());
  game.session.runUntilVictory(2);
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_GT(game.session.time(), 1800);
}

TEST(GapsFrame, TheDelayMenuSetsTheSecondsBetweenWaves) {
  GapsGame game;
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Diagnostic false", "+Delay Normal"}));
  ASSERT_TRUE(game.session.pressGM("+Delay Normal"));
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-Main from delay", "Slow", "Normal*", "Fast"}));
  const struct {
    const char* caption;
    double seconds;
    std::vector<std::string> menu;
  } cases[] = {
      {"Slow", 600, {"-Main from delay", "Slow*", "Normal", "Fast"}},
      {"Fast", 20, {"-Main from delay", "Slow", "Normal", "Fast*"}},
      {"Normal", 150, {"-Main from delay", "Slow", "Normal*", "Fast"}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(game.session.pressGM(c.caption));
    EXPECT_DOUBLE_EQ(game->interWave, c.seconds) << c.caption;
    EXPECT_EQ(game.session.gmButtons(), c.menu) << c.caption;
  }
  ASSERT_TRUE(game.session.pressGM("Normal*"));
  EXPECT_DOUBLE_EQ(game->interWave, 150);
  ASSERT_TRUE(game.session.pressGM("Fast"));
  ASSERT_TRUE(game.session.pressGM("-Main from delay"));
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Diagnostic false", "+Delay Fast"}));
  ASSERT_TRUE(game.session.pressGM("Diagnostic false"));
  EXPECT_TRUE(game->diagnostic);
  EXPECT_EQ(game.session.gmButtons().front(), "Diagnostic true");
}

TEST(GapsFrame, TheSameSeedPlaysTheSameGame) {
  const auto play = [] {
    GapsGame game({{"Murphy", "Hard"}}, 5);
    game.session.run(200);
    return game.session.transcript();
  };
  const std::string first = play();
  EXPECT_EQ(first, play());
  EXPECT_NE(first.find("Derev ure Daro"), std::string::npos);
}

}  // namespace
}  // namespace tarnholm::testing_gaps
