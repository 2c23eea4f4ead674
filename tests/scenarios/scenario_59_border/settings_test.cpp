// The border war's header as the scenario list shows it, and what each setting value sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/builtin_modules.h"
#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

TEST(BorderSettings, IsListedWithItsTypeVersionAndSixSettings) {
  const std::string listed = runnerOutput({"list", BorderWar::kModule});
  const std::size_t at = listed.find("scenario_59_border: Vaziririza Vizaz\n  Type: Replayable Mission\n");
  ASSERT_NE(at, std::string::npos) << listed;
  const std::string entry = listed.substr(at, listed.find("\nscenario_", at + 1) - at);
  EXPECT_NE(entry.find("\n\n    Version 5\n"), std::string::npos) << entry;
  std::vector<std::string> keys;
  for (const ScenarioSetting& setting : builtinScenarios().get(BorderWar::kModule).info.settings) {
    keys.push_back(setting.key);
    EXPECT_NE(entry.find("    " + setting.key + ": " + setting.description + "\n"), std::string::npos) << setting.key;
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Enemies", "Murphy", "Ending", "Timed", "Reputation", "Unique Ship"}));
  EXPECT_NE(entry.find("      Sting: Based on Marrowick, faster impulse, warp, add mining tube, no nukes or EMPs\n"),
            std::string::npos);
}

// Each case sets one setting and reads it again, the others staying at their defaults.
class BorderSettingValues : public testing::Test {
 protected:
  void choose(const std::string& key, const std::string& value) {
    game.host().game().setSetting(key, value);
    game->setVariations();
  }
  void TearDown() override {
    for (const ScenarioSetting& setting : builtinScenarios().get(BorderWar::kModule).info.settings) {
      game.host().game().setSetting(setting.key, setting.default_value);
    }
  }
  BorderGame game;
};

TEST_F(BorderSettingValues, EnemiesSetTheEnemyPower) {
  const struct {
    const char* value;
    double enemy_power;
  } cases[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5}};
  for (const auto& c : cases) {
    choose("Enemies", c.value);
    EXPECT_DOUBLE_EQ(game->enemy_power, c.enemy_power) << c.value;
  }
}

TEST_F(BorderSettingValues, MurphySetsTheFactorsOfAdversity) {
  const struct {
    const char* value;
    double difficulty, adverse, loss, gain, ers, drain;
  } cases[] = {
      {"Easy", 0.5, 0.999, 0.99999, 0.01, 10, 0.000125},
      {"Normal", 1, 0.995, 0.99995, 0.001, 0, 0.00025},
      {"Hard", 2, 0.99, 0.9999, 0.0001, -5, 0.0005},
      {"Quixotic", 5, 0.9, 0.999, 0.0001, -10, 0.00125},
  };
  for (const auto& c : cases) {
    choose("Murphy", c.value);
    EXPECT_DOUBLE_EQ(game->mission.difficulty.value_or(-1), c.difficulty) << c.value;
    EXPECT_DOUBLE_EQ(game->adverseEffect, c.adverse) << c.value;
    EXPECT_DOUBLE_EQ(game->coolant_loss, c.loss) << c.value;
    EXPECT_DOUBLE_EQ(game->coolant_gain, c.gain) << c.value;
    EXPECT_DOUBLE_EQ(game->ersAdj, c.ers) << c.value;
    EXPECT_DOUBLE_EQ(game->mining_drain, c.drain) << c.value;
  }
}

TEST_F(BorderSettingValues, EndingSetsTheThresholdsUnrounded) {
  const struct {
    const char* value;
    double enemy, friendly, difference;
  } cases[] = {{"Easy", 77, 45, 22}, {"Normal", 70, 50, 20}, {"Hard", 63, 55, 18}, {"Quixotic", 56, 60, 16}};
  for (const auto& c : cases) {
    choose("Ending", c.value);
    EXPECT_DOUBLE_EQ(game->enemyDestructionVictoryCondition, c.enemy) << c.value;
    EXPECT_DOUBLE_EQ(game->friendlyDestructionDefeatCondition, c.friendly) << c.value;
    EXPECT_DOUBLE_EQ(game->destructionDifferenceEndCondition, c.difference) << c.value;
  }
}

TEST_F(BorderSettingValues, TimedSetsTheLimitAndTheTimedStep) {
  choose("Timed", "None");
  EXPECT_FALSE(game->playWithTimeLimit);
  EXPECT_DOUBLE_EQ(game->defaultGameTimeLimitInMinutes, 0);
  EXPECT_DOUBLE_EQ(game->gameTimeLimit, 0);
  EXPECT_EQ(game->plot2, nullptr);
  for (const int minutes : {30, 40, 45, 50, 55, 60, 70, 80, 90}) {
    choose("Timed", std::to_string(minutes));
    EXPECT_TRUE(game->playWithTimeLimit) << minutes;
    EXPECT_DOUBLE_EQ(game->defaultGameTimeLimitInMinutes, minutes);
    EXPECT_DOUBLE_EQ(game->gameTimeLimit, minutes * 60.0);
    EXPECT_EQ(game->plot2, &BorderWar::timedGame) << minutes;
  }
}

TEST_F(BorderSettingValues, ReputationSetsThePointsEachShipBrings) {
  const struct {
    const char* value;
    double points;
  } cases[] = {{"Unknown", 0}, {"Nice", 200}, {"Hero", 400}, {"Major Hero", 700}, {"Super Hero", 1000}};
  for (const auto& c : cases) {
    choose("Reputation", c.value);
    EXPECT_DOUBLE_EQ(game->starting_reputation, c.points) << c.value;
  }
}

TEST_F(BorderSettingValues, UniqueShipMakesExactlyThatShip) {
  choose("Unique Ship", "None");
  EXPECT_TRUE(game->getActivePlayerShips().empty());
  const struct {
    const char* value;
    std::optional<Entity> BorderWar::*ship;
    const char* type_name;
  } cases[] = {
      {"Spinstar", &BorderWar::playerSpinStar, "Proto-Atlantis"}, {"Narsil", &BorderWar::playerNarsil, "Proto-Atlantis"},
      {"Blazon", &BorderWar::playerBlazon, "Stricken"},          {"Simian", &BorderWar::playerSimian, "Destroyer III"},
      {"Spyder", &BorderWar::playerSpyder, "Atlantis II"},       {"Sting", &BorderWar::playerSting, "Ulvareth"},
      {"Headhunter", &BorderWar::playerHeadhunter, "Redhook"},
  };
  std::size_t made = 0;
  for (const auto& c : cases) {
    choose("Unique Ship", c.value);
    const std::optional<Entity>& ship = game.scenario().*c.ship;
    ASSERT_TRUE(ship) << c.value;
    EXPECT_EQ(ship->getCallSign(), c.value);
    EXPECT_EQ(ship->getTypeName(), c.type_name);
    EXPECT_EQ(game->getActivePlayerShips().size(), ++made) << c.value;
  }
}

TEST(BorderReputation, EachShipAddsThePointsOnceToItsFaction) {
  BorderGame game({{"Reputation", "Major Hero"}});
  const Entity first = game.session.spawnPlayerShip("Atlantis");
  const double before = first.getReputationPoints().value_or(0);
  game.session.spawnPlayerShip("Piranha");
  game.session.step();
  game.session.step();
  EXPECT_DOUBLE_EQ(first.getReputationPoints().value_or(0), before + 1400);
}

}  // namespace
}  // namespace tarnholm::testing_border
