// Objects that explode at once when a ship touches them (asteroids).
#include <algorithm>

#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

void explodeOnTouch(Host& host) {
  const auto bombs = host.each<ExplodeOnTouch>();
  if (bombs.snapshotSize() == 0) return;
  const double reach = largestBodyRadius<ImpulseEngine>(host);
  for (auto [bomb, found] : bombs) {
    const auto* transform = bomb.get<Transform>();
    if (!transform || !std::ranges::any_of(touchingBodies(host, bomb, reach), isShip)) continue;
    const ExplodeOnTouch record = found;  // copied: the blast runs callbacks
    blast(host, bomb, transform->position(), record.damage_at_center, record.damage_at_edge, record.blast_range, bomb);
    host.destroy(bomb);
  }
}

}  // namespace tarnholm
