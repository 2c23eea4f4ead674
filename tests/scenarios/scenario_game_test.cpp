#include "scenarios/scenario_game.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "scenarios/test_scenario.h"

namespace tarnholm {
namespace {

using testing_scenarios::Broken;
using testing_scenarios::Countdown;

TEST(ScenarioGame, StartsTheScenarioWithTheChosenSettingsAndSeed) {
  const ScenarioRegistry registry = testing_scenarios::testScenarios();
  ScenarioGame<Countdown> game({{"Length", "Long"}}, 7, registry);
  EXPECT_EQ(game->remaining, 3.0);
  EXPECT_EQ(&game.scenario(), game.session.scenario());
  EXPECT_TRUE(game.session.logged("init Long Diver Uvud")) << testing::PrintToString(game.session.log());
}

TEST(ScenarioGame, AStartThatFailsThrowsWithTheLog) {
  const ScenarioRegistry registry = testing_scenarios::testScenarios();
  try {
    ScenarioGame<Broken> game({}, 1, registry);
    ADD_FAILURE() << "the broken scenario started";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "scenario_98_broken did not start; the log:\n  ERROR: top level: no such module: utils");
  }
}

TEST(ScenarioGame, ASettingTheHeaderLacksThrowsBeforeTheStart) {
  const ScenarioRegistry registry = testing_scenarios::testScenarios();
  EXPECT_THROW(ScenarioGame<Countdown>({{"Length", "Forever"}}, 1, registry), ScenarioError);
}

}  // namespace
}  // namespace tarnholm
