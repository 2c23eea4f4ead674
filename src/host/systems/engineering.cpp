// Engineering: each system's power and coolant follow what the crew asked for, at the system's own
// rate (for power, ours where it has none), and on ships with coolant each system heats with
// overpower and cools with coolant; an overheated system takes damage.
#include <algorithm>
#include <array>
#include <cstddef>

#include "host/components/all.h"
#include "host/crew_requests.h"
#include "host/host.h"
#include "host/ship_systems.h"
#include "host/systems/piloting.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

// Power levels per second that a system moves towards its request when it gives no rate.
constexpr double kPowerChangePerSecond = 0.3;
// Coolant points that give one system its full coolant level.
constexpr double kCoolantPerFullLevel = 10.0;
// Heat per second that each 100 percent of power above normal adds, when the system gives no rate.
constexpr double kHeatPerOverpowerPerSecond = 0.05;
// Heat per second that a full coolant level takes away.
constexpr double kCoolingPerSecond = 0.1;
// Heat per second that every system loses by itself.
constexpr double kNaturalCoolingPerSecond = 0.01;
// Health per second that a system loses while overheated (heat 1 or more).
constexpr double kOverheatDamagePerSecond = 0.02;

double rateOr(double rate, double fallback) { return rate > 0.0 ? rate : fallback; }

void followPowerRequests(EntityHandle ship, const CrewRequests& requests, double delta) {
  for (const auto& [name, request] : requests.power_requests) {
    if (const ShipSystemRef system = kShipSystems[request.system].find(ship)) {
      const double rate = rateOr(system.engineering->power_change_rate_per_second, kPowerChangePerSecond);
      system.system->power_level = approach(system.system->power_level, request.level, rate * delta);
    }
  }
}

void moveCoolant(SystemEngineering& system, double points, double delta) {
  const double rate = std::max(system.coolant_change_rate_per_second, 0.0);
  system.coolant_level = approach(system.coolant_level, points / kCoolantPerFullLevel, rate * delta);
}

// The places of a ship's systems, in the order of `kShipSystems`.
using ShipSystemRefs = std::array<ShipSystemRef, kShipSystems.size()>;

// The coolant points each system gets: in proportion to its heat with automatic levels, else as
// requested, all shares cut alike when they ask for more than the ship has.
void followCoolantRequests(const ShipSystemRefs& systems, const Coolant& coolant, const CrewRequests* requests,
                           double delta) {
  const double supply = std::max(coolant.max, 0.0);
  if (coolant.auto_levels) {
    double heat = 0.0;
    for (const ShipSystemRef& system : systems) {
      if (system.engineering) heat += std::max(system.engineering->heat_level, 0.0);
    }
    for (const ShipSystemRef& ref : systems) {
      if (SystemEngineering* system = ref.engineering) {
        moveCoolant(*system, heat > 0.0 ? supply * std::max(system->heat_level, 0.0) / heat : 0.0, delta);
      }
    }
    return;
  }
  if (!requests) return;
  double asked = 0.0;
  for (const auto& [name, points] : requests->coolant_requests) asked += points.level;
  const double share = asked > supply ? supply / asked : 1.0;
  for (const auto& [name, points] : requests->coolant_requests) {
    if (SystemEngineering* system = systems[points.system].engineering) moveCoolant(*system, points.level * share, delta);
  }
}

void heat(ShipSystem& system, SystemEngineering& engineering, double delta) {
  const double per_overpower = rateOr(engineering.heat_add_rate_per_second, kHeatPerOverpowerPerSecond);
  const double heating = (system.power_level - 1.0) * per_overpower;
  const double change = (heating - engineering.coolant_level * kCoolingPerSecond - kNaturalCoolingPerSecond) * delta;
  // Our own heating stops at overheating; a higher heat that a script set only cools.
  engineering.heat_level =
      std::max(0.0, std::min(engineering.heat_level + change, std::max(engineering.heat_level, 1.0)));
  if (engineering.heat_level >= 1.0) system.health = std::max(-1.0, system.health - kOverheatDamagePerSecond * delta);
}

}  // namespace

void runEngineering(Host& host, double delta) {
  for (auto [ship, requests] : host.each<CrewRequests>()) followPowerRequests(ship, requests, delta);
  for (auto [ship, coolant] : host.each<Coolant>()) {
    // Looked up once for both: moving coolant and heating create nothing, so the places hold.
    ShipSystemRefs systems;
    for (std::size_t i = 0; i < kShipSystems.size(); ++i) systems[i] = kShipSystems[i].find(ship);
    followCoolantRequests(systems, coolant, ship.get<CrewRequests>(), delta);
    for (const ShipSystemRef& system : systems) {
      if (system) heat(*system.system, *system.engineering, delta);
    }
  }
}

}  // namespace tarnholm
