// Creating CPU ships as scenarios do (`CpuShip()`, a template, a position) in a game that already
// holds many: the cost per ship should not grow with their number.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "api/entity.h"
#include "api/environment.h"
#include "game/game_session.h"
#include "timing.h"

namespace tarnholm {
namespace {

constexpr double kHalfSpan = 1'000'000.0;

struct Game {
  GameSession session;
  Environment env{session.host()};
};

// Argument: ships created in one fresh game. Both sizes run the same number of games: the first
// game of a run finds no freed memory to take over and pays for fresh pages, so a size that ran
// more games would look cheaper per ship.
void BM_CreateCpuShips(benchmark::State& state) {
  double seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>();
    state.ResumeTiming();
    seconds += secondsOf([&] {
      for (std::int64_t i = 0; i < state.range(0); ++i) {
        const double x = game->env.random(-kHalfSpan, kHalfSpan);
        const double y = game->env.random(-kHalfSpan, kHalfSpan);
        game->env.CpuShip().setTemplate("Adder MK5").setPosition(x, y);
      }
    });
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["us_per_ship"] = seconds * 1e6 / static_cast<double>(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateCpuShips)->ArgName("ships")->Arg(10'000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnholm
