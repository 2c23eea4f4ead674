// Every registered scenario, read from the registered headers: listed, playable for a few minutes
// without errors, and the same world for the same seed in every build.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "cli/runner.h"
#include "game/builtin_modules.h"
#include "game/game_session.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {
namespace {

std::vector<std::string> registeredModules() {
  std::vector<std::string> modules;
  for (const ScenarioModule* module : builtinScenarios().scenarios()) modules.push_back(module->module);
  return modules;
}

std::string listing(std::string_view module = {}) {
  std::ostringstream out;
  std::ostringstream err;
  std::vector<std::string_view> args{"list"};
  if (!module.empty()) args.push_back(module);
  EXPECT_EQ(runCli(args, out, err), 0);
  return out.str();
}

class EveryScenario : public testing::TestWithParam<std::string> {
 protected:
  const ScenarioModule& module() const { return builtinScenarios().get(GetParam()); }
};

TEST_P(EveryScenario, IsListedWithItsHeader) {
  static const std::string all = listing();
  const ScenarioInfo& info = module().info;
  EXPECT_NE(all.find(GetParam() + ": " + info.name + " ("), std::string::npos) << all;
  const std::string listed = listing(GetParam());
  EXPECT_TRUE(listed.starts_with(GetParam() + ": " + info.name + "\n")) << listed;
  // A header of several types lists them on one line, in their order.
  std::string types;
  for (const std::string& type : info.types) types += (types.empty() ? "" : ", ") + type;
  if (!types.empty()) {
    EXPECT_NE(listed.find("  Type: " + types + "\n"), std::string::npos) << types;
  }
  for (const ScenarioSetting& setting : info.settings) {
    EXPECT_NE(listed.find("    " + setting.key + ": " + setting.description + "\n"), std::string::npos) << setting.key;
    EXPECT_NE(listed.find("      " + setting.default_value + " (default)"), std::string::npos) << setting.key;
  }
}

// Lines that mean the game lost something: an error caught at an entry point, or a name (a
// template, a faction, a model, a script) that nothing defines.
bool isFault(const std::string& line) {
  return line.starts_with("ERROR") || line.find("Failed to find") != std::string::npos;
}

TEST_P(EveryScenario, PlaysAMinuteWithoutFaults) {
  GameSession game({.seed = 11});
  startOrThrow(game, GetParam());
  game.run(60);
  for (const std::string& line : game.log()) EXPECT_FALSE(isFault(line)) << line;
}

// Each value of each setting in turn, the others at their defaults: every read of a setting the
// scenario makes, at its start or in its first seconds, is one that its header backs.
TEST_P(EveryScenario, ReadsOnlySettingsItsHeaderDeclares) {
  for (const ScenarioSetting& setting : module().info.settings) {
    for (const ScenarioSettingValue& value : setting.values) {
      SCOPED_TRACE(setting.key + " = " + value.name);
      GameSession game({.seed = 1});
      Scenario* started = game.start(GetParam(), {{setting.key, value.name}});
      std::string log;
      for (const std::string& line : game.log()) log += "\n  " + line;
      ASSERT_NE(started, nullptr) << log;
      game.run(2);
      for (const std::string& line : game.log()) EXPECT_FALSE(isFault(line)) << line;
    }
  }
}

// Each world object's type, call sign, whole-unit position and hull, in creation order.
std::uint64_t worldHash(GameSession& game) {
  std::uint64_t hash = 14695981039346656037ULL;
  const auto mix = [&hash](std::string_view text) {
    for (const char c : text) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ULL;
    }
    hash ^= 0xff;
    hash *= 1099511628211ULL;
  };
  for (const Entity object : game.host().getAllObjects<Entity>()) {
    const Vec2 at = object.getPosition().value_or(Vec2{});
    mix(object.getTypeName().value_or(""));
    mix(object.getCallSign());
    mix(std::to_string(std::llround(at.x)) + "," + std::to_string(std::llround(at.y)));
    mix(std::to_string(std::llround(object.getHull())));
  }
  return hash;
}

std::string hex(std::uint64_t value) {
  std::ostringstream out;
  out << std::hex << value;
  return out.str();
}

// "module seed hash" per line, the same for every build.
std::map<std::string, std::string> pinnedHashes() {
  std::map<std::string, std::string> pinned;
  std::ifstream file(std::filesystem::path(TARNHOLM_TESTS_DIR) / "scenarios/world_hashes.txt");
  std::string module, seed, hash;
  while (file >> module >> seed >> hash) pinned[module + " " + seed] = hash;
  return pinned;
}

constexpr double kHashedPlay = 180.0;  // seconds of game time before the world is hashed

TEST_P(EveryScenario, SameSeedGivesThePinnedWorld) {
  static const std::map<std::string, std::string> pinned = pinnedHashes();
  for (const std::uint64_t seed : {std::uint64_t{1}, std::uint64_t{2}}) {
    GameSession game({.seed = seed});
    startOrThrow(game, GetParam());
    game.run(kHashedPlay);
    const std::string key = GetParam() + " " + std::to_string(seed);
    const std::string actual = hex(worldHash(game));
    const auto it = pinned.find(key);
    if (it == pinned.end()) {
      ADD_FAILURE() << "no pinned world in world_hashes.txt; this build gives: " << key << " " << actual;
      continue;
    }
    EXPECT_EQ(actual, it->second) << "the world after " << kHashedPlay << " s differs; this build gives: " << key
                                  << " " << actual;
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScenario, testing::ValuesIn(registeredModules()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace tarnholm
