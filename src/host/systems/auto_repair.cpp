// Systems that no crew repairs mend by themselves at their own rate, up to their highest health.
#include <algorithm>
#include <cstdint>

#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

void mend(ShipSystem& system, double delta) {
  // Health first: most systems stand at their highest, and most of those mend by themselves.
  if (system.health < system.health_max && system.auto_repair_per_second > 0.0) {
    system.health = std::min(system.health_max, system.health + system.auto_repair_per_second * delta);
  }
}

// Mends the systems that component C holds, in one walk over its pool. Each system mends by itself
// alone, so the order of the walk does not matter.
template <class C, class... Systems>
void mendAll(Host& host, double delta, Systems... systems) {
  host.store().forEachUnordered<C>([delta, systems...](std::uint32_t, C& component) {
    (mend(component.*systems, delta), ...);
  });
}

}  // namespace

void repairSystems(Host& host, double delta) {
  mendAll<Reactor>(host, delta, &Reactor::system);
  mendAll<BeamWeapons>(host, delta, &BeamWeapons::system);
  mendAll<MissileTubes>(host, delta, &MissileTubes::system);
  mendAll<ManeuveringThrusters>(host, delta, &ManeuveringThrusters::system);
  mendAll<ImpulseEngine>(host, delta, &ImpulseEngine::system);
  mendAll<WarpDrive>(host, delta, &WarpDrive::system);
  mendAll<JumpDrive>(host, delta, &JumpDrive::system);
  mendAll<Shields>(host, delta, &Shields::front, &Shields::rear);
}

}  // namespace tarnholm
