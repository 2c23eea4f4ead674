// One simulation tick of a large world with 1,000 CPU ships under orders: a third roam, a third
// fly to points, a third attack a ship of the other side.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "data/faction_info.h"
#include "game/game_session.h"

namespace tarnholm {
namespace {

constexpr double kHalfSpan = 500'000.0;

struct Fleet {
  explicit Fleet(std::int64_t count) {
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
    const double x = env.random(-kHalfSpan, kHalfSpan);
    return {x, env.random(-kHalfSpan, kHalfSpan)};
  }

  GameSession game;
  Environment env{game.host()};
};

void BM_SimulationTick(benchmark::State& state) {
  Fleet fleet(state.range(0));
  for (auto _ : state) fleet.game.step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimulationTick)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnholm
