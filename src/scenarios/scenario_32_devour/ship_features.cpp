#include "scenarios/scenario_32_devour/ship_features.h"
#include "libs/comms_data.h"

namespace tarnholm::devour {
namespace {

constexpr ShipFeature kFeatures[] = {
    {&Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe, &CommsData::probe_launch_repair, "probe_launch_repair",
     "Repair probe launch system (%s Rep)", "Repair probe launch system", "Your probe launch system has been repaired"},
    {&Entity::getCanHack, &Entity::setCanHack, &CommsData::hack_repair, "hack_repair", "Repair hacking system (%s Rep)",
     "Repair hacking system", "Your hack system has been repaired"},
    {&Entity::getCanScan, &Entity::setCanScan, &CommsData::scan_repair, "scan_repair", "Repair scanning system (%s Rep)",
     "Repair scanning system", "Your scanners have been repaired"},
    {&Entity::getCanCombatManeuver, &Entity::setCanCombatManeuver, &CommsData::combat_maneuver_repair,
     "combat_maneuver_repair", "Repair combat maneuver (%s Rep)", "Repair combat maneuver",
     "Your combat maneuver has been repaired"},
    {&Entity::getCanSelfDestruct, &Entity::setCanSelfDestruct, &CommsData::self_destruct_repair,
     "self_destruct_repair", "Repair self destruct system (%s Rep)", "Repair self destruct system",
     "Your self destruct system has been repaired"},
};

constexpr EngineeringConsole kConsoles[] = {
    {"Engineering", "Engineer"}, {"Engineering+", "Engineer+"}, {"DamageControl", "DamageControl"}};

}  // namespace

std::span<const ShipFeature> shipFeatures() { return kFeatures; }
bool isCombatManeuver(const ShipFeature& feature) { return &feature == &kFeatures[3]; }
std::span<const EngineeringConsole> engineeringConsoles() { return kConsoles; }

}  // namespace tarnholm::devour
