#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/runner.h"
#include "host/host.h"
#include "game/builtin_modules.h"
#include "scenarios/scenario.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

struct ListedSetting {
  std::string key;
  std::vector<std::string> values;
  std::string default_value;
};

struct Listed {
  std::string module;
  std::string name;
  std::vector<std::string> types;
  std::vector<ListedSetting> settings;
};

const std::vector<Listed>& expectedScenarios() {
  static const std::vector<Listed> scenarios{
      {"scenario_00_basic",
       "Basic Battle",
       {"Basic"},
       {{"Enemies", {"Empty", "Easy", "Normal", "Hard", "Extreme"}, "Normal"},
        {"Time", {"Unlimited", "20min", "30min", "60min"}, "Unlimited"},
        {"PlayerShip", {"Atlantis", "Phobos M3P"}, "Atlantis"}}},
      {"scenario_02_surrounded", "Surrounded", {"Basic"}, {}},
      {"scenario_03_waves", "Verav", {"Basic"}, {{"Enemies", {"Easy", "Normal", "Hard"}, "Normal"}}},
      {"scenario_10_empty", "Empty space", {"Development"}, {}},
      {"scenario_20_training1", "Training: Cruiser", {"Basic"}, {}},
  };
  return scenarios;
}

TEST(BuiltinScenarios, HeadersDeclareTheirNamesTypesAndSettings) {
  for (const Listed& expected : expectedScenarios()) {
    SCOPED_TRACE(expected.module);
    const ScenarioInfo& info = builtinScenarios().get(expected.module).info;
    EXPECT_EQ(info.name, expected.name);
    EXPECT_EQ(info.types, expected.types);
    EXPECT_FALSE(info.description.empty());
    ASSERT_EQ(info.settings.size(), expected.settings.size());
    for (std::size_t i = 0; i < info.settings.size(); ++i) {
      const ScenarioSetting& setting = info.settings[i];
      EXPECT_EQ(setting.key, expected.settings[i].key);
      EXPECT_EQ(setting.default_value, expected.settings[i].default_value);
      std::vector<std::string> values;
      for (const auto& value : setting.values) values.push_back(value.name);
      EXPECT_EQ(values, expected.settings[i].values);
    }
  }
}

TEST(BuiltinScenarios, ListNamesEveryOneOfThem) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"list"};
  ASSERT_EQ(runCli(args, out, err), 0);
  for (const Listed& expected : expectedScenarios()) {
    EXPECT_NE(out.str().find(expected.module + ": " + expected.name + "\n  Type: " + expected.types[0] + "\n"),
              std::string::npos)
        << expected.module;
  }
}

TEST(BuiltinScenarios, EachRunsAMinuteWithoutErrors) {
  for (const ScenarioModule* module : builtinScenarios().scenarios()) {
    SCOPED_TRACE(module->module);
    TestHost host({.seed = 11, .storage_path = ":memory:"});
    ASSERT_NE(startScenario(host, *module), nullptr);
    for (int i = 0; i < 600; ++i) host.tick(0.1);
    for (const std::string& line : host.log().lines()) EXPECT_FALSE(line.starts_with("ERROR")) << line;
  }
}

}  // namespace
}  // namespace tarnholm
