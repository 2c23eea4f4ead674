#include "host/ship_systems.h"

#include "core/th.h"
#include "host/components/enums.h"

namespace tarnholm {
namespace {

template <class C>
ShipSystemRef ownSystem(EntityHandle entity) {
  auto* component = entity.get<C>();
  if (!component) return {};
  return {&component->system, &*component->engineering};
}

ShipSystemRef frontShield(EntityHandle entity) {
  auto* shields = entity.get<Shields>();
  if (!shields) return {};
  return {&shields->front, &*shields->front_engineering};
}

ShipSystemRef rearShield(EntityHandle entity) {
  auto* shields = entity.get<Shields>();
  if (!shields || shields->segments.size() < 2) return {};
  return {&shields->rear, &*shields->rear_engineering};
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

ShipSystemRef findShipSystem(EntityHandle entity, std::string_view name) {
  for (const ShipSystemKind& kind : kShipSystems) {
    if (equalsIgnoreCase(kind.name, name)) return kind.find(entity);
  }
  return {};
}

}  // namespace tarnholm
