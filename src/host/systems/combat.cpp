#include "host/systems/combat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "host/components/all.h"
#include "host/relations.h"
#include "host/ship_systems.h"
#include "host/systems/piloting.h"

namespace tarnholm {

namespace {

// A hit aimed at a system strikes it this many times harder than a stray hit strikes the system it
// happens to reach: a crew that aims its beams cripples a system with a quarter of the hull, and
// so can halt a ship without destroying it.
constexpr double kAimedHitFocus = 4.0;

struct SystemHit {
  ShipSystem* system = nullptr;
  double focus = 1.0;
};

// The system a hit damages: the aimed one when the target has it, else the target's systems in
// turn (deterministic, and no draw from the scripts' generator). No system when it has none.
SystemHit damagedSystem(Host& host, EntityHandle target, std::string_view aimed) {
  if (!aimed.empty()) {
    if (ShipSystem* system = findShipSystem(target, aimed).system) return {system, kAimedHitFocus};
  }
  std::array<ShipSystem*, kShipSystems.size()> present{};
  std::size_t count = 0;
  for (const ShipSystemKind& kind : kShipSystems) {
    if (ShipSystem* system = kind.find(target).system) present[count++] = system;
  }
  if (count == 0) return {};
  return {present[host.simulation().system_hits++ % count]};
}

// What weapons can hit: another world object with a hull. Its transform (null when it is none of
// that) and its faction component, read with one check that it is alive.
struct Hittable {
  const Transform* transform = nullptr;
  const Faction* faction = nullptr;
};

Hittable hittable(EntityHandle ship, EntityHandle other) {
  if (other == ship || !other.isValid()) return {};
  EntityStore& store = *other.store();
  const std::uint32_t index = other.id().index;
  const Transform* transform = store.find<Transform>(index);
  if (!transform || !store.find<Hull>(index)) return {};
  return {transform, store.find<Faction>(index)};
}

// The nearest hostile among the objects with a hull that a search hands over, in whatever order.
class NearestHostile {
 public:
  NearestHostile(EntityHandle ship, Vec2 centre) : ship_(ship), centre_(centre), relations_(ship) {}
  const FactionRelations& relations() const { return relations_; }
  EntityHandle found() const { return nearest_; }
  void consider(EntityHandle other, Vec2 position) {
    // The distance is worked out only for an enemy that may be nearer: most objects are plainly
    // farther than the nearest so far, or on no enemy side.
    if (plainlyFartherThan(position, centre_, nearest_distance_)) return;
    if (other == ship_ || !relations_.isEnemy(other)) return;
    const double d = distance(position, centre_);
    // Ties go to the first created, in whatever order the grid hands the objects over.
    if (d > nearest_distance_ || (d == nearest_distance_ && nearest_ < other)) return;
    nearest_ = other;
    nearest_distance_ = d;
  }

 private:
  EntityHandle ship_;
  Vec2 centre_;
  FactionRelations relations_;
  EntityHandle nearest_;
  double nearest_distance_ = std::numeric_limits<double>::infinity();
};

}  // namespace

const Transform* transformIfHostile(EntityHandle ship, EntityHandle other) {
  const Hittable hit = hittable(ship, other);
  return hit.transform && FactionRelations(ship).isEnemy(hit.faction) ? hit.transform : nullptr;
}

bool mayFireAt(EntityHandle ship, EntityHandle target) {
  const Hittable hit = hittable(ship, target);
  if (!hit.transform) return false;
  if (FactionRelations(ship).isEnemy(hit.faction)) return true;
  const auto* ai = ship.get<AiController>();
  return ai && ai->orders == AiOrder::Attack && ai->order_target == target;
}

EntityHandle nearestHostile(Host& host, EntityHandle ship, Vec2 centre, double radius) {
  NearestHostile nearest(ship, centre);
  // Only the objects of factions that may be enemies: a ship among many friends passes them by.
  const SpatialGrid::Marks enemies = host.enemyMarks(nearest.relations());
  if (enemies == 0) return {};
  host.forEachHullMarkedWithin(centre, radius, enemies,
                               [&](EntityHandle other, Vec2 position) { nearest.consider(other, position); });
  return nearest.found();
}

EntityHandle nearestHostileAnywhere(Host& host, EntityHandle ship, Vec2 centre, double radius) {
  constexpr double kWidening = 4.0;
  // A ship whose faction counts no enemy finds none, however wide it looks.
  if (host.enemyMarks(FactionRelations(ship)) == 0) return {};
  for (;; radius *= kWidening) {
    const EntityHandle found = nearestHostile(host, ship, centre, radius);
    // Once a circle holds every object, a wider one finds nothing more. Each circle walks the
    // objects that may be enemies only, so that a ship among many friends costs what its enemies do.
    if (found.isValid() || host.holdsEverythingWithin(centre, radius) || !std::isfinite(radius) || !(radius > 0.0)) {
      return found;
    }
  }
}

double beamReach(const BeamWeapons* beams) {
  double reach = 0.0;
  if (beams) {
    for (const BeamMount& mount : beams->mounts) reach = std::max(reach, mount.range);
  }
  return reach;
}

double weaponReach(double beam_reach, const MissileTubes* tubes) {
  return std::max(beam_reach, tubes && !tubes->tubes.empty() ? kMissileRange : 0.0);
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
  const SystemHit hit = damagedSystem(host, target, system_name);
  if (hit.system) hit.system->health = std::max(-1.0, hit.system->health - share * hit.focus);
}

}  // namespace tarnholm
