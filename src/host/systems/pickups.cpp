// Pickups: the first player ship that touches one receives its supplies, then it is destroyed.
#include <algorithm>
#include <array>

#include "host/components/all.h"
#include "host/components/missile_types.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

// Adds up to the cap; a value already above it (energy set by a script) is never lowered.
void addCapped(double& value, double amount, double cap) {
  if (amount > 0.0 && value < cap) value = std::min(value + amount, cap);
}

void pickUp(Host& host, EntityHandle item, const Pickup& pickup, EntityHandle ship) {
  if (auto* reactor = ship.get<Reactor>()) addCapped(reactor->energy, pickup.give_energy, reactor->max_energy);
  if (auto* tubes = ship.get<MissileTubes>()) {
    for (const MissileType& type : kMissileTypes) {
      addCapped(type.storageIn(*tubes), pickup.*type.give, type.maxIn(*tubes));
    }
  }
  if (pickup.callback) runCallback(host, "pickup callback", [&] { pickup.callback(item, ship); });
  host.destroy(item);
}

}  // namespace

void collectPickups(Host& host) {
  const auto touched = bodiesTouchedBy<Pickup, PlayerControl>(host);
  if (touched.empty()) return;
  const double reach = largestBodyRadius<PlayerControl>(host);
  for (const EntityHandle item : touched) {
    // Looked at again, and the first player ship that touches it found: an earlier pickup's
    // callback may have moved or removed either.
    for (EntityHandle ship : touchingBodies(host, item, reach)) {
      const auto* record = item.get<Pickup>();
      if (!record || !ship.has<PlayerControl>()) continue;
      const Pickup pickup = *record;  // copied: the callback may change or remove it
      pickUp(host, item, pickup, ship);
      break;
    }
  }
}

}  // namespace tarnholm
