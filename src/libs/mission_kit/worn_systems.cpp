#include "libs/mission_kit/worn_systems.h"

namespace tarnholm {

namespace {

bool always(Entity) { return true; }

double shieldHealth(Entity ship) {
  const double front = ship.getSystemHealth("frontshield");
  if (ship.getShieldCount() <= 1) return front;
  return (front + ship.getSystemHealth("rearshield")) / 2;
}

constexpr WornSystemGroup kGroups[] = {
    {WornSystem::shield, always, shieldHealth},
    {WornSystem::reactor, always, [](Entity s) { return s.getSystemHealth("reactor"); }},
    {WornSystem::maneuver, always, [](Entity s) { return s.getSystemHealth("maneuver"); }},
    {WornSystem::impulse, always, [](Entity s) { return s.getSystemHealth("impulse"); }},
    {WornSystem::beam, [](Entity s) { return s.getBeamWeaponRange(0) > 0; },
     [](Entity s) { return s.getSystemHealth("beamweapons"); }},
    {WornSystem::missile, [](Entity s) { return s.getWeaponTubeCount() > 0; },
     [](Entity s) { return s.getSystemHealth("missilesystem"); }},
    {WornSystem::warp, [](Entity s) { return s.hasWarpDrive(); }, [](Entity s) { return s.getSystemHealth("warp"); }},
    {WornSystem::jump, [](Entity s) { return s.hasJumpDrive(); }, [](Entity s) { return s.getSystemHealth("jumpdrive"); }},
};

}  // namespace

std::span<const WornSystemGroup> wornSystems() { return kGroups; }

}  // namespace tarnholm
