// What a station or carrier gives the ships docked with it, as its bay offers: hull repair,
// energy, scan probes, and missiles for ships that reload by themselves.
#include "host/systems/docked_services.h"

#include "host/components/all.h"
#include "host/components/missile_types.h"
#include "host/systems/simulation.h"

namespace tarnholm {

namespace {

// Shares of the maximum per second.
constexpr double kHullRepairPerSecond = 0.05;
constexpr double kEnergyPerSecond = 0.05;
constexpr double kSecondsPerProbe = 5.0;
// Each missile type below its capacity gains one missile in this time.
constexpr double kSecondsPerMissile = 10.0;

/// Seconds gathered towards the next probe and the next missiles of a docked ship.
struct RestockClock {
  double probe = 0.0;
  double missiles = 0.0;
};

// True once `clock` has gathered `interval` seconds, which it then spends.
bool due(double& clock, double interval, double delta) {
  clock += delta;
  if (clock < interval) return false;
  clock -= interval;
  return true;
}

}  // namespace

void serveDockedShip(EntityHandle ship, double delta) {
  const auto* port = ship.get<DockingPort>();
  if (!port || port->state != DockingState::Docked) return;
  const auto* bay = port->target.get<DockingBay>();
  if (!bay) return;
  if (auto* hull = ship.get<Hull>(); hull && bay->repair)
    fillUpTo(hull->current, hull->max, hull->max * kHullRepairPerSecond * delta);
  if (auto* reactor = ship.get<Reactor>(); reactor && bay->share_energy) {
    fillUpTo(reactor->energy, reactor->max_energy, reactor->max_energy * kEnergyPerSecond * delta);
  }
  auto* launcher = ship.get<ScanProbeLauncher>();
  auto* tubes = ship.get<MissileTubes>();
  const bool probes = launcher && bay->restock_probes && launcher->stock < launcher->max;
  const bool missiles = tubes && bay->restock_missiles && port->auto_reload_missiles;
  if (!probes && !missiles) return;
  RestockClock& clock = *ship.getOrCreate<RestockClock>();
  if (probes && due(clock.probe, kSecondsPerProbe, delta)) fillUpTo(launcher->stock, launcher->max, 1.0);
  if (missiles && due(clock.missiles, kSecondsPerMissile, delta)) {
    for (const MissileType& type : kMissileTypes) fillUpTo(type.storageIn(*tubes), type.maxIn(*tubes), 1.0);
  }
}

}  // namespace tarnholm
