#include "host/systems/combat.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <utility>

#include "data/th.h"
#include "host/components/all.h"
#include "host/systems/piloting.h"

namespace tarnholm {

namespace {

// The system a hit damages: the aimed one when the target has it, else the target's systems in
// turn (deterministic, and no draw from the scripts' generator). Empty when it has none.
std::string_view damagedSystem(Host& host, Entity target, std::string_view aimed) {
  if (!aimed.empty() && target.hasSystem(aimed)) return aimed;
  std::array<std::string_view, th::SYSTEMS.size()> present{};
  std::size_t count = 0;
  for (std::string_view name : th::SYSTEMS) {
    if (target.hasSystem(name)) present[count++] = name;
  }
  if (count == 0) return {};
  return present[host.simulation().system_hits++ % count];
}

}  // namespace

bool isHostile(Entity ship, Entity other) {
  return other != ship && other.has<Hull>() && other.has<Transform>() && ship.isEnemy(other);
}

bool mayFireAt(Entity ship, Entity target) {
  if (isHostile(ship, target)) return true;
  const auto* ai = ship.get<AiController>();
  const bool ordered = ai && ai->orders == AiOrder::Attack && ai->order_target == target;
  return ordered && target != ship && target.has<Hull>() && target.has<Transform>();
}

Entity nearestHostile(Host& host, Entity ship, Vec2 centre, double radius) {
  std::vector<Entity>& nearby = host.simulation().nearby;
  host.getObjectsInRadius(centre.x, centre.y, radius, nearby);
  Entity nearest;
  double nearest_distance = std::numeric_limits<double>::infinity();
  for (Entity other : nearby) {
    if (!isHostile(ship, other)) continue;
    const double d = distance(other.get<Transform>()->position, centre);
    if (d < nearest_distance) {
      nearest = other;
      nearest_distance = d;
    }
  }
  return nearest;
}

double beamReach(Entity ship) {
  double reach = 0.0;
  if (const auto* beams = ship.get<BeamWeapons>()) {
    for (const BeamMount& mount : beams->mounts) reach = std::max(reach, mount.range);
  }
  return reach;
}

double weaponReach(Entity ship) {
  const auto* tubes = ship.get<MissileTubes>();
  return std::max(beamReach(ship), tubes && !tubes->tubes.empty() ? kMissileRange : 0.0);
}

Entity weaponsTargetOf(Entity ship) {
  const auto* target = ship.get<WeaponsTarget>();
  return target ? target->entity : Entity();
}

void setWeaponsTarget(Entity ship, Entity target) {
  if (weaponsTargetOf(ship) != target) ship.getOrCreate<WeaponsTarget>()->entity = target;
}

void dealHit(Host& host, Entity target, double amount, DamageInfo info, std::string_view system_name) {
  const auto* hull = target.get<Hull>();
  const double before = hull ? hull->current : 0.0;
  host.applyDamageToEntity(target, amount, std::move(info));
  // Read again: the callbacks may have changed or removed the target.
  hull = target.get<Hull>();
  if (!host.game().perSystemDamage() || !hull) return;
  const double lost = before - hull->current;
  const double share = lost / std::max(hull->max, 1.0);
  if (!(share > 0.0)) return;
  const std::string_view system = damagedSystem(host, target, system_name);
  if (system.empty()) return;
  target.setSystemHealth(system, std::max(-1.0, target.getSystemHealth(system) - share));
}

}  // namespace tarnholm
