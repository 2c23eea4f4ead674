#include "scenarios/scenario_32_devour/tracked_systems.h"

namespace tarnholm::devour {
namespace {

bool always(Entity) { return true; }

// The mean of front and rear shield on a ship with more than one segment.
double shieldHealth(Entity ship) {
  const double front = ship.getSystemHealth("frontshield");
  if (ship.getShieldCount() <= 1) return front;
  return (front + ship.getSystemHealth("rearshield")) / 2;
}

constexpr TrackedSystem kTracked[] = {
    {Tracked::Shield, always, shieldHealth},
    {Tracked::Reactor, always, [](Entity s) { return s.getSystemHealth("reactor"); }},
    {Tracked::Maneuver, always, [](Entity s) { return s.getSystemHealth("maneuver"); }},
    {Tracked::Impulse, always, [](Entity s) { return s.getSystemHealth("impulse"); }},
    {Tracked::Beam, [](Entity s) { return s.getBeamWeaponRange(0) > 0; },
     [](Entity s) { return s.getSystemHealth("beamweapons"); }},
    {Tracked::Missile, [](Entity s) { return s.getWeaponTubeCount() > 0; },
     [](Entity s) { return s.getSystemHealth("missilesystem"); }},
    {Tracked::Warp, [](Entity s) { return s.hasWarpDrive(); }, [](Entity s) { return s.getSystemHealth("warp"); }},
    {Tracked::Jump, [](Entity s) { return s.hasJumpDrive(); }, [](Entity s) { return s.getSystemHealth("jumpdrive"); }},
};

}  // namespace

std::span<const TrackedSystem> trackedSystems() { return kTracked; }

}  // namespace tarnholm::devour
