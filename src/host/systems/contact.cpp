#include "host/systems/contact.h"

#include <algorithm>
#include <cmath>

#include "host/components/all.h"

namespace tarnholm {

WidestBody& widestBodyOf(Simulation& simulation, std::uint32_t kind) {
  auto& known = simulation.widest_bodies;
  for (WidestBody& widest : known) {
    if (widest.kind == kind) return widest;
  }
  // Writes that no store has made yet, so that the first search walks the bodies.
  constexpr std::uint64_t kNever = ~std::uint64_t{0};
  return known.emplace_back(WidestBody{kind, kNever, kNever, 0.0});
}

void listTouchSearchers(EntityStore& store, TouchSearches& searches, std::uint32_t toucher,
                        const std::array<std::uint64_t, 3>& changes) {
  std::vector<TouchSearcher>& listed = searches.spare;
  listed.clear();
  // Both lists are in creation order, which is the order of sequences.
  auto before = searches.searchers.begin();
  const auto end = searches.searchers.end();
  for (const std::uint32_t index : store.withComponent(toucher)) {
    const auto* physics = store.find<Physics>(index);
    const auto* transform = store.find<Transform>(index);
    if (!physics || !transform) continue;
    const std::uint64_t seq = store.sequence(index);
    while (before != end && before->seq < seq) ++before;
    TouchSearcher& searcher = listed.emplace_back(before != end && before->seq == seq ? *before : TouchSearcher{});
    searcher.index = index;
    searcher.seq = seq;
    searcher.physics = physics;
    searcher.transform = transform;
  }
  std::swap(searches.searchers, listed);
  searches.changes = changes;
}

bool isShip(EntityHandle entity) { return entity.has<ImpulseEngine>(); }

bool touches(const Physics& a, Vec2 at_a, const Physics& b, Vec2 at_b) {
  if (a.type == PhysicsType::Sensor && b.type == PhysicsType::Sensor) return false;
  const double dx = at_b.x - at_a.x;
  const double dy = at_b.y - at_a.y;
  const double reach = bodyRadius(a) + bodyRadius(b);
  // Most bodies a search finds are clearly apart: the sum of squares tells, with a margin far
  // above its rounding, without the exact distance.
  constexpr double kClearlyApart = 1.0 + 1e-9;
  if (dx * dx + dy * dy > reach * reach * kClearlyApart) return false;
  return std::hypot(dx, dy) <= reach;
}

std::vector<EntityHandle> touchingBodies(Host& host, EntityHandle entity, double reach) {
  std::vector<EntityHandle> out;
  const auto* physics = entity.get<Physics>();
  const auto* transform = entity.get<Transform>();
  if (!physics || !transform) return out;
  const Vec2 at = transform->position();
  // Gathered in no order and then sorted, so that only the few that touch are put in order.
  host.forEachObjectWithin(at, bodyRadius(*physics) + reach, [&](EntityHandle other, Vec2 other_at) {
    const auto* other_physics = other.get<Physics>();
    if (other != entity && other_physics && touches(*physics, at, *other_physics, other_at)) out.push_back(other);
  });
  std::ranges::sort(out);
  return out;
}

void blast(Host& host, EntityHandle source, Vec2 centre, double at_centre, double at_edge, double range, EntityHandle instigator) {
  if (!(range > 0.0)) return;
  for (EntityHandle target : host.getObjectsInRadius(centre.x, centre.y, range)) {
    // Earlier damage in this blast may have destroyed it (and run its callbacks).
    const auto* transform = target.get<Transform>();
    if (target == source || !transform) continue;
    const Vec2 p = transform->position();
    const double share = std::hypot(p.x - centre.x, p.y - centre.y) / range;
    const double amount = at_centre + (at_edge - at_centre) * share;
    host.applyDamageToEntity(target, amount,
                             DamageInfo{.type = "kinetic", .position = centre, .instigator = instigator});
  }
}

}  // namespace tarnholm
