// Every registered scenario plays a few minutes with a random crew and GM without a fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/builtin_modules.h"
#include "soak/crash_note.h"
#include "soak/soak_game.h"

namespace tarnholm::soak {
namespace {

std::vector<std::string> registeredModules() {
  std::vector<std::string> modules;
  for (const ScenarioModule* module : builtinScenarios().scenarios()) modules.push_back(module->module);
  return modules;
}

constexpr double kShortSoak = 180.0;  // seconds of game time per seed
constexpr std::uint64_t kSeeds = 2;

class ShortSoak : public testing::TestWithParam<std::string> {};

TEST_P(ShortSoak, PlaysWithoutAFault) {
  installCrashNote();
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const SoakResult result = playSoakGame({GetParam(), seed, kShortSoak, std::nullopt});
    EXPECT_FALSE(result.fault.has_value()) << result.fault->report();
    EXPECT_GT(result.actions, 0U);
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, ShortSoak, testing::ValuesIn(registeredModules()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace tarnholm::soak
