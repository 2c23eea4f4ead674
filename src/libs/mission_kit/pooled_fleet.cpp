#include "libs/mission_kit/pooled_fleet.h"

#include <string>

#include "api/environment.h"
#include "host/script_error.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/row_lookup.h"

namespace tarnholm {

namespace {

constexpr std::string_view kEmptyPool = "Empty Template pool: fix excludes or other criteria";

}  // namespace

std::vector<Entity> spawnPooledFleet(Environment& env, const PooledFleetDef& def) {
  std::span<const FormationSlot> slots;
  const auto drawFormation = [&] {
    if (def.formation) {
      slots = *def.formation;
      return;
    }
    const double roll = drawIn(env, def.formation_roll);
    slots = roll < def.formation_threshold ? def.below_half : def.otherwise;
  };
  if (def.formation_first) drawFormation();
  const double spacing = drawIn(env, def.spacing);
  if (!def.formation_first) drawFormation();
  std::vector<Entity> ships;
  std::vector<std::string_view> pool;
  if (!def.pool_for_remaining) {
    pool = def.pool();
    if (pool.empty()) {
      env.addGMMessage(def.empty_pool_context ? env._(*def.empty_pool_context, kEmptyPool) : std::string(kEmptyPool));
      return ships;
    }
  }
  double remaining = def.strength;
  while (remaining > 0) {
    if (def.pool_for_remaining) {
      pool = def.pool_for_remaining(remaining);
      if (pool.empty()) break;
    }
    const std::string_view name = pool[randomIndex(env, pool.size())];
    const FleetTemplate* row = findRow(def.rows, name);
    if (!row) throw ScriptError("Failed to find template: " + std::string(name));
    const Vec2 at = def.origin + formationOffset(slots, ships.size(), spacing, def.lap_step);
    ships.push_back(def.make(*row, at, remaining));
    remaining -= row->strength;
  }
  return ships;
}

}  // namespace tarnholm
