// Docked ships go where their carrier goes; a ship whose carrier is gone is free again.
#include "host/components/all.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/snapshot.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

void followCarrier(Entity ship) {
  const auto* port = ship.get<DockingPort>();
  if (!port || port->state != DockingState::Docked || !ship.has<Transform>()) return;
  const Entity carrier = port->target;
  const auto* carrier_at = carrier.get<Transform>();
  if (!carrier_at) {
    undock(ship);
    return;
  }
  const Vec2 offset = rotated(ship.getOrCreate<Helm>()->berth, carrier_at->rotation);
  const Vec2 at = carrier_at->position + offset;
  ship.setPosition(at.x, at.y);
  if (auto* physics = ship.get<Physics>()) {
    const auto* carrier_physics = carrier.get<Physics>();
    physics->velocity = carrier_physics ? carrier_physics->velocity : Vec2{};
  }
}

}  // namespace

void holdDockedShips(Host& host) {
  Simulation& sim = host.simulation();
  collect<DockingPort>(host, sim.ships);
  for (Entity ship : sim.ships) followCarrier(ship);
}

}  // namespace tarnholm
