// One simulation tick of a large world of CPU ships under orders: a third roam, a third fly to
// points, a third attack a ship of the other side. The world grows with the fleet, so that the
// density stays the same and the cost per ship should too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "data/faction_info.h"
#include "game/game_session.h"
#include "timing.h"

namespace tarnholm {
namespace {

// A square of 1,000,000 on a side for 1,000 ships: about three within a roaming ship's sensors.
constexpr double kAreaPerShip = 1e9;

struct Fleet {
  explicit Fleet(std::int64_t count) : half_span(std::sqrt(static_cast<double>(count) * kAreaPerShip) / 2.0) {
    loadFactionDefinitions(env);
    const char* const templates[] = {"Adder MK5", "Phobos T3", "MT52 Hornet", "Jump Carrier"};
    std::vector<Entity> ships;
    for (std::int64_t i = 0; i < count; ++i) {
      const Entity ship = env.CpuShip().setTemplate(templates[i % 4]);
      const Vec2 at = somewhere();
      ship.setPosition(at.x, at.y);
      if (i % 2 == 1) ship.setFaction("Diver Uvud");
      ships.push_back(ship);
    }
    for (std::size_t i = 0; i < ships.size(); ++i) {
      const Entity ship = ships[i];
      switch (i % 3) {
        case 0:
          ship.orderRoaming();
          break;
        case 1: {
          const Vec2 to = somewhere();
          ship.orderFlyTowards(to.x, to.y);
          break;
        }
        default:
          ship.orderAttack(ships[(i + 1) % ships.size()]);  // the next ship is of the other side
          break;
      }
    }
  }
  // The two draws in sequence, so that every compiler builds the same world.
  Vec2 somewhere() {
    const double x = env.random(-half_span, half_span);
    return {x, env.random(-half_span, half_span)};
  }

  double half_span;
  GameSession game;
  Environment env{game.host()};
};

void BM_SimulationTick(benchmark::State& state) {
  Fleet fleet(state.range(0));
  double seconds = 0.0;
  for (auto _ : state) seconds += secondsOf([&] { fleet.game.step(); });
  state.counters["ns_per_ship"] = seconds * 1e9 / static_cast<double>(state.iterations() * state.range(0));
}
// As many ticks for either fleet, so that both are compared at the same age.
BENCHMARK(BM_SimulationTick)
    ->ArgName("ships")
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnholm
