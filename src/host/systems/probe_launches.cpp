// Probes that crews launch: each takes one probe from stock and flies from the ship to the point
// asked for; the launcher's callback runs with the ship and the new probe.
#include <utility>
#include <vector>

#include "api/environment.h"
#include "host/components/all.h"
#include "host/crew_requests.h"
#include "host/systems/contact.h"
#include "host/systems/simulation.h"
#include "host/systems/snapshot.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

void launchProbe(Host& host, Entity ship, Vec2 point) {
  auto* launcher = ship.get<ScanProbeLauncher>();
  const auto from = ship.getPosition();
  // Probes are made in a script environment, as the creation functions are.
  Environment* env = host.currentEnvironment();
  if (!launcher || !from || !env || launcher->stock < 1.0) return;
  launcher->stock -= 1.0;
  const EntityPairCallback on_launch = launcher->on_launch;  // copied: it may replace itself
  const Entity probe = env->ScanProbe();
  probe.setPosition(from->x, from->y).setOwner(ship).setTarget(point.x, point.y);
  if (on_launch) runCallback(host, "on_launch", [&] { on_launch(ship, probe); });
}

void launchOrderedProbes(Host& host, Entity ship) {
  auto* requests = ship.get<CrewRequests>();
  if (!requests || requests->probe_launches.empty()) return;
  const std::vector<Vec2> points = std::exchange(requests->probe_launches, {});
  for (Vec2 point : points) launchProbe(host, ship, point);
}

}  // namespace

void launchProbes(Host& host) {
  Simulation& sim = host.simulation();
  collect<CrewRequests>(host, sim.ships);
  for (Entity ship : sim.ships) launchOrderedProbes(host, ship);
}

}  // namespace tarnholm
