#include "libs/mission_kit/faction_fleet.h"

#include "api/environment.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/pooled_fleet.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

void standOnRing(Environment& env, const std::vector<Entity>& ships, Vec2 origin, const FleetRing& ring) {
  const double radius = ring.max ? env.random(ring.min, *ring.max) : ring.min;
  double angle = env.random(0, 360);
  const double step = 360.0 / static_cast<double>(ships.size());
  for (const Entity ship : ships) {
    const Vec2 at = origin + vectorFromAngle(angle, radius);
    ship.setPosition(at.x, at.y);
    angle += step;
  }
}

}  // namespace

std::vector<Entity> spawnFactionFleet(Environment& env, CpuShipVariants& variants, FactionCallSigns& call_signs,
                                      const FactionFleetDef& def) {
  std::size_t pool_size = 0;
  const auto pool = [&] {
    std::vector<std::string_view> names = getTemplatePool(def.rows, def.strength, def.pool_rule);
    pool_size = names.size();
    return names;
  };
  const auto make = [&](const FleetTemplate& row, Vec2 at, double) {
    const Entity ship = (variants.*row.create)(def.faction, row.name);
    ship.setCallSign(call_signs.generateCallSign(std::nullopt, def.faction));
    // Placed before it roams: a ship roams around where it stands when ordered.
    ship.setPosition(at.x, at.y).orderRoaming();
    ship.setCommsScript("");
    if (def.comms) ship.setCommsFunction(def.comms);
    if (def.diagnostic) {
      env.print("Spawn Enemies selected template:", row.name, "pool size:", static_cast<int>(pool_size),
                "templates:", static_cast<int>(def.rows.size()), "faction:", def.faction);
    }
    return ship;
  };
  std::vector<Entity> ships = spawnPooledFleet(env, {.origin = def.origin,
                                                     .strength = def.strength,
                                                     .rows = def.rows,
                                                     .formation_roll = def.formation_roll,
                                                     .formation_threshold = def.formation_threshold,
                                                     .below_half = def.below_half,
                                                     .otherwise = def.otherwise,
                                                     .lap_step = def.lap_step,
                                                     .pool = pool,
                                                     .empty_pool_context = def.empty_pool_context,
                                                     .make = make});
  if (def.ring && !ships.empty()) standOnRing(env, ships, def.origin, *def.ring);
  return ships;
}

}  // namespace tarnholm
