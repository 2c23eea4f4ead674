// Gravity wells: black holes pull and damage, and wear down a station where it stands; wormholes
// pull and send what reaches the centre on.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "host/components/all.h"
#include "host/context.h"
#include "host/host.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

// The pull at the centre; it falls with the square of closeness, so the edge can be escaped.
constexpr double kPullAtCentre = 1000.0;  // map units per second
// A black hole's damage at the centre, falling with the square of closeness as the pull does, so
// that what stays near the edge is worn down slowly and what is drawn in is destroyed.
constexpr double kDamageAtCentre = 100.0;  // hit points per second

void pull(Host& host, EntityHandle well, EntityHandle body, double delta) {
  // Read again for each body: an earlier callback may have moved, retargeted or removed the well.
  const auto* gravity = well.get<Gravity>();
  const auto* well_at = well.get<Transform>();
  const auto* body_at = body.get<Transform>();
  if (!gravity || !(gravity->range > 0.0) || !well_at || !body_at || body == well) return;
  const bool black_hole = gravity->damage;
  const auto* physics = body.get<Physics>();
  if (!physics) return;
  // A static body (a station, a planet) stays where it is; a black hole still wears its hull down.
  const bool moves = physics->type != PhysicsType::Static;
  if (!moves && !(black_hole && body.has<Hull>())) return;
  const double range = gravity->range;
  const Vec2 target = gravity->wormhole_target;
  const Vec2 centre = well_at->position();
  const Vec2 position = body_at->position();
  const double dx = centre.x - position.x;
  const double dy = centre.y - position.y;
  const double distance = std::hypot(dx, dy);
  if (distance > range) return;
  const double closeness = 1.0 - distance / range;
  const double step = moves ? std::min(distance, kPullAtCentre * closeness * closeness * delta) : 0.0;
  const bool reached_centre = moves && step >= distance;
  if (moves) {
    placeAt(body, reached_centre ? centre : Vec2{position.x + dx / distance * step, position.y + dy / distance * step});
  }

  if (black_hole) {
    const double drawn_in = 1.0 - (distance - step) / range;
    host.applyDamageToEntity(body, kDamageAtCentre * drawn_in * drawn_in * delta,
                             DamageInfo{.type = "kinetic", .position = centre, .instigator = well});
    return;
  }
  // {0, 0} is no destination: what reaches the centre stays there.
  if (!reached_centre || target == Vec2{}) return;
  // Read again: the damage above ran callbacks. Copied: the callback may replace itself.
  const auto* after = well.get<Gravity>();
  const EntityPairCallback on_teleportation = after ? after->on_teleportation : nullptr;
  placeAt(body, target);
  if (on_teleportation) runCallback(host, "on_teleportation", [&] { on_teleportation(well, body); });
}

// What lies within a well's range, in creation order; kept by the host so that the search
// reuses its memory on every tick.
struct WithinWell {
  std::vector<EntityHandle> bodies;
};

}  // namespace

void applyGravity(Host& host, double delta) {
  std::vector<EntityHandle>& bodies = host.context().get<WithinWell>().bodies;
  for (auto [well, gravity] : host.each<Gravity>()) {
    const auto* transform = well.get<Transform>();
    if (!transform || !(gravity.range > 0.0)) continue;
    const Vec2 centre = transform->position();
    host.getObjectsInRadius(centre.x, centre.y, gravity.range, bodies);
    for (EntityHandle body : bodies) pull(host, well, body, delta);
  }
}

}  // namespace tarnholm
