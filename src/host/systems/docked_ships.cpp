// Docked ships go where their carrier goes; a ship whose carrier is gone is free again.
#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/docking_ports.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

void followCarrier(EntityHandle ship) {
  const auto* port = ship.get<DockingPort>();
  if (!port || port->state != DockingState::Docked || !ship.has<Transform>()) return;
  const EntityHandle carrier = port->target;
  const auto* carrier_at = carrier.get<Transform>();
  if (!carrier_at) {
    undock(ship);
    return;
  }
  const Vec2 offset = rotated(ship.getOrCreate<Helm>()->berth, carrier_at->rotation);
  const Vec2 at = carrier_at->position() + offset;
  placeAt(ship, at);
  if (auto* physics = ship.get<Physics>()) {
    const auto* carrier_physics = carrier.get<Physics>();
    physics->velocity = carrier_physics ? carrier_physics->velocity : Vec2{};
  }
}

}  // namespace

void holdDockedShips(Host& host) {
  forEachPortIn(host, DockingState::Docked, [](EntityHandle ship) { followCarrier(ship); });
}

}  // namespace tarnholm
