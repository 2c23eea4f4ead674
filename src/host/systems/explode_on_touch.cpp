// Objects that explode at once when a ship touches them (asteroids).
#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

void explodeOnTouch(Host& host) {
  const auto touched = bodiesTouchedBy<ExplodeOnTouch, ImpulseEngine>(host);
  if (touched.empty()) return;
  const double reach = largestBodyRadius<ImpulseEngine>(host);
  for (const EntityHandle bomb : touched) {
    // Looked at again: an earlier blast may have destroyed it, or the ships that touched it.
    const auto* found = bomb.get<ExplodeOnTouch>();
    const auto* transform = bomb.get<Transform>();
    if (!found || !transform || !anyTouchingBody(host, bomb, reach, isShip)) continue;
    const ExplodeOnTouch record = *found;  // copied: the blast runs callbacks
    const Vec2 at = transform->position();
    blast(host, bomb, at, record.damage_at_center, record.damage_at_edge, record.blast_range, bomb);
    host.destroy(bomb);
  }
}

}  // namespace tarnholm
