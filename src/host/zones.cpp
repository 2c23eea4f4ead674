// Zone containment: the point-in-polygon test behind `isInsideZone`.
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

bool Host::isInsideZone(double x, double y, EntityHandle zone) const {
  const auto* record = zone.get<ZoneRecord>();
  const auto* transform = zone.get<Transform>();
  if (!record || !transform || record->points.size() < 3) return false;
  // Even-odd rule, with the point moved into the zone's own frame.
  const double px = x - transform->position().x;
  const double py = y - transform->position().y;
  const auto& corners = record->points;
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vec2& a = corners[i];
    const Vec2& b = corners[j];
    if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace tarnholm
