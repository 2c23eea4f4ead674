#include "game/radar_view.h"

#include <algorithm>
#include <cmath>

#include "api/object_kinds.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

const char* objectKindName(Entity object) {
  if (kind::isPlayerSpaceship(object)) return "player ship";
  if (kind::isCpuShip(object)) return "ship";
  if (kind::isSpaceStation(object)) return "station";
  if (kind::isAsteroid(object)) return "asteroid";
  if (kind::isMine(object)) return "mine";
  if (kind::isArtifact(object)) return "artifact";
  if (kind::isBlackHole(object)) return "black hole";
  if (kind::isGravityWell(object)) return "wormhole";
  if (kind::isNebula(object)) return "nebula";
  if (kind::isPlanet(object)) return "planet";
  if (kind::isScanProbe(object)) return "probe";
  return "object";
}

transcript::Radar radarView(Host& host, Entity ship) {
  const double range = ship.getLongRangeRadarRange();
  const Vec2 at = ship.getPosition().value_or(Vec2{});
  transcript::Radar radar{ship.getCallSign(), range, {}};
  std::vector<std::pair<double, Entity>> seen;
  for (const Entity object : host.getObjectsInRadius<Entity>(at.x, at.y, range)) {
    if (object == ship || !object.has<RadarTrace>()) continue;
    const Vec2 position = object.getChecked<Transform>().position();
    seen.emplace_back(std::hypot(position.x - at.x, position.y - at.y), object);
  }
  // The grid gives them in creation order, which breaks ties of distance.
  std::ranges::stable_sort(seen, {}, &std::pair<double, Entity>::first);
  for (const auto& [distance, object] : seen) {
    const auto* call_sign = object.get<Callsign>();
    const Vec2 position = object.getChecked<Transform>().position();
    radar.contacts.push_back({objectKindName(object), call_sign ? call_sign->callsign : "", position.x, position.y,
                              object.isScannedBy(ship) ? object.getFaction().value_or("") : ""});
  }
  return radar;
}

}  // namespace tarnholm
