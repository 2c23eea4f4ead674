#include "game/builtin_modules.h"
#include "scenarios/scenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "scenarios/test_scenario.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

using testing_scenarios::Countdown;

class ScenarioFrame : public testing::Test {
 protected:
  Countdown& start(const ScenarioSettings& chosen = {}) {
    Scenario* scenario = startScenario(host, registry.get(Countdown::kModule), chosen);
    EXPECT_NE(scenario, nullptr);
    return dynamic_cast<Countdown&>(*scenario);
  }

  ScenarioRegistry registry = testing_scenarios::testScenarios();
  TestHost host{{.storage_path = ":memory:"}};
};

TEST_F(ScenarioFrame, UnsetSettingsTakeTheirDefaults) {
  const struct {
    ScenarioSettings chosen;
    std::string length;
    std::string winner;
  } cases[] = {
      {{}, "Short", "Diver Uvud"},
      {{{"Length", "Long"}}, "Long", "Diver Uvud"},
      {{{"Winner", "Radadir"}, {"Length", "Short"}}, "Short", "Radadir"},
  };
  for (const auto& c : cases) {
    TestHost fresh({.storage_path = ":memory:"});
    Scenario* scenario = startScenario(fresh, registry.get(Countdown::kModule), c.chosen);
    ASSERT_NE(scenario, nullptr);
    EXPECT_EQ(scenario->setting("Length"), c.length);
    EXPECT_EQ(scenario->setting("Winner"), c.winner);
  }
}

TEST_F(ScenarioFrame, UnknownKeysAndValuesAreRefusedBeforeAnythingRuns) {
  const struct {
    std::string_view module;
    ScenarioSettings chosen;
    std::string error;
  } cases[] = {
      {Countdown::kModule, {{"Speed", "Fast"}},
       "scenario_99_countdown has no setting \"Speed\"; its settings: \"Length\", \"Winner\""},
      {Countdown::kModule, {{"length", "Short"}},
       "scenario_99_countdown has no setting \"length\"; its settings: \"Length\", \"Winner\""},
      {Countdown::kModule, {{"Length", "Forever"}},
       "setting \"Length\" has no value \"Forever\"; its values: \"Short\", \"Long\""},
      {Countdown::kModule, {{"Length", "short"}},
       "setting \"Length\" has no value \"short\"; its values: \"Short\", \"Long\""},
      {testing_scenarios::Broken::kModule, {{"Enemies", "Normal"}},
       "scenario_98_broken has no setting \"Enemies\"; it has no settings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    TestHost fresh({.storage_path = ":memory:"});
    try {
      startScenario(fresh, registry.get(c.module), c.chosen);
      ADD_FAILURE() << "no error";
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
    EXPECT_TRUE(fresh.log().lines().empty());
    EXPECT_TRUE(fresh.factions().empty());
  }
}

TEST_F(ScenarioFrame, ReadsOfSettingsAreCheckedAgainstTheHeader) {
  const Countdown& scenario = start({{"Length", "Long"}});
  const NamedValue seconds[] = {{"Short", 1}, {"Long", 3}};
  const NamedValue short_only[] = {{"Short", 1}};
  const NamedValue beyond_header[] = {{"Short", 1}, {"Long", 3}, {"Forever", 1e9}};
  EXPECT_EQ(scenario.setting("Length"), "Long");
  EXPECT_TRUE(scenario.settingIs("Length", "Long"));
  EXPECT_FALSE(scenario.settingIs("Length", "Short"));
  EXPECT_EQ(scenario.settingValue("Length", seconds), 3.0);
  EXPECT_EQ(scenario.settingValue("Length", short_only), std::nullopt);
  EXPECT_EQ(scenario.findSettingRow("Length", seconds), &seconds[1]);

  const struct {
    std::string_view read;
    std::function<void()> call;
    std::string error;
  } refused[] = {
      {"setting", [&] { scenario.setting("Speed"); },
       "the scenario reads setting \"Speed\", which its header does not declare"},
      {"settingIs, key", [&] { scenario.settingIs("length", "Long"); },
       "the scenario reads setting \"length\", which its header does not declare"},
      // "Forever" stands below the header: no value of the scenario's.
      {"settingIs, value", [&] { scenario.settingIs("Length", "Forever"); },
       "the scenario reads value \"Forever\" of setting \"Length\", which its header does not offer"},
      {"settingValue, row", [&] { scenario.settingValue("Length", beyond_header); },
       "the scenario reads value \"Forever\" of setting \"Length\", which its header does not offer"},
      {"settingValue, key", [&] { scenario.settingValue("Time", seconds); },
       "the scenario reads setting \"Time\", which its header does not declare"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.read);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
  }
}

TEST_F(ScenarioFrame, DefinitionsThenTopLevelThenInitThenUpdates) {
  Countdown& scenario = start({{"Length", "Long"}});
  ASSERT_GE(host.log().lines().size(), 2U);
  EXPECT_EQ(host.log().lines()[0], "top level; Radadir defined: yes");
  EXPECT_TRUE(host.log().lines()[1].starts_with("init Long Diver Uvud "));
  EXPECT_TRUE(scenario.queryScienceDatabase("Ships").has_value());
  EXPECT_EQ(scenario.updates, 0);

  host.tick(0.5);
  host.tick(0.0);  // paused: update runs, the countdown stands still
  EXPECT_EQ(scenario.updates, 2);
  EXPECT_DOUBLE_EQ(scenario.remaining, 2.5);
}

TEST_F(ScenarioFrame, VictoryReturnsToItsCaller) {
  Countdown& scenario = start();
  host.tick(0.5);
  EXPECT_FALSE(host.game().winner().has_value());
  host.tick(0.5);
  EXPECT_EQ(host.game().winner(), "Diver Uvud");
  // What the update did after calling victory still happened.
  ASSERT_EQ(host.game().globalMessages().size(), 1U);
  EXPECT_EQ(host.game().globalMessages()[0].text, "Game over");
  EXPECT_EQ(host.game().banner(), "The end");
  EXPECT_EQ(scenario.updates, 2);
}

TEST_F(ScenarioFrame, GmButtonGoesOnAfterVictory) {
  start({{"Winner", "Radadir"}});
  ASSERT_TRUE(host.pressGMFunction("Win"));
  EXPECT_EQ(host.game().winner(), "Radadir");
  EXPECT_TRUE(host.gm().buttons().empty());
  EXPECT_EQ(host.gm().messages(), std::vector<std::string>{"The GM ended the game.\nWell played."});
}

TEST_F(ScenarioFrame, TopLevelErrorIsLoggedAndNothingStarts) {
  EXPECT_EQ(startScenario(host, registry.get(testing_scenarios::Broken::kModule)), nullptr);
  EXPECT_TRUE(host.log().contains("ERROR: top level: no such module: utils"));
  host.tick(1.0);  // nothing left to update
}

int failing_init_updates = 0;

/// A scenario whose set-up fails half-way.
struct FailingInit : Scenario {
  using Scenario::Scenario;
  void init() override {
    CpuShip();
    throw ScriptError("unknown enemies setting: Bogus");
  }
  void update(double) override { ++failing_init_updates; }
};

TEST_F(ScenarioFrame, InitErrorIsLoggedAndTheScenarioIsNotUpdated) {
  ScenarioRegistry failing;
  failing.add("scenario_97_failing", "-- Name: Failing\n-- Description: Its init fails.\n-- Type: Development\n",
              [](Host& h) -> std::unique_ptr<Scenario> { return std::make_unique<FailingInit>(h); });
  EXPECT_EQ(startScenario(host, failing.get("scenario_97_failing")), nullptr);
  EXPECT_TRUE(host.log().contains("ERROR: init: unknown enemies setting: Bogus"));
  host.tick(1.0);
  EXPECT_EQ(failing_init_updates, 0);
}

TEST(ScenarioRegistry, ListsScenariosByModuleNameAndRefusesOthers) {
  const ScenarioRegistry registry = testing_scenarios::testScenarios();
  std::vector<std::string> listed;
  for (const ScenarioModule* module : registry.scenarios()) listed.push_back(module->module);
  EXPECT_EQ(listed, (std::vector<std::string>{"scenario_98_broken", "scenario_99_countdown"}));
  EXPECT_EQ(registry.get("scenario_99_countdown").info.name, "Countdown: a test");
  EXPECT_EQ(registry.get("scenario_99_countdown").header, Countdown::kHeader);

  for (const char* module : {"comms_test_utility", "scenario_00_basic", "Scenario_99_countdown"}) {
    try {
      registry.get(module);
      ADD_FAILURE() << module;
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.what(), "no scenario \"" + std::string(module) +
                              "\"; the scenarios: \"scenario_98_broken\", \"scenario_99_countdown\"");
    }
  }
}

TEST(ScenarioRegistry, BuiltinHeadersAreScenarios) {
  for (const ScenarioModule* module : builtinScenarios().scenarios()) {
    SCOPED_TRACE(module->module);
    EXPECT_FALSE(module->info.name.empty());
    EXPECT_FALSE(module->info.description.empty());
  }
}

}  // namespace
}  // namespace tarnholm
