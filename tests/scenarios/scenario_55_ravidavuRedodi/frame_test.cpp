// The mission's frame: its listing and settings, what init leaves, the GM button sets, the paused
// tick and the same game for the same seed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/runner.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"
#include "scenarios/scenario_settings.h"

namespace tarnholm::ravidavu_test {
namespace {

TEST(RavidavuFrame, ListedWithItsTypeAndFourSettings) {
  const std::string listed = runnerOutput({"list", "scenario_55_ravidavuRedodi"});
  EXPECT_TRUE(listed.starts_with("scenario_55_ravidavuRedodi: Ravidavu Redodi\n")) << listed;
  EXPECT_NE(listed.find("  Type: Replayable Mission"), std::string::npos) << listed;
  const ScenarioInfo& info = builtinScenarios().get("scenario_55_ravidavuRedodi").info;
  expectSetting(info, "Enemies", {"Easy", "Normal", "Hard", "Extreme", "Quixotic"}, "Normal");
  expectSetting(info, "Time", {"Unlimited", "30min", "35min", "40min", "45min", "50min", "55min", "60min"},
                "Unlimited");
  expectSetting(info, "Goal", {"Defender", "Hunter"}, "Defender");
  expectSetting(info, "Murphy", {"Easy", "Normal", "Hard"}, "Normal");
}

TEST(RavidavuFrame, TheRunnerRefusesAValueTheHeaderLacks) {
  for (const std::string_view choice : {"Time=20min", "Goal=Pacifist", "Murphy=Extreme"}) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> args{"run", "scenario_55_ravidavuRedodi", "--set", choice, "--time", "1"};
    EXPECT_EQ(runCli(args, out, err), 2) << choice;
    EXPECT_NE(err.str().find(choice.substr(choice.find('=') + 1)), std::string::npos) << err.str();
  }
}

struct SettingCase {
  ScenarioSettings settings;
  double enemy_power;
  double difficulty;
  double adverse;
  double loss;
  double gain;
  double interval;
  double limit;
};

TEST(RavidavuFrame, EachSettingValueSetsItsRow) {
  const SettingCase cases[] = {
      {{}, 1, 1, 0.995, 0.99995, 0.001, 300, 0},
      {{{"Enemies", "Easy"}}, 0.5, 1, 0.995, 0.99995, 0.001, 300, 0},
      {{{"Enemies", "Hard"}}, 2, 1, 0.995, 0.99995, 0.001, 300, 0},
      {{{"Enemies", "Extreme"}}, 3, 1, 0.995, 0.99995, 0.001, 300, 0},
      {{{"Enemies", "Quixotic"}}, 5, 1, 0.995, 0.99995, 0.001, 300, 0},
      {{{"Murphy", "Easy"}}, 1, 0.5, 0.999, 0.99999, 0.005, 300, 0},
      {{{"Murphy", "Hard"}}, 1, 2, 0.99, 0.9999, 0.0001, 300, 0},
      {{{"Time", "30min"}}, 1, 1, 0.995, 0.99995, 0.001, 200, 1800},
      {{{"Time", "35min"}}, 1, 1, 0.995, 0.99995, 0.001, 215, 2100},
      {{{"Time", "40min"}}, 1, 1, 0.995, 0.99995, 0.001, 230, 2400},
      {{{"Time", "45min"}}, 1, 1, 0.995, 0.99995, 0.001, 245, 2700},
      {{{"Time", "50min"}}, 1, 1, 0.995, 0.99995, 0.001, 260, 3000},
      {{{"Time", "55min"}}, 1, 1, 0.995, 0.99995, 0.001, 275, 3300},
      {{{"Time", "60min"}}, 1, 1, 0.995, 0.99995, 0.001, 290, 3600},
  };
  for (const SettingCase& c : cases) {
    RavidavuGame game(c.settings);
    const std::string label = c.settings.empty() ? "defaults" : c.settings.begin()->second;
    EXPECT_EQ(game->enemy_power, c.enemy_power) << label;
    EXPECT_EQ(game->difficulty(), c.difficulty) << label;
    EXPECT_EQ(game->adverseEffect, c.adverse) << label;
    EXPECT_EQ(game->coolant_loss, c.loss) << label;
    EXPECT_EQ(game->coolant_gain, c.gain) << label;
    EXPECT_EQ(game->timedIntelligenceInterval, c.interval) << label;
    EXPECT_EQ(game->gameTimeLimit, c.limit) << label;
    EXPECT_EQ(game->playWithTimeLimit, c.limit > 0) << label;
    EXPECT_EQ(game->plot6, c.limit > 0 ? &RavidavuRedodi::timedGame : nullptr) << label;
  }
}

TEST(RavidavuFrame, InitLeavesTheFirstOrdersDueAndTheStateSetUp) {
  RavidavuGame game;
  EXPECT_EQ(game->wfv, "end of init");
  EXPECT_TRUE(game.session.logged("   ---   Scenario: Ravidavu Redodi   ---   Version 11.0.2   ---   TH version: " +
                                  std::string(Host::kVersion) + "   ---   Tested with TH version 2024.12.08   ---"));
  EXPECT_EQ(game->plot1, &RavidavuRedodi::initialOrders);
  EXPECT_EQ(game->plotW, &RavidavuRedodi::moveWormArt);
  for (const auto slot : {game->plot2, game->plot3, game->plot4, game->plot5}) EXPECT_EQ(slot, nullptr);
  ASSERT_EQ(game->goodsList.size(), 28U);
  EXPECT_EQ(game->goodsList.front(), (std::pair<std::string, int>{"food", 0}));
  EXPECT_EQ(game->goodsList.back(), (std::pair<std::string, int>{"battery", 0}));
  EXPECT_EQ(game->gossipSnippets.size(), 11U - 6U);
  EXPECT_TRUE(game->jump_start);
  ASSERT_EQ(game->recurring_prods.size(), 3U);
  EXPECT_EQ(game->recurring_prods[2].time, 5400);
  EXPECT_EQ(game->interWave, 280);
}

TEST(RavidavuFrame, TheWaveDelayButtonCyclesAndItsCaptionFollows) {
  RavidavuGame game;
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Turn On Diagnostic", "Delay normal to slow"}));
  const struct {
    std::string_view press;
    double delay;
    std::string_view caption;
  } presses[] = {{"Delay normal to slow", 600, "Delay slow to fast"},
                 {"Delay slow to fast", 20, "Delay fast to normal"},
                 {"Delay fast to normal", 280, "Delay normal to slow"}};
  for (const auto& press : presses) {
    ASSERT_TRUE(game.session.pressGM(press.press));
    EXPECT_EQ(game->interWave, press.delay);
    EXPECT_EQ(game.session.gmButtons().at(1), press.caption);
  }
  ASSERT_TRUE(game.session.pressGM("Turn On Diagnostic"));
  EXPECT_TRUE(game->diagnostic);
  EXPECT_EQ(game.session.gmButtons().at(0), "Turn Off Diagnostic");
}

TEST(RavidavuFrame, SpawnEnemiesComesOnlyAfterThePauseAndSendsAFleetAtTheChosenShip) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 0, 0);
  game.session.stepPaused();
  EXPECT_EQ(game.session.gmButtons().size(), 2U);
  game.session.step();
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Turn On Diagnostic", "Delay normal to slow",
                                                                "Spawn Enemies"}));
  const std::size_t before = game.all("CpuShip").size();
  ASSERT_TRUE(game.session.pressGM("Spawn Enemies"));
  const std::vector<Entity> ships = game.all("CpuShip");
  ASSERT_GT(ships.size(), before);
  for (std::size_t i = before; i < ships.size(); ++i) {
    EXPECT_EQ(RavidavuGame::orderOf(ships[i]), AiOrder::Attack);
    EXPECT_EQ(orderTarget(ships[i]), ship);
    const double d = distance(ships[i], ship);
    EXPECT_GT(d, 14000);
    EXPECT_LT(d, 36000);
  }
}

TEST(RavidavuFrame, SpawnEnemiesWithoutAnyPlayerShipDoesNothing) {
  RavidavuGame game;
  game.session.step();
  const std::size_t before = game.all("CpuShip").size();
  ASSERT_TRUE(game.session.pressGM("Spawn Enemies"));
  EXPECT_EQ(game.all("CpuShip").size(), before);
}

TEST(RavidavuFrame, APausedTickSetsUpShipsAndMovesNothing) {
  RavidavuGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  const Vec2 nebula = *game->movingNebulae.front().getPosition();
  for (int n = 0; n < 3; ++n) game.session.stepPaused();
  EXPECT_TRUE(game->fieldsOf(ship).nameAssigned);
  EXPECT_EQ(game->setConcurrentPlayerCount, 1);
  EXPECT_EQ(*game->movingNebulae.front().getPosition(), nebula);
  EXPECT_EQ(game->initialOrderTimer, 3);
  EXPECT_EQ(game.session.gmButtons().size(), 2U);
}

// Set-up runs only while its last count differs from the highest: a loss alone does not rerun it.
TEST(RavidavuFrame, ALostShipKeepsTheHighestCountAndTheLastSetUpCount) {
  RavidavuGame game;
  const Entity first = shipAt(game, "Atlantis", 0, 0);
  shipAt(game, "Atlantis", 1000, 0);
  game.session.step();
  EXPECT_EQ(game->highestConcurrentPlayerCount, 2);
  first.destroy();
  game.session.step();
  EXPECT_EQ(game->highestConcurrentPlayerCount, 2);
  EXPECT_EQ(game->setConcurrentPlayerCount, 2);
}

TEST(RavidavuFrame, TheSameSeedPlaysTheSameGame) {
  const auto transcript = [] {
    return runnerOutput({"run", "scenario_55_ravidavuRedodi", "--seed", "5", "--time", "400", "--ship", "Atlantis"});
  };
  const std::string first = transcript();
  EXPECT_EQ(first, transcript());
  EXPECT_NE(first.find("You are to protect your home base"), std::string::npos);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
