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

std::optional<std::size_t> shipSystemIndex(std::string_view name) {
  // Scripts mostly spell the names as they stand: those are told apart without a letter-case fold.
  for (std::size_t i = 0; i < kShipSystems.size(); ++i) {
    if (kShipSystems[i].name == name) return i;
  }
  for (std::size_t i = 0; i < kShipSystems.size(); ++i) {
    if (equalsIgnoreCase(kShipSystems[i].name, name)) return i;
  }
  return std::nullopt;
}

ShipSystemRef findShipSystem(EntityHandle entity, std::string_view name) {
  const std::optional<std::size_t> index = shipSystemIndex(name);
  return index ? kShipSystems[*index].find(entity) : ShipSystemRef{};
}

}  // namespace tarnholm
