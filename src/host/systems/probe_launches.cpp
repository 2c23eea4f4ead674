// Probes that crews launch: each takes one probe from stock and flies from the ship to the point
// asked for; the launcher's callback runs with the ship and the new probe.
#include <utility>
#include <vector>

#include "host/components/all.h"
#include "host/crew_requests.h"
#include "host/systems/contact.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

void launchProbe(Host& host, EntityHandle ship, Vec2 point) {
  const auto* launcher = ship.get<ScanProbeLauncher>();
  const auto* at = ship.get<Transform>();
  if (!launcher || !at || launcher->stock < 1.0 || !host.hooks().launch_probe) return;
  const EntityHandle probe = host.hooks().launch_probe(ship, at->position(), point);
  // Read again: making the probe may have moved the launcher's record.
  auto* after = ship.get<ScanProbeLauncher>();
  if (!probe.isValid() || !after) return;
  after->stock -= 1.0;
  const EntityPairCallback on_launch = after->on_launch;  // copied: it may replace itself
  if (on_launch) runCallback(host, "on_launch", [&] { on_launch(ship, probe); });
}

void launchOrderedProbes(Host& host, EntityHandle ship) {
  auto* requests = ship.get<CrewRequests>();
  if (!requests || requests->probe_launches.empty()) return;
  const std::vector<Vec2> points = std::exchange(requests->probe_launches, {});
  for (Vec2 point : points) launchProbe(host, ship, point);
}

}  // namespace

void launchProbes(Host& host) {
  for (auto [ship, requests] : host.each<CrewRequests>()) launchOrderedProbes(host, ship);
}

}  // namespace tarnholm
