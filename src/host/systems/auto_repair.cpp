// Systems that no crew repairs mend by themselves at their own rate, up to their highest health.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "host/components/all.h"
#include "host/context.h"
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

// Every system of the components that hold one, as of the changes of their pools: until one
// gains or loses an owner, none has moved its values.
struct MendingSystems {
  std::array<std::uint64_t, 8> changes{};
  std::vector<ShipSystem*> systems;
};

std::array<std::uint64_t, 8> changesOfSystems(EntityStore& store) {
  return store.changesOf<Reactor, BeamWeapons, MissileTubes, ManeuveringThrusters, ImpulseEngine, WarpDrive, JumpDrive,
                        Shields>();
}

// Lists the systems that component C holds, in one walk over its pool.
template <class C, class... Systems>
void listAll(EntityStore& store, std::vector<ShipSystem*>& systems, Systems... members) {
  store.forEachUnordered<C>([&systems, members...](std::uint32_t, C& component) {
    (systems.push_back(&(component.*members)), ...);
  });
}

void findMendingSystems(EntityStore& store, MendingSystems& mending) {
  mending.systems.clear();
  listAll<Reactor>(store, mending.systems, &Reactor::system);
  listAll<BeamWeapons>(store, mending.systems, &BeamWeapons::system);
  listAll<MissileTubes>(store, mending.systems, &MissileTubes::system);
  listAll<ManeuveringThrusters>(store, mending.systems, &ManeuveringThrusters::system);
  listAll<ImpulseEngine>(store, mending.systems, &ImpulseEngine::system);
  listAll<WarpDrive>(store, mending.systems, &WarpDrive::system);
  listAll<JumpDrive>(store, mending.systems, &JumpDrive::system);
  listAll<Shields>(store, mending.systems, &Shields::front, &Shields::rear);
  mending.changes = changesOfSystems(store);
}

}  // namespace

void repairSystems(Host& host, double delta) {
  EntityStore& store = host.store();
  MendingSystems& mending = host.context().get<MendingSystems>();
  if (mending.changes != changesOfSystems(store)) findMendingSystems(store, mending);
  // Each system mends by itself alone, so the order of the walk does not matter. The loop is all
  // there is to it, for every system of every ship: unrolled, it spends less on counting its steps.
#pragma GCC unroll 4
  for (ShipSystem* system : mending.systems) mend(*system, delta);
}

}  // namespace tarnholm
