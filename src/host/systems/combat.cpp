#include "host/systems/combat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "host/components/all.h"
#include "host/relations.h"
#include "host/ship_systems.h"
#include "host/systems/piloting.h"

namespace tarnholm {

namespace {

// The system a hit damages: the aimed one when the target has it, else the target's systems in
// turn (deterministic, and no draw from the scripts' generator). Empty when it has none.
ShipSystem* damagedSystem(Host& host, EntityHandle target, std::string_view aimed) {
  if (!aimed.empty()) {
    if (ShipSystem* system = findShipSystem(target, aimed)) return system;
  }
  std::array<ShipSystem*, kShipSystems.size()> present{};
  std::size_t count = 0;
  for (const ShipSystemKind& kind : kShipSystems) {
    if (ShipSystem* system = kind.find(target)) present[count++] = system;
  }
  if (count == 0) return nullptr;
  return present[host.simulation().system_hits++ % count];
}

// The nearest hostile within `radius`, as `nearestHostile`; `seen` counts the objects with a hull
// that the circle holds, of any side.
EntityHandle nearestHostileCounting(Host& host, EntityHandle ship, Vec2 centre, double radius, std::size_t& seen) {
  EntityHandle nearest;
  double nearest_distance = std::numeric_limits<double>::infinity();
  seen = 0;
  const FactionRelations relations(ship);
  host.forEachHullWithin(centre, radius, [&](EntityHandle other, Vec2 position) {
    ++seen;
    const double d = distance(position, centre);
    // Ties go to the first created, in whatever order the grid hands the objects over. What the
    // grid hands over is a world object with a hull: hostile when it is another and an enemy.
    if (d > nearest_distance || (d == nearest_distance && nearest < other)) return;
    if (other == ship || !relations.isEnemy(other)) return;
    nearest = other;
    nearest_distance = d;
  });
  return nearest;
}

}  // namespace

bool isHostile(EntityHandle ship, EntityHandle other) {
  return other != ship && other.has<Hull>() && other.has<Transform>() && isEnemy(ship, other);
}

bool mayFireAt(EntityHandle ship, EntityHandle target) {
  if (isHostile(ship, target)) return true;
  const auto* ai = ship.get<AiController>();
  const bool ordered = ai && ai->orders == AiOrder::Attack && ai->order_target == target;
  return ordered && target != ship && target.has<Hull>() && target.has<Transform>();
}

EntityHandle nearestHostile(Host& host, EntityHandle ship, Vec2 centre, double radius) {
  std::size_t seen = 0;
  return nearestHostileCounting(host, ship, centre, radius, seen);
}

EntityHandle nearestHostileAnywhere(Host& host, EntityHandle ship, Vec2 centre, double radius) {
  constexpr double kWidening = 4.0;
  const std::size_t everything = host.hullCount();
  for (;; radius *= kWidening) {
    std::size_t seen = 0;
    const EntityHandle found = nearestHostileCounting(host, ship, centre, radius, seen);
    // Once a circle holds every object with a hull, a wider one finds nothing more.
    if (found.isValid() || seen == everything || !std::isfinite(radius) || !(radius > 0.0)) return found;
  }
}

double beamReach(EntityHandle ship) {
  double reach = 0.0;
  if (const auto* beams = ship.get<BeamWeapons>()) {
    for (const BeamMount& mount : beams->mounts) reach = std::max(reach, mount.range);
  }
  return reach;
}

double weaponReach(EntityHandle ship) {
  const auto* tubes = ship.get<MissileTubes>();
  return std::max(beamReach(ship), tubes && !tubes->tubes.empty() ? kMissileRange : 0.0);
}

EntityHandle weaponsTargetOf(EntityHandle ship) {
  const auto* target = ship.get<WeaponsTarget>();
  return target ? target->entity : EntityHandle();
}

void setWeaponsTarget(EntityHandle ship, EntityHandle target) {
  if (weaponsTargetOf(ship) != target) ship.getOrCreate<WeaponsTarget>()->entity = target;
}

void dealHit(Host& host, EntityHandle target, double amount, DamageInfo info, std::string_view system_name) {
  const auto* hull = target.get<Hull>();
  const double before = hull ? hull->current : 0.0;
  host.applyDamageToEntity(target, amount, std::move(info));
  // Read again: the callbacks may have changed or removed the target.
  hull = target.get<Hull>();
  if (!host.game().perSystemDamage() || !hull) return;
  const double lost = before - hull->current;
  const double share = lost / std::max(hull->max, 1.0);
  if (!(share > 0.0)) return;
  if (ShipSystem* system = damagedSystem(host, target, system_name)) system->health = std::max(-1.0, system->health - share);
}

}  // namespace tarnholm
