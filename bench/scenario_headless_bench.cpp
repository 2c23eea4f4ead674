// Every registered scenario played headless from its default settings, as the runner plays it: the
// first minute of game time after set-up with seed 1, reported as how many times faster than real
// time it runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/builtin_modules.h"
#include "game/game_session.h"
#include "scenarios/scenario.h"
#include "timing.h"

namespace tarnholm {
namespace {

constexpr double kGameSeconds = 60.0;

void playHeadless(benchmark::State& state, const std::string& module) {
  double seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<GameSession>(SessionOptions{.seed = 1});
    game->start(module);
    state.ResumeTiming();
    seconds += secondsOf([&] { game->run(kGameSeconds); });
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["x_real_time"] = static_cast<double>(state.iterations()) * kGameSeconds / seconds;
}

// One benchmark a scenario, named after its module, so that a new scenario has its figure at once.
[[maybe_unused]] const bool registered = [] {
  for (const ScenarioModule* scenario : builtinScenarios().scenarios()) {
    benchmark::RegisterBenchmark(("BM_Headless/" + scenario->module).c_str(), playHeadless, scenario->module)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace tarnholm
