// tarnholm_soak: plays every scenario (or those named) for a span of game time per seed, with a
// random crew and GM, and reports each fault with the command line that replays it.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/builtin_modules.h"
#include "soak/crash_note.h"
#include "soak/soak_game.h"

namespace {

using tarnholm::soak::SoakPlan;
using tarnholm::soak::SoakResult;

struct Totals {
  std::size_t games = 0;
  double game_seconds = 0.0;
  std::size_t actions = 0;
  std::size_t failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays scenarios with a random crew and GM and reports what breaks."};
  std::vector<std::string> scenarios;
  std::uint64_t first_seed = 1;
  std::uint64_t seeds = 1;
  double game_seconds = 600.0;
  std::size_t until = 0;
  bool list = false;
  app.add_option("--scenario", scenarios, "A scenario module to play (repeatable); every scenario when none");
  app.add_option("--seed", first_seed, "The first seed")->capture_default_str();
  app.add_option("--seeds", seeds, "How many seeds, from the first on")->capture_default_str()->check(CLI::PositiveNumber);
  app.add_option("--seconds", game_seconds, "Game seconds per game")->capture_default_str()->check(CLI::PositiveNumber);
  const CLI::Option* until_option = app.add_option(
      "--until-action", until, "Replay: play one game until this many actions are taken, whatever --seconds says");
  app.add_flag("--list", list, "List the scenario modules and stop");
  CLI11_PARSE(app, argc, argv);
  const std::optional<std::size_t> until_action =
      until_option->count() > 0 ? std::optional<std::size_t>(until) : std::nullopt;

  const auto& registry = tarnholm::builtinScenarios();
  if (scenarios.empty()) {
    for (const auto* module : registry.scenarios()) scenarios.push_back(module->module);
  }
  if (list) {
    for (const std::string& scenario : scenarios) std::cout << scenario << '\n';
    return 0;
  }
  if (until_action && (scenarios.size() != 1 || seeds != 1)) {
    std::cerr << "--until-action replays one game: give one --scenario and one --seed\n";
    return 2;
  }

  tarnholm::soak::installCrashNote();
  Totals totals;
  for (const std::string& scenario : scenarios) {
    for (std::uint64_t seed = first_seed; seed < first_seed + seeds; ++seed) {
      SoakResult result;
      try {
        result = tarnholm::soak::playSoakGame({scenario, seed, game_seconds, until_action}, registry);
      } catch (const tarnholm::ScenarioError& e) {
        std::cerr << e.what() << '\n';
        return 2;
      }
      ++totals.games;
      totals.game_seconds += result.game_seconds;
      totals.actions += result.actions;
      if (result.fault) {
        ++totals.failures;
        std::cout << result.fault->report() << std::endl;
      } else {
        std::cout << "soak: " << scenario << " seed " << seed << ": " << result.game_seconds << " s, "
                  << result.actions << " actions, no fault" << std::endl;
      }
    }
  }
  std::cout << "soak: " << totals.games << " games, " << totals.game_seconds / 3600.0 << " game hours, "
            << totals.actions << " actions, " << totals.failures << " failures" << std::endl;
  return totals.failures == 0 ? 0 : 1;
}
