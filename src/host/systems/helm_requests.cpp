// What player crews ask of the helm: heading, impulse, warp, jumps, combat maneuvers and docking.
// The requests are taken from the ship's record as they are carried out; one that cannot be
// carried out is dropped.
#include <utility>

#include "host/components/all.h"
#include "host/host.h"
#include "host/crew_requests.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

void abortJump(EntityHandle ship, Helm& helm) {
  helm.jump_distance.reset();
  if (auto* drive = ship.get<JumpDrive>()) drive->delay = 0.0;
}

void dockingRequest(EntityHandle ship, CrewRequests& requests) {
  const auto* port = ship.get<DockingPort>();
  const DockingState state = port ? port->state : DockingState::NotDocking;
  switch (std::exchange(requests.docking, CrewRequests::Docking::None)) {
    case CrewRequests::Docking::Dock:
      startDocking(ship, requests.dock_target);
      break;
    case CrewRequests::Docking::Undock:
      if (state == DockingState::Docked) undock(ship);
      break;
    case CrewRequests::Docking::Abort:
      if (state == DockingState::Docking) undock(ship);
      break;
    case CrewRequests::Docking::None:
      break;
  }
  requests.dock_target = EntityHandle();
}

void takeRequests(EntityHandle ship, WarpJamming& jamming) {
  auto* requests = ship.get<CrewRequests>();
  if (!requests) return;
  Helm& helm = *ship.getOrCreate<Helm>();
  if (requests->target_rotation) helm.target_rotation = *std::exchange(requests->target_rotation, std::nullopt);
  if (requests->impulse) helm.impulse_request = *std::exchange(requests->impulse, std::nullopt);
  if (requests->warp) helm.warp_request = *std::exchange(requests->warp, std::nullopt);
  if (requests->combat_boost) helm.combat_boost = *std::exchange(requests->combat_boost, std::nullopt);
  if (std::exchange(requests->abort_jump, false)) abortJump(ship, helm);
  if (requests->jump) startJump(ship, helm, *std::exchange(requests->jump, std::nullopt), jamming);
  dockingRequest(ship, *requests);
}

}  // namespace

void takeHelmRequests(Host& host) {
  WarpJamming jamming(host);
  for (auto [ship, component] : host.each<CrewRequests>()) takeRequests(ship, jamming);
}

}  // namespace tarnholm
