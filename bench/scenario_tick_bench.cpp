// A scenario tick in which every enemy ship looks at the objects within 5000 of it and orders an
// attack on the first enemy player ship it finds, written three ways in one binary: as scenario
// code through the object interface, and as two flat loops over the same components of the store,
// one asking the grid for the objects in creation order as the scenario does, one walking the
// grid in no order. The unordered flat loop is the floor: the same arithmetic with nothing in
// between. Each benchmark times the three in turn, so that all see the same load on the machine,
// and reports the scenario code's ratio to either loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "data/faction_info.h"
#include "game/game_session.h"
#include "host/components/all.h"
#include "host/relations.h"
#include "libs/utils.h"
#include "timing.h"

namespace tarnholm {
namespace {

constexpr double kLookAround = 5000.0;
// Ten objects within kLookAround of a ship, on average: a crowded battle.
constexpr double kAreaPerObject = std::numbers::pi * kLookAround * kLookAround / 10.0;
constexpr std::int64_t kEnemiesPerPlayer = 50;

// Enemy CPU ships (Radadir) and a few player ships of the crews (Diver Uvud) that cannot be
// destroyed, so that every tick finds the same battle.
struct Battle {
  explicit Battle(std::int64_t enemy_count) {
    loadFactionDefinitions(env);
    const std::int64_t player_count = enemy_count / kEnemiesPerPlayer;
    half_span = std::sqrt(static_cast<double>(enemy_count + player_count) * kAreaPerObject) / 2.0;
    const char* const templates[] = {"Adder MK5", "Phobos T3", "MT52 Hornet"};
    for (std::int64_t i = 0; i < enemy_count; ++i) {
      const Vec2 at = somewhere();
      enemies.push_back(env.CpuShip().setTemplate(templates[i % 3]).setPosition(at.x, at.y));
    }
    for (std::int64_t i = 0; i < player_count; ++i) {
      const Vec2 at = somewhere();
      env.PlayerSpaceship().setTemplate("Atlantis").setPosition(at.x, at.y).setCanBeDestroyed(false);
    }
    enemy_handles.assign(enemies.begin(), enemies.end());
  }
  // The two draws in sequence, so that every compiler builds the same world.
  Vec2 somewhere() {
    const double x = env.random(-half_span, half_span);
    return {x, env.random(-half_span, half_span)};
  }

  GameSession game{{.seed = 5}};
  Environment env{game.host()};
  double half_span = 0.0;
  std::vector<Entity> enemies;
  std::vector<EntityHandle> enemy_handles;
  std::vector<EntityHandle> nearby;  // the flat loop's query buffer
};

// ---- the tick as scenario code ------------------------------------------------------------------

void orderAttacksAsScenario(Battle& battle) {
  for (const Entity& ship : battle.enemies) {
    const auto at = ship.getPosition();
    if (!at) continue;
    for (const Entity& other : battle.env.getObjectsInRadius(at->x, at->y, kLookAround)) {
      if (isObjectType(other, "PlayerSpaceship") && ship.isEnemy(other)) {
        ship.orderAttack(other);
        break;
      }
    }
  }
}

// ---- the tick as a flat loop --------------------------------------------------------------------

// Orders each enemy ship to attack what `find(ship, position)` gives, if anything.
template <class Find>
void orderAttacksFlat(Battle& battle, Find&& find) {
  EntityStore& store = battle.game.host().store();
  for (const EntityHandle ship : battle.enemy_handles) {
    const auto* transform = store.find<Transform>(ship.id().index);
    if (!transform) continue;
    const EntityHandle enemy = find(ship, transform->position());
    if (!enemy.isValid()) continue;
    auto& ai = *store.find<AiController>(ship.id().index);
    ai.orders = AiOrder::Attack;
    ai.order_target = enemy;
  }
}

bool isEnemyPlayer(EntityStore& store, EntityHandle ship, EntityHandle other) {
  return store.find<PlayerControl>(other.id().index) && isEnemy(ship, other);
}

// The first enemy player ship in creation order, as the scenario code finds it.
void orderAttacksFlatOrdered(Battle& battle) {
  Host& host = battle.game.host();
  orderAttacksFlat(battle, [&](EntityHandle ship, Vec2 at) {
    host.getObjectsInRadius(at.x, at.y, kLookAround, battle.nearby);
    for (const EntityHandle other : battle.nearby) {
      if (isEnemyPlayer(host.store(), ship, other)) return other;
    }
    return EntityHandle();
  });
}

// The first enemy player ship that a walk over the grid in no particular order meets.
void orderAttacksFlatUnordered(Battle& battle) {
  Host& host = battle.game.host();
  orderAttacksFlat(battle, [&](EntityHandle ship, Vec2 at) {
    EntityHandle enemy;
    host.forEachObjectWithin(at, kLookAround, [&](EntityHandle other, Vec2) {
      if (!enemy.isValid() && isEnemyPlayer(host.store(), ship, other)) enemy = other;
    });
    return enemy;
  });
}

// The flat loops' share of the simulation: every enemy turns towards its target (its roaming
// point without one) and flies there at a fixed speed, stopping short of it.
void moveFlat(Battle& battle, double delta) {
  constexpr double kSpeed = 100.0;
  constexpr double kStandOff = 1000.0;
  EntityStore& store = battle.game.host().store();
  for (const EntityHandle ship : battle.enemy_handles) {
    auto* transform = store.find<Transform>(ship.id().index);
    const auto* ai = store.find<AiController>(ship.id().index);
    if (!transform || !ai) continue;
    Vec2 goal = ai->order_target_location;
    if (const auto* target = ai->order_target.get<Transform>(); target && ai->orders == AiOrder::Attack) {
      goal = target->position();
    }
    const Vec2 at = transform->position();
    const double dx = goal.x - at.x;
    const double dy = goal.y - at.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d <= kStandOff) continue;
    transform->rotation = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    const double step = std::min(kSpeed * delta, d - kStandOff) / d;
    store.setPosition<Transform>(ship.id().index, {at.x + dx * step, at.y + dy * step});
  }
}

// ---- timing -------------------------------------------------------------------------------------

// Runs the three versions once per iteration and reports the mean of each and the scenario code's
// ratio to either flat loop.
template <class A, class B, class C>
void compare(benchmark::State& state, A&& scenario_code, B&& flat_ordered, C&& flat_unordered) {
  double scenario_seconds = 0.0;
  double ordered_seconds = 0.0;
  double unordered_seconds = 0.0;
  for (auto _ : state) {
    scenario_seconds += secondsOf(scenario_code);
    ordered_seconds += secondsOf(flat_ordered);
    unordered_seconds += secondsOf(flat_unordered);
  }
  const auto per_tick = [&](double seconds) { return seconds * 1e6 / static_cast<double>(state.iterations()); };
  state.counters["object_interface_us"] = per_tick(scenario_seconds);
  state.counters["flat_ordered_us"] = per_tick(ordered_seconds);
  state.counters["flat_unordered_us"] = per_tick(unordered_seconds);
  state.counters["ratio_ordered"] = scenario_seconds / ordered_seconds;
  state.counters["ratio_unordered"] = scenario_seconds / unordered_seconds;
}

// The scenario's own code, on a world that stands still: the versions give the same orders, but
// for a ship with two enemies in reach, which the unordered loop may take in either order.
void BM_ScenarioCode(benchmark::State& state) {
  Battle battle(state.range(0));
  compare(
      state, [&] { orderAttacksAsScenario(battle); }, [&] { orderAttacksFlatOrdered(battle); },
      [&] { orderAttacksFlatUnordered(battle); });
}
BENCHMARK(BM_ScenarioCode)->ArgName("enemies")->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The whole tick: the scenario code and then the host's simulation, against either flat loop and
// its flat motion, each on a battle of its own built alike. A fixed number of ticks, so that
// the battles are the same age when they are compared.
void BM_WholeTick(benchmark::State& state) {
  Battle hosted(state.range(0));
  Battle ordered(state.range(0));
  Battle unordered(state.range(0));
  compare(
      state,
      [&] {
        orderAttacksAsScenario(hosted);
        hosted.game.step();
      },
      [&] {
        orderAttacksFlatOrdered(ordered);
        moveFlat(ordered, GameSession::kStep);
      },
      [&] {
        orderAttacksFlatUnordered(unordered);
        moveFlat(unordered, GameSession::kStep);
      });
}
BENCHMARK(BM_WholeTick)->ArgName("enemies")->Arg(200)->Arg(1000)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnholm
