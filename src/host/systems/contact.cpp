#include "host/systems/contact.h"

#include <cmath>

#include "host/components/all.h"

namespace tarnholm {

double bodyRadius(const Physics& physics) {
  const PhysicsSize& size = physics.size;
  return size.box ? std::hypot(size.box->x, size.box->y) * 0.5 : size.radius;
}

bool isShip(Entity entity) { return entity.has<ImpulseEngine>(); }

std::vector<Entity> touchingBodies(Host& host, Entity entity, double reach) {
  std::vector<Entity> out;
  const auto* physics = entity.get<Physics>();
  const auto* transform = entity.get<Transform>();
  if (!physics || !transform) return out;
  const double radius = bodyRadius(*physics);
  const Vec2 at = transform->position;
  const bool sensor = physics->type == PhysicsType::Sensor;
  for (Entity other : host.getObjectsInRadius(at.x, at.y, radius + reach)) {
    const auto* other_physics = other.get<Physics>();
    if (other == entity || !other_physics) continue;
    if (sensor && other_physics->type == PhysicsType::Sensor) continue;
    const Vec2 p = other.get<Transform>()->position;
    if (std::hypot(p.x - at.x, p.y - at.y) <= radius + bodyRadius(*other_physics)) out.push_back(other);
  }
  return out;
}

void blast(Host& host, Entity source, Vec2 centre, double at_centre, double at_edge, double range, Entity instigator) {
  if (!(range > 0.0)) return;
  for (Entity target : host.getObjectsInRadius(centre.x, centre.y, range)) {
    // Earlier damage in this blast may have destroyed it (and run its callbacks).
    if (target == source || !target.isValid()) continue;
    const Vec2 p = target.get<Transform>()->position;
    const double share = std::hypot(p.x - centre.x, p.y - centre.y) / range;
    const double amount = at_centre + (at_edge - at_centre) * share;
    host.applyDamageToEntity(target, amount,
                             DamageInfo{.type = "kinetic", .position = centre, .instigator = instigator});
  }
}

}  // namespace tarnholm
