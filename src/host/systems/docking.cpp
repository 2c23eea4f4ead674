// Ships docking: they fly to the carrier and are docked once their hulls touch, inside the carrier
// or alongside it as its bay takes their class. While they close in, they are carried along as
// the carrier moves, so that one faster than their engines can still be docked with.
#include <utility>

#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/docking_ports.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

// Map units between the hulls at which they count as touching.
constexpr double kTouchingGap = 50.0;

void approach(EntityHandle ship) {
  auto* port = ship.get<DockingPort>();
  if (!port || port->state != DockingState::Docking) return;
  const EntityHandle carrier = port->target;
  const auto* bay = carrier.get<DockingBay>();
  const auto place = bay ? dockPlaceFor(*bay, *port) : std::nullopt;
  const auto* at = ship.get<Transform>();
  const auto* carrier_at = carrier.get<Transform>();
  if (!place || !at || !carrier_at) {
    undock(ship);
    return;
  }
  Helm& helm = *ship.getOrCreate<Helm>();
  const bool begun_now = std::exchange(helm.docking_begun, false);
  if (begun_now) helm.carrier_seen.reset();
  if (helm.carrier_seen && *helm.carrier_seen != carrier_at->position()) {
    const Vec2 moved{carrier_at->position().x - helm.carrier_seen->x, carrier_at->position().y - helm.carrier_seen->y};
    placeAt(ship, at->position() + moved);
  }
  helm.carrier_seen = carrier_at->position();
  const double touching = bodyRadiusOf(ship) + bodyRadiusOf(carrier);
  if (distance(at->position(), carrier_at->position()) - touching > kTouchingGap) {
    steerTowards(ship, helm, carrier_at->position(), touching);
    return;
  }
  if (begun_now) return;
  port->state = DockingState::Docked;
  helm = Helm{};
  if (*place == DockPlace::Outside) {
    const Vec2 offset{at->position().x - carrier_at->position().x, at->position().y - carrier_at->position().y};
    helm.berth = rotated(offset, -carrier_at->rotation);
  }
}

}  // namespace

void approachDocks(Host& host) {
  forEachPortIn(host, DockingState::Docking, [](EntityHandle ship) { approach(ship); });
}

}  // namespace tarnholm
