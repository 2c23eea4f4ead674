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

void pickUp(Host& host, Entity item, Entity ship) {
  const Pickup pickup = *item.get<Pickup>();  // copied: the callback may change or remove it
  if (auto* reactor = ship.get<Reactor>()) addCapped(reactor->energy, pickup.give_energy, reactor->max_energy);
  if (auto* tubes = ship.get<MissileTubes>()) {
    for (const MissileType& type : kMissileTypes) addCapped(tubes->*type.storage, pickup.*type.give, tubes->*type.max);
  }
  if (pickup.callback) runCallback(host, "pickup callback", [&] { pickup.callback(item, ship); });
  item.destroy();
}

}  // namespace

void collectPickups(Host& host) {
  const auto items = host.getEntitiesWithComponent(Pickup::kName);
  if (items.empty()) return;
  const double reach = largestBodyRadius<PlayerControl>(host);
  for (Entity item : items) {
    for (Entity ship : touchingBodies(host, item, reach)) {
      if (!ship.has<PlayerControl>()) continue;
      pickUp(host, item, ship);
      break;
    }
  }
}

}  // namespace tarnholm
