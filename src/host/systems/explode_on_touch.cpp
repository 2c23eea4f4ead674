// Objects that explode at once when a ship touches them (asteroids).
#include <algorithm>

#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

void explodeOnTouch(Host& host) {
  const auto bombs = host.getEntitiesWithComponent(ExplodeOnTouch::kName);
  if (bombs.empty()) return;
  const double reach = largestBodyRadius<ImpulseEngine>(host);
  for (Entity bomb : bombs) {
    const auto* found = bomb.get<ExplodeOnTouch>();
    if (!found || !std::ranges::any_of(touchingBodies(host, bomb, reach), isShip)) continue;
    const ExplodeOnTouch record = *found;
    blast(host, bomb, bomb.get<Transform>()->position, record.damage_at_center, record.damage_at_edge,
          record.blast_range, bomb);
    bomb.destroy();
  }
}

}  // namespace tarnholm
