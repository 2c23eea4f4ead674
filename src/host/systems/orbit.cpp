// Orbits: circular motion about the target, one turn per `time` seconds.
#include <cmath>
#include <numbers>

#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/systems.h"

namespace tarnholm {

void advanceOrbits(Host& host, double delta) {
  for (Entity body : host.getEntitiesWithComponent(Orbit::kName)) {
    auto* orbit = body.get<Orbit>();
    const auto position = body.getPosition();
    if (!orbit || !position) continue;
    // The angle is taken about the centre as it was, so the body keeps its place on the orbit
    // while the target moves; a gone target leaves the body circling where it last was.
    const Vec2 previous = orbit->center;
    const Vec2 centre = orbit->target.getPosition().value_or(previous);
    double angle = std::atan2(position->y - previous.y, position->x - previous.x);
    if (orbit->time != 0.0) angle += 2.0 * std::numbers::pi * delta / orbit->time;
    const double distance = orbit->distance;
    orbit->center = centre;
    body.setPosition(centre.x + std::cos(angle) * distance, centre.y + std::sin(angle) * distance);
  }
}

}  // namespace tarnholm
