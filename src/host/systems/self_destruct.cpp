// Self-destruction that a crew starts: when the countdown has run out the ship blows up, its blast
// damaging everything within the blast radius, and is destroyed. Cancelling stops the countdown.
#include <utility>

#include "host/components/all.h"
#include "host/crew_requests.h"
#include "host/systems/contact.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

constexpr double kCountdownSeconds = 10.0;

struct SelfDestructCountdown {
  double time_left = 0.0;
};

void takeRequest(EntityHandle ship) {
  auto* requests = ship.get<CrewRequests>();
  if (!requests) return;
  switch (std::exchange(requests->self_destruct, CrewRequests::SelfDestruct::None)) {
    case CrewRequests::SelfDestruct::Activate:
      if (ship.has<SelfDestruct>() && !ship.has<SelfDestructCountdown>()) {
        ship.getOrCreate<SelfDestructCountdown>()->time_left = kCountdownSeconds;
      }
      break;
    case CrewRequests::SelfDestruct::Cancel:
      ship.remove<SelfDestructCountdown>();
      break;
    case CrewRequests::SelfDestruct::None:
      break;
  }
}

void countDown(Host& host, EntityHandle ship, double delta) {
  auto* countdown = ship.get<SelfDestructCountdown>();
  if (!countdown) return;
  countdown->time_left -= delta;
  if (countdown->time_left > 0.0) return;
  const auto* record = ship.get<SelfDestruct>();
  const auto* at = ship.get<Transform>();
  if (!record || !at) {
    ship.remove<SelfDestructCountdown>();
    return;
  }
  const double damage = record->damage;
  blast(host, ship, at->position(), damage, damage, record->size, ship);
  host.destroy(ship);
}

}  // namespace

void runSelfDestructs(Host& host, double delta) {
  for (auto [ship, requests] : host.each<CrewRequests>()) takeRequest(ship);
  for (auto [ship, countdown] : host.each<SelfDestructCountdown>()) countDown(host, ship, delta);
}

}  // namespace tarnholm
