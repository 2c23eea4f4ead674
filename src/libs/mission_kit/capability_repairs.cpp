#include "libs/mission_kit/capability_repairs.h"

namespace tarnholm {

namespace {

constexpr CapabilityRepair kRepairs[] = {
    {&CommsData::probe_launch_repair, &Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe,
     "Repair probe launch system (5 Rep)", "Your probe launch system has been repaired"},
    {&CommsData::hack_repair, &Entity::getCanHack, &Entity::setCanHack, "Repair hacking system (5 Rep)",
     "Your hack system has been repaired"},
    {&CommsData::scan_repair, &Entity::getCanScan, &Entity::setCanScan, "Repair scanners (5 Rep)",
     "Your scanners have been repaired"},
    {&CommsData::combat_maneuver_repair, &Entity::getCanCombatManeuver, &Entity::setCanCombatManeuver,
     "Repair combat maneuver (5 Rep)", "Your combat maneuver has been repaired"},
    {&CommsData::self_destruct_repair, &Entity::getCanSelfDestruct, &Entity::setCanSelfDestruct,
     "Repair self destruct system (5 Rep)", "Your self destruct system has been repaired"},
};

}  // namespace

std::span<const CapabilityRepair> capabilityRepairs() { return kRepairs; }

bool needsRepair(const CapabilityRepair& repair, const CommsData& terms, Entity ship) {
  return (terms.*repair.offer).value_or(false) && !(ship.*repair.has)();
}

}  // namespace tarnholm
