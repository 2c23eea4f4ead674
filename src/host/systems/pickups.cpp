// Pickups: the first player ship that touches one receives its supplies, then it is destroyed.
#include <algorithm>
#include <array>

#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

struct MissileSupply {
  double Pickup::*give;
  double MissileTubes::*stock;
  double MissileTubes::*max;
};

constexpr std::array<MissileSupply, 5> kMissileSupplies{{
    {&Pickup::give_homing, &MissileTubes::storage_homing, &MissileTubes::max_homing},
    {&Pickup::give_nuke, &MissileTubes::storage_nuke, &MissileTubes::max_nuke},
    {&Pickup::give_mine, &MissileTubes::storage_mine, &MissileTubes::max_mine},
    {&Pickup::give_emp, &MissileTubes::storage_emp, &MissileTubes::max_emp},
    {&Pickup::give_hvli, &MissileTubes::storage_hvli, &MissileTubes::max_hvli},
}};

// Adds up to the cap; a value already above it (energy set by a script) is never lowered.
void addCapped(double& value, double amount, double cap) {
  if (amount > 0.0 && value < cap) value = std::min(value + amount, cap);
}

void pickUp(Host& host, Entity item, Entity ship) {
  const Pickup pickup = *item.get<Pickup>();  // copied: the callback may change or remove it
  if (auto* reactor = ship.get<Reactor>()) addCapped(reactor->energy, pickup.give_energy, reactor->max_energy);
  if (auto* tubes = ship.get<MissileTubes>()) {
    for (const MissileSupply& s : kMissileSupplies) addCapped(tubes->*s.stock, pickup.*s.give, tubes->*s.max);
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
