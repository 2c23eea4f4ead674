// The outpost's header as the scenario list shows it, what each setting value sets, and the unique
// ships that the last setting makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/runner.h"
#include "game/builtin_modules.h"
#include "scenarios/scenario_44_outpost/outpost_game.h"
#include "scenarios/scenario_settings.h"

namespace tarnholm::testing_outpost {
namespace {

TEST(OutpostSettings, IsListedWithItsTypeAndSixSettingsWithTheirDefaults) {
  const std::string listed = runnerOutput({"list"});
  EXPECT_NE(listed.find("scenario_44_outpost: Rurodu Veveziv"), std::string::npos) << listed;
  const std::string entry = runnerOutput({"list", OutpostDefence::kModule});
  EXPECT_NE(entry.find("Type: Replayable Mission"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Version 2"), std::string::npos) << entry;
  const ScenarioInfo& info = builtinScenarios().get(OutpostDefence::kModule).info;
  ASSERT_EQ(info.settings.size(), 6U);
  expectSetting(info, "Enemies", {"Easy", "Normal", "Hard", "Extreme", "Quixotic"}, "Normal");
  expectSetting(info, "Murphy", {"Easy", "Normal", "Hard"}, "Normal");
  expectSetting(info, "Pace", {"Glacial", "Snail", "Slow", "Normal", "Fast", "Impatient", "Blitz"}, "Normal");
  expectSetting(info, "Reputation", {"Unknown", "Nice", "Hero", "Major Hero", "Super Hero"}, "Unknown");
  expectSetting(info, "Upgrade", {"Cheap", "Normal", "Expensive", "Luxurious", "Monopolistic"}, "Normal");
  expectSetting(info, "Unique Ship", {"None", "Amalgam", "Midian", "Raven", "Squid"}, "None");
}

TEST(OutpostSettings, TheRunnerRefusesAValueTheHeaderDoesNotOffer) {
  const std::vector<std::string_view> args{"run", OutpostDefence::kModule, "--set", "Pace=Leisurely", "--time", "1"};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_NE(runCli(args, out, err), 0);
  EXPECT_NE(err.str().find("Leisurely"), std::string::npos) << err.str();
}

// Each case sets one setting and reads the settings again, the others staying at their defaults.
class OutpostSettingValues : public testing::Test {
 protected:
  void choose(const std::string& key, const std::string& value) {
    game.host().game().setSetting(key, value);
    game->setVariations();
  }
  void TearDown() override {
    for (const ScenarioSetting& setting : builtinScenarios().get(OutpostDefence::kModule).info.settings) {
      game.host().game().setSetting(setting.key, setting.default_value);
    }
  }
  OutpostGame game;
};

TEST_F(OutpostSettingValues, EachValueSetsItsGlobal) {
  const struct {
    const char* key;
    const char* value;
    double OutpostDefence::*global;
    double expected;
  } cases[] = {
      {"Enemies", "Easy", &OutpostDefence::enemy_power, 0.5},
      {"Enemies", "Normal", &OutpostDefence::enemy_power, 1},
      {"Enemies", "Hard", &OutpostDefence::enemy_power, 2},
      {"Enemies", "Extreme", &OutpostDefence::enemy_power, 3},
      {"Enemies", "Quixotic", &OutpostDefence::enemy_power, 5},
      {"Pace", "Glacial", &OutpostDefence::danger_pace, 600},
      {"Pace", "Snail", &OutpostDefence::danger_pace, 450},
      {"Pace", "Slow", &OutpostDefence::danger_pace, 300},
      {"Pace", "Normal", &OutpostDefence::danger_pace, 250},
      {"Pace", "Fast", &OutpostDefence::danger_pace, 200},
      {"Pace", "Impatient", &OutpostDefence::danger_pace, 150},
      {"Pace", "Blitz", &OutpostDefence::danger_pace, 100},
      {"Reputation", "Unknown", &OutpostDefence::reputation_start_amount, 0},
      {"Reputation", "Nice", &OutpostDefence::reputation_start_amount, 20},
      {"Reputation", "Hero", &OutpostDefence::reputation_start_amount, 50},
      {"Reputation", "Major Hero", &OutpostDefence::reputation_start_amount, 100},
      {"Reputation", "Super Hero", &OutpostDefence::reputation_start_amount, 200},
      {"Upgrade", "Cheap", &OutpostDefence::upgrade_price, 0.5},
      {"Upgrade", "Normal", &OutpostDefence::upgrade_price, 1},
      {"Upgrade", "Expensive", &OutpostDefence::upgrade_price, 1.5},
      {"Upgrade", "Luxurious", &OutpostDefence::upgrade_price, 2},
      {"Upgrade", "Monopolistic", &OutpostDefence::upgrade_price, 3},
  };
  for (const auto& c : cases) {
    choose(c.key, c.value);
    EXPECT_DOUBLE_EQ(game.scenario().*c.global, c.expected) << c.key << " " << c.value;
    TearDown();
  }
}

TEST_F(OutpostSettingValues, MurphySetsTheDifficulty) {
  const struct {
    const char* value;
    double difficulty;
  } cases[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};
  for (const auto& c : cases) {
    choose("Murphy", c.value);
    EXPECT_DOUBLE_EQ(game->mission.difficulty.value_or(-1), c.difficulty) << c.value;
  }
}

TEST(OutpostUniqueShip, EachValueMakesOneShipOfItsTypeAndName) {
  const struct {
    const char* value;
    const char* type;
    const char* call_sign;
  } cases[] = {{"Amalgam", "Amalgam", "Mixer"},
               {"Midian", "Midian", "Flipper"},
               {"Raven", "Raven", "Claw"},
               {"Squid", "Squid", "Ink"}};
  for (const auto& c : cases) {
    OutpostGame game({{"Unique Ship", c.value}});
    const std::vector<Entity> ships = game->getActivePlayerShips();
    ASSERT_EQ(ships.size(), 1U) << c.value;
    EXPECT_EQ(ships[0].getTypeName(), c.type);
    EXPECT_EQ(ships[0].getCallSign(), c.call_sign);
    EXPECT_EQ(ships[0].getFaction(), "Diver Uvud");
  }
  OutpostGame none;
  EXPECT_TRUE(none->getActivePlayerShips().empty());
}

TEST(OutpostUniqueShip, TheFirstTickSetsTheShipUpAtLevelOneAndKeepsItsType) {
  OutpostGame game({{"Unique Ship", "Amalgam"}});
  const Entity ship = game->getActivePlayerShips().front();
  EXPECT_EQ(ship.getShieldCount(), 2);
  EXPECT_TRUE(ship.hasJumpDrive());
  game.session.stepPaused();
  EXPECT_EQ(ship.getTypeName(), "Amalgam");
  EXPECT_EQ(ship.getShieldCount(), 1);
  EXPECT_FALSE(ship.hasJumpDrive());
  EXPECT_EQ(ship.getRepairCrewCount(), 5);
  EXPECT_DOUBLE_EQ(game->fieldsOf(ship).max_jump_range.value_or(0), 40000);
  EXPECT_EQ(ship.getFaction(), game->player_faction);
  const std::optional<Vec2> at = ship.getPosition();
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, game->player_spawn_x, 1e-6);
  EXPECT_NEAR(at->y, game->player_spawn_y, 1e-6);
  const std::vector<std::string> amalgams{"Mixer", "Blender", "Churn", "Whisk"};
  EXPECT_NE(std::ranges::find(amalgams, ship.getCallSign()), amalgams.end()) << ship.getCallSign();
}

}  // namespace
}  // namespace tarnholm::testing_outpost
