// The territories mission's frame: its listing and settings, the start, the tick with and without
// active player ships, and the same game for the same seed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/builtin_modules.h"
#include "scenarios/scenario_49_allies/territories_game.h"

namespace tarnholm::testing_territories {
namespace {

TEST(TerritoriesFrame, IsListedWithItsThreeSettingsAndTheirDefaults) {
  const std::string listed = runnerOutput({"list", FactionTerritories::kModule});
  EXPECT_NE(listed.find("scenario_49_allies: Radovi rud Iriduri\n  Type: Replayable Mission\n"), std::string::npos)
      << listed;
  EXPECT_NE(listed.find("\n\n    Version 2 - Nov2024\n"), std::string::npos) << listed;
  const ScenarioInfo& info = builtinScenarios().get(FactionTerritories::kModule).info;
  std::vector<std::string> keys;
  std::vector<std::string> defaults;
  for (const ScenarioSetting& setting : info.settings) {
    keys.push_back(setting.key);
    defaults.push_back(setting.default_value);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Murphy", "Missions", "Enemies"}));
  EXPECT_EQ(defaults, (std::vector<std::string>{"Normal", "All", "Normal"}));
  EXPECT_NE(listed.find("      One: One mission is is selected at random (shorter duration)\n"), std::string::npos);
}

TEST(TerritoriesFrame, TheRunnerRefusesAValueTheHeaderLacks) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"run", "scenario_49_allies", "--set", "Missions=Two", "--time", "1"};
  EXPECT_EQ(runCli(args, out, err), 2);
  EXPECT_NE(err.str().find("Two"), std::string::npos) << err.str();
}

TEST(TerritoriesFrame, EachSettingValueSetsItsGlobals) {
  const struct {
    const char* key;
    const char* value;
    double difficulty, loss, gain, enemy_power;
    bool one;
  } cases[] = {
      {"Murphy", "Easy", 0.5, 0.99999, 0.01, 1, false},    {"Murphy", "Normal", 1, 0.99995, 0.001, 1, false},
      {"Murphy", "Hard", 2, 0.9999, 0.0001, 1, false},     {"Missions", "One", 1, 0.99995, 0.001, 1, true},
      {"Missions", "All", 1, 0.99995, 0.001, 1, false},    {"Enemies", "Easy", 1, 0.99995, 0.001, 0.5, false},
      {"Enemies", "Hard", 1, 0.99995, 0.001, 2, false},
  };
  for (const auto& c : cases) {
    TerritoriesGame game({{c.key, c.value}});
    EXPECT_DOUBLE_EQ(game->difficulty, c.difficulty) << c.key << "=" << c.value;
    EXPECT_DOUBLE_EQ(game->coolant_loss, c.loss) << c.key << "=" << c.value;
    EXPECT_DOUBLE_EQ(game->coolant_gain, c.gain) << c.key << "=" << c.value;
    EXPECT_DOUBLE_EQ(game->enemy_power, c.enemy_power) << c.key << "=" << c.value;
    EXPECT_EQ(game->onlyOneMission, c.one) << c.key << "=" << c.value;
  }
}

TEST(TerritoriesFrame, InitPrintsTheBannerAndOffersTheMissionButtons) {
  TerritoriesGame game;
  EXPECT_TRUE(game.session.logged("    ----    Scenario: Radovi rud Iriduri    ----    Version 2.1.2    ----    "
                                  "Tested with TH version 2024.12.08    ----"));
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Mining", "Admiral", "Doomsday", "+Spawn Ship(s)"}));
  EXPECT_EQ(game->plotManager, &FactionTerritories::plotDelay);
  EXPECT_EQ(game->plot1, nullptr);
  EXPECT_EQ(game->plotList.size(), 3u);
}

TEST(TerritoriesFrame, WithoutAnActivePlayerShipNothingRuns) {
  TerritoriesGame game;
  game.session.run(60);
  EXPECT_FALSE(game->plotDelayTimer.has_value());
  EXPECT_DOUBLE_EQ(game->crewHealth().healthCheckTimer(), 5);
  EXPECT_EQ(game->plot1, nullptr);
}

TEST(TerritoriesFrame, APausedTickOnlySetsUpTheShips) {
  TerritoriesGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  // A ship that the hook has not seen yet: the paused tick sets it up.
  *ship.getOrCreate<PlayerFields>() = PlayerFields{};
  game.session.stepPaused();
  EXPECT_TRUE(game->fieldsOf(ship).nameAssigned);
  ASSERT_TRUE(game->fieldsOf(ship).goods.has_value());
  EXPECT_EQ(game->fieldsOf(ship).goods->size(), 28u);
  EXPECT_FALSE(game->plotDelayTimer.has_value());
  EXPECT_DOUBLE_EQ(game->crewHealth().healthCheckTimer(), 5);
}

TEST(TerritoriesFrame, TheSameSeedGivesTheSameTranscript) {
  const std::vector<std::string_view> args{"run",     "scenario_49_allies", "--seed", "7",
                                           "--time",  "120",                "--ship", "Atlantis",
                                           "--input", "40:gm-button:Doomsday"};
  const std::string first = runnerOutput(args);
  EXPECT_EQ(first, runnerOutput(args));
  EXPECT_NE(first.find("Intelligence tells us the Dizede have nearly completed"), std::string::npos) << first;
}

}  // namespace
}  // namespace tarnholm::testing_territories
