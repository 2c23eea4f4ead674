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

void detonate(Host& host, Entity mine) {
  const DelayedExplodeOnTouch record = *mine.get<DelayedExplodeOnTouch>();
  const Entity instigator = record.owner.isValid() ? record.owner : mine;
  blast(host, mine, mine.get<Transform>()->position, record.damage_at_center, record.damage_at_edge,
        record.blast_range, instigator);
  mine.destroy();
}

}  // namespace

void burnMineFuses(Host& host, double delta) {
  const auto mines = host.getEntitiesWithComponent(DelayedExplodeOnTouch::kName);
  if (mines.empty()) return;
  const double reach = largestBodyRadius<ImpulseEngine>(host);
  for (Entity mine : mines) {
    const auto* record = mine.get<DelayedExplodeOnTouch>();
    if (!record || !mine.has<Transform>()) continue;
    if (auto* fuse = mine.get<MineFuse>()) {
      fuse->time_left -= delta;
      if (fuse->time_left <= 0.0) detonate(host, mine);
      continue;
    }
    const Entity owner = record->owner;
    const double delay = record->delay;
    const auto touchers = touchingBodies(host, mine, reach);
    if (std::ranges::any_of(touchers, [&](Entity e) { return isShip(e) && e != owner; })) {
      mine.getOrCreate<MineFuse>()->time_left = delay;
    }
  }
}

}  // namespace tarnholm
