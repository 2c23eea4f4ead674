// Scenarios played headless from their default settings, as the runner plays them: the first
// minute of game time after set-up, reported as how many times faster than real time it runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "game/game_session.h"
#include "timing.h"

namespace tarnholm {
namespace {

constexpr double kGameSeconds = 60.0;

void playHeadless(benchmark::State& state, std::string_view module) {
  double seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<GameSession>(SessionOptions{.seed = 7});
    game->start(module);
    state.ResumeTiming();
    seconds += secondsOf([&] { game->run(kGameSeconds); });
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["x_real_time"] = static_cast<double>(state.iterations()) * kGameSeconds / seconds;
}

void BM_Surrounded(benchmark::State& state) { playHeadless(state, "scenario_02_surrounded"); }
BENCHMARK(BM_Surrounded)->Unit(benchmark::kMillisecond);

void BM_BasicBattle(benchmark::State& state) { playHeadless(state, "scenario_00_basic"); }
BENCHMARK(BM_BasicBattle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnholm
