// Mines: a ship other than the layer that touches one lights its fuse; it explodes `delay`
// seconds later.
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

void burnFuses(Host& host, double delta) {
  for (auto [mine, fuse] : host.each<MineFuse>()) {
    const auto* record = mine.get<DelayedExplodeOnTouch>();
    const auto* transform = mine.get<Transform>();
    if (!record || !transform) continue;
    fuse.time_left -= delta;
    // Copied: the blast runs callbacks.
    if (fuse.time_left <= 0.0) detonate(host, mine, DelayedExplodeOnTouch(*record), transform->position());
  }
}

// Fuses lit on this tick start burning on the next.
void lightFuses(Host& host) {
  const auto touched = bodiesTouchedBy<DelayedExplodeOnTouch, ImpulseEngine>(host);
  if (touched.empty()) return;
  const double reach = largestBodyRadius<ImpulseEngine>(host);
  for (const EntityHandle mine : touched) {
    const auto* record = mine.get<DelayedExplodeOnTouch>();
    if (!record || mine.has<MineFuse>()) continue;
    const EntityHandle owner = record->owner;
    const double delay = record->delay;
    if (anyTouchingBody(host, mine, reach, [&](EntityHandle e) { return isShip(e) && e != owner; })) {
      mine.getOrCreate<MineFuse>()->time_left = delay;
    }
  }
}

}  // namespace

void burnMineFuses(Host& host, double delta) {
  burnFuses(host, delta);
  lightFuses(host);
}

}  // namespace tarnholm
