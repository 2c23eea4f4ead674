#include "libs/mission_kit/faction_fleet.h"

#include <string>

#include "api/environment.h"
#include "host/script_error.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/pooled_fleet.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr std::string_view kEmptyPool = "Empty Template pool: fix excludes or other criteria";

void standOnRing(Environment& env, const std::vector<Entity>& ships, Vec2 origin, const FleetRing& ring) {
  const double radius = ring.max ? env.random(ring.min, *ring.max) : ring.min;
  double angle = ring.angle ? *ring.angle : env.random(0, 360);
  const double step = 360.0 / static_cast<double>(ships.size());
  for (const Entity ship : ships) {
    const Vec2 at = origin + vectorFromAngle(angle, radius);
    ship.setPosition(at.x, at.y);
    if (ring.face_origin) ship.setRotation(angle + 180);
    angle += step;
  }
}

std::vector<std::string_view> fleetPool(const FactionFleetDef& def) {
  if (def.pool) return {def.pool->begin(), def.pool->end()};
  return getTemplatePool(def.rows, def.strength, def.pool_rule);
}

Entity makeFleetShip(CpuShipVariants& variants, FactionCallSigns& call_signs, const FactionFleetDef& def,
                     const FleetTemplate& row, Vec2 at) {
  const Entity ship = (variants.*row.create)(def.faction, row.name);
  ship.setCallSign(call_signs.generateCallSign(std::nullopt, def.faction));
  // Placed before it roams: a ship roams around where it stands when ordered.
  ship.setPosition(at.x, at.y).orderRoaming();
  ship.setCommsScript("");
  if (def.comms) ship.setCommsFunction(def.comms);
  return ship;
}

}  // namespace

std::vector<Entity> spawnFactionFleet(Environment& env, CpuShipVariants& variants, FactionCallSigns& call_signs,
                                      const FactionFleetDef& def) {
  std::size_t pool_size = 0;
  const auto pool = [&] {
    std::vector<std::string_view> names = fleetPool(def);
    pool_size = names.size();
    return names;
  };
  const auto make = [&](const FleetTemplate& row, Vec2 at, double) {
    const Entity ship = makeFleetShip(variants, call_signs, def, row, at);
    if (def.diagnostic) {
      env.print("Spawn Enemies selected template:", row.name, "pool size:", static_cast<int>(pool_size),
                "templates:", static_cast<int>(def.rows.size()), "faction:", def.faction);
    }
    return ship;
  };
  std::vector<Entity> ships = spawnPooledFleet(env, {.origin = def.origin,
                                                     .strength = def.strength,
                                                     .rows = def.rows,
                                                     .formation = def.formation,
                                                     .formation_roll = def.formation_roll,
                                                     .formation_threshold = def.formation_threshold,
                                                     .below_half = def.below_half,
                                                     .otherwise = def.otherwise,
                                                     .lap_step = def.lap_step,
                                                     .pool = pool,
                                                     .empty_pool_context = def.empty_pool_context,
                                                     .make = make});
  if (def.ring && !ships.empty()) standOnRing(env, ships, def.origin, *def.ring);
  if (def.pyramid && !ships.empty()) {
    const double angle = def.pyramid->angle ? *def.pyramid->angle : env.random(0, 360);
    standInPyramid(ships, def.pyramid->centre, angle, def.pyramid->radius);
  }
  return ships;
}

std::optional<Entity> spawnFactionShip(Environment& env, CpuShipVariants& variants, FactionCallSigns& call_signs,
                                       const FactionFleetDef& def) {
  const std::vector<std::string_view> pool = fleetPool(def);
  if (pool.empty()) {
    env.print(kEmptyPool);
    return std::nullopt;
  }
  const std::string_view name = pool[randomIndex(env, pool.size())];
  const FleetTemplate* row = findRow(def.rows, name);
  if (!row) throw ScriptError("Failed to find template: " + std::string(name));
  return makeFleetShip(variants, call_signs, def, *row, def.origin);
}

}  // namespace tarnholm
