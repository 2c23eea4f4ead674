// Mines: a ship other than the layer that touches one lights its fuse; it explodes `delay`
// seconds later.
#include <algorithm>

#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

/// Attached to a mine once something set it off: seconds left until it explodes.
struct MineFuse {
  double time_left = 0.0;
};

void detonate(Host& host, EntityHandle mine, const DelayedExplodeOnTouch& record, Vec2 at) {
  const EntityHandle instigator = record.owner.isValid() ? record.owner : mine;
  blast(host, mine, at, record.damage_at_center, record.damage_at_edge, record.blast_range, instigator);
  host.destroy(mine);
}

}  // namespace

void burnMineFuses(Host& host, double delta) {
  const auto mines = host.each<DelayedExplodeOnTouch>();
  if (mines.snapshotSize() == 0) return;
  const double reach = largestBodyRadius<ImpulseEngine>(host);
  for (auto [mine, record] : mines) {
    const auto* transform = mine.get<Transform>();
    if (!transform) continue;
    if (auto* fuse = mine.get<MineFuse>()) {
      fuse->time_left -= delta;
      // Copied: the blast runs callbacks.
      if (fuse->time_left <= 0.0) detonate(host, mine, DelayedExplodeOnTouch(record), transform->position());
      continue;
    }
    const EntityHandle owner = record.owner;
    const double delay = record.delay;
    const auto touchers = touchingBodies(host, mine, reach);
    if (std::ranges::any_of(touchers, [&](EntityHandle e) { return isShip(e) && e != owner; })) {
      mine.getOrCreate<MineFuse>()->time_left = delay;
    }
  }
}

}  // namespace tarnholm
