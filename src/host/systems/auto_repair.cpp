// Systems that no crew repairs mend by themselves at their own rate, up to their highest health.
#include <algorithm>
#include <cstdint>

#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

// Each system mends by itself alone, so the order of the walk does not matter.
template <class C>
void mend(Host& host, ShipSystem C::*member, double delta) {
  host.store().forEachUnordered<C>([member, delta](std::uint32_t, C& component) {
    ShipSystem& system = component.*member;
    if (system.auto_repair_per_second > 0.0 && system.health < system.health_max) {
      system.health = std::min(system.health_max, system.health + system.auto_repair_per_second * delta);
    }
  });
}

}  // namespace

void repairSystems(Host& host, double delta) {
  mend(host, &Reactor::system, delta);
  mend(host, &BeamWeapons::system, delta);
  mend(host, &MissileTubes::system, delta);
  mend(host, &ManeuveringThrusters::system, delta);
  mend(host, &ImpulseEngine::system, delta);
  mend(host, &WarpDrive::system, delta);
  mend(host, &JumpDrive::system, delta);
  mend(host, &Shields::front, delta);
  mend(host, &Shields::rear, delta);
}

}  // namespace tarnholm
