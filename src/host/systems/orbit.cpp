// Orbits: circular motion about the target, one turn per `time` seconds.
#include <cmath>
#include <numbers>

#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/systems.h"

namespace tarnholm {

void advanceOrbits(Host& host, double delta) {
  for (auto [body, orbit] : host.each<Orbit>()) {
    const auto* transform = body.get<Transform>();
    if (!transform) continue;
    const Vec2 position = transform->position();
    // The angle is taken about the centre as it was, so the body keeps its place on the orbit
    // while the target moves; a gone target leaves the body circling where it last was.
    const Vec2 previous = orbit.center;
    const auto* target = orbit.target.get<Transform>();
    const Vec2 centre = target ? target->position() : previous;
    double angle = std::atan2(position.y - previous.y, position.x - previous.x);
    if (orbit.time != 0.0) angle += 2.0 * std::numbers::pi * delta / orbit.time;
    const double distance = orbit.distance;
    orbit.center = centre;
    placeAt(body, {centre.x + std::cos(angle) * distance, centre.y + std::sin(angle) * distance});
  }
}

}  // namespace tarnholm
