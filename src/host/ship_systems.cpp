#include "host/ship_systems.h"

#include "core/th.h"
#include "host/components/enums.h"

namespace tarnholm {
namespace {

template <class C>
ShipSystem* ownSystem(EntityHandle entity) {
  auto* component = entity.get<C>();
  return component ? &component->system : nullptr;
}

ShipSystem* frontShield(EntityHandle entity) {
  auto* shields = entity.get<Shields>();
  return shields ? &shields->front : nullptr;
}

ShipSystem* rearShield(EntityHandle entity) {
  auto* shields = entity.get<Shields>();
  return shields && shields->segments.size() >= 2 ? &shields->rear : nullptr;
}

}  // namespace

const std::array<ShipSystemKind, 9> kShipSystems{{
    {th::SYS_REACTOR, &ownSystem<Reactor>},
    {th::SYS_BEAMWEAPONS, &ownSystem<BeamWeapons>},
    {th::SYS_MISSILESYSTEM, &ownSystem<MissileTubes>},
    {th::SYS_MANEUVER, &ownSystem<ManeuveringThrusters>},
    {th::SYS_IMPULSE, &ownSystem<ImpulseEngine>},
    {th::SYS_WARP, &ownSystem<WarpDrive>},
    {th::SYS_JUMPDRIVE, &ownSystem<JumpDrive>},
    {th::SYS_FRONTSHIELD, &frontShield},
    {th::SYS_REARSHIELD, &rearShield},
}};

ShipSystem* findShipSystem(EntityHandle entity, std::string_view name) {
  for (const ShipSystemKind& kind : kShipSystems) {
    if (equalsIgnoreCase(kind.name, name)) return kind.find(entity);
  }
  return nullptr;
}

}  // namespace tarnholm
