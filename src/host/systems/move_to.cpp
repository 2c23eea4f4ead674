// Straight flight to a point at a fixed speed, ignoring collisions (scan probes).
#include <algorithm>
#include <cmath>

#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

void flyToTargets(Host& host, double delta) {
  for (const auto flight : host.each<MoveTo>()) {
    const EntityHandle entity = flight.entity;  // not a structured binding: the lambda below captures it
    const MoveTo& move = flight.component;
    const auto* transform = entity.get<Transform>();
    if (!transform) continue;
    const Vec2 position = transform->position();
    const Vec2 target = move.target;
    const double dx = target.x - position.x;
    const double dy = target.y - position.y;
    const double distance = std::hypot(dx, dy);
    const double step = std::max(0.0, move.speed * delta);
    if (distance > step) {
      placeAt(entity, {position.x + dx / distance * step, position.y + dy / distance * step});
      continue;
    }
    const ArrivalCallback on_arrival = move.on_arrival;  // copied: the callback may replace it
    placeAt(entity, target);
    if (on_arrival) runCallback(host, "on_arrival", [&] { on_arrival(entity, target.x, target.y); });
    // A callback that sent the entity on to another point keeps that flight.
    if (const auto* after = entity.get<MoveTo>(); after && after->target == target) entity.remove<MoveTo>();
  }
}

}  // namespace tarnholm
