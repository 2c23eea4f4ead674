// Radius queries over a large sparse world, made as scripts make them: the cost should follow the
// number of objects found, not the number in the world.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {
namespace {

constexpr double kHalfSpan = 5'000'000.0;

struct World {
  explicit World(std::int64_t count) {
    std::mt19937_64 draw(static_cast<std::uint64_t>(count));
    std::uniform_real_distribution<double> coordinate(-kHalfSpan, kHalfSpan);
    for (std::int64_t i = 0; i < count; ++i) {
      const EntityHandle e = host.createEntity();
      e.getOrCreate<Transform>();
      const double x = coordinate(draw);
      const double y = coordinate(draw);
      placeAt(e, {x, y});
    }
  }
  Host host{{.storage_path = ":memory:"}};
};

// One world per size, built once: building 100,000 objects costs more than the queries.
World& world(std::int64_t count) {
  static std::vector<std::pair<std::int64_t, std::unique_ptr<World>>> worlds;
  for (auto& [n, w] : worlds) {
    if (n == count) return *w;
  }
  worlds.emplace_back(count, std::make_unique<World>(count));
  return *worlds.back().second;
}

// Arguments: objects in the world, objects a query should find on average.
void BM_GetObjectsInRadius(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  const auto wanted = static_cast<double>(state.range(1));
  Environment env(world(count).host);
  const double density = static_cast<double>(count) / (4.0 * kHalfSpan * kHalfSpan);
  const double radius = std::sqrt(wanted / (std::numbers::pi * density));
  // Centres far enough from the edge that the whole circle lies inside the world.
  std::mt19937_64 draw(7);
  std::uniform_real_distribution<double> coordinate(-kHalfSpan + radius, kHalfSpan - radius);
  std::vector<Vec2> centres(256);
  for (Vec2& c : centres) c = {coordinate(draw), coordinate(draw)};

  std::size_t next = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    const Vec2 c = centres[next++ % centres.size()];
    const std::vector<Entity> objects = env.getObjectsInRadius(c.x, c.y, radius);
    found += objects.size();
    benchmark::DoNotOptimize(objects.data());
    benchmark::ClobberMemory();
  }
  state.counters["radius"] = radius;
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(static_cast<std::int64_t>(found));
}
BENCHMARK(BM_GetObjectsInRadius)->ArgNames({"world", "wanted"})->ArgsProduct({{10'000, 1'000'000}, {10, 1000}});

// The price the grid asks of motion: every object of the world takes a small step, as a tick of
// the simulation moves them. Argument: objects in the world.
void BM_SetPositionStep(benchmark::State& state) {
  Host& host = world(state.range(0)).host;
  const std::vector<Entity> objects = host.getAllObjects<Entity>();
  std::vector<Vec2> positions;
  for (const Entity& e : objects) positions.push_back(*e.getPosition());
  double step = 1.0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      positions[i].x += step;
      objects[i].setPosition(positions[i].x, positions[i].y);
    }
    step = -step * 1.5;  // swing wider each tick, so that objects cross cell edges now and then
    if (std::abs(step) > 2000.0) step = 1.0;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(objects.size()));
}
BENCHMARK(BM_SetPositionStep)->ArgNames({"world"})->Arg(10'000)->Arg(100'000);

}  // namespace
}  // namespace tarnholm
