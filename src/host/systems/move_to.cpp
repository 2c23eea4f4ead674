// Straight flight to a point at a fixed speed, ignoring collisions (scan probes). The record stays
// once the entity has arrived, with its speed and callback, until a new point sends it on.
#include <algorithm>
#include <cmath>

#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

/// The point that the entity last arrived at: it rests there while its `move_to` points there.
struct Arrival {
  Vec2 point;
};

}  // namespace

void flyToTargets(Host& host, double delta) {
  for (const auto flight : host.each<MoveTo>()) {
    const EntityHandle entity = flight.entity;  // not a structured binding: the lambda below captures it
    const MoveTo& move = flight.component;
    const auto* transform = entity.get<Transform>();
    if (!transform) continue;
    const Vec2 target = move.target;
    if (const auto* arrival = entity.get<Arrival>(); arrival && arrival->point == target) continue;
    const Vec2 position = transform->position();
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
    entity.getOrCreate<Arrival>()->point = target;
    if (on_arrival) runCallback(host, "on_arrival", [&] { on_arrival(entity, target.x, target.y); });
  }
}

}  // namespace tarnholm
