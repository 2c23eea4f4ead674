// The cadet patrol's levels, upgrades, restore steps, enemy ship kinds, station spacing, terrain
// table, clips and faction lists.
#include "scenarios/scenario_34_cadet/tables.h"

#include <algorithm>

#include "libs/cpu_ship_variants/cpu_ship_variants.h"

namespace tarnholm::cadet {

namespace {

using V = CpuShipVariants;
using enum FleetRole;
using enum UpgradeChange;

constexpr MissionRow kMissions[] = {
    {.level = 0, .enemy = true, .desc = "enemy group 1", .strength = 10, .lo = 20000, .hi = 21000, .faction = "Dizede", .comp = "Beamers"},
    {.level = 1, .desc = "get EMPs"},
    {.level = 2, .enemy = true, .desc = "enemy group 2", .strength = 15, .lo = 20000, .hi = 21000, .faction = "Radadir", .comp = "Beamers"},
    {.level = 3, .desc = "greater sensor reach"},
    {.level = 4, .enemy = true, .desc = "enemy group 3", .strength = 20, .lo = 30000, .hi = 31000, .faction = "Vedodoza", .comp = "Beamers"},
    {.level = 5, .desc = "enable combat maneuver"},
    {.level = 6, .enemy = true, .desc = "enemy group 4", .strength = 25, .lo = 30000, .hi = 31000, .faction = "Ghosts", .comp = "Random"},
    {.level = 7, .desc = "add jump drive"},
    {.level = 8, .enemy = true, .desc = "enemy group 5", .strength = 30, .lo = 30000, .hi = 31000, .faction = "Radadir", .comp = "Random"},
    {.level = 9, .desc = "rescue freighter"},
    {.level = 10, .desc = "get nukes"},
    {.level = 11, .desc = "get cargo"},
    {.level = 12, .desc = "enable probes"},
    {.level = 13, .enemy = true, .desc = "enemy group 6", .strength = 35, .lo = 31000, .hi = 35000, .faction = "Dizede", .comp = "Random"},
    {.level = 14, .desc = "enable hacking"},
    {.level = 15, .enemy = true, .desc = "enemy group 7", .strength = 40, .lo = 31000, .hi = 35000, .faction = "Vedodoza", .comp = "Random"},
};

// The role sets of the kinds below.
constexpr FleetRole kDrone[] = {beamer, fighter, drone};
constexpr FleetRole kBeamFighter[] = {beamer, fighter};
constexpr FleetRole kBeamChaser[] = {beamer, fighter, chaser};
constexpr FleetRole kMissileChaser[] = {missiler, fighter, chaser};
constexpr FleetRole kAdder[] = {adder, beamer};
constexpr FleetRole kMissileAdder[] = {adder, missiler};
constexpr FleetRole kMissileFrigate[] = {frigate, missiler};
constexpr FleetRole kBeamFrigate[] = {frigate, beamer};
constexpr FleetRole kHeavy[] = {frigate, beamer, missiler};

// Light kinds of every role come first, so that the weakest group (strength 10) and the escort's
// pursuers (15) find kinds of their composition.
constexpr FleetTemplate kShipTemplates[] = {
    {"Gnat", 2, &V::gnat, kDrone},
    {"Lite Drone", 3, &V::droneLite, kDrone},
    {"Jacket Drone", 4, &V::droneJacket, kDrone},
    {"Vedodoza Drone", 4, &V::stockTemplate, kDrone},
    {"MT52 Hornet", 5, &V::stockTemplate, kBeamFighter},
    {"MU52 Hornet", 5, &V::stockTemplate, kBeamFighter},
    {"Racer", 5, &V::stockTemplate, kBeamChaser},
    {"Fighter", 6, &V::stockTemplate, kBeamFighter},
    {"Dagger", 6, &V::stockTemplate, kBeamChaser},
    {"Piranha F8", 6, &V::stockTemplate, kMissileChaser},
    {"Adder MK4", 6, &V::stockTemplate, kAdder},
    {"Adder MK5", 7, &V::stockTemplate, kAdder},
    {"Blade", 7, &V::stockTemplate, kBeamChaser},
    {"Adder MK7", 8, &V::stockTemplate, kMissileAdder},
    {"Stalker Q7", 9, &V::stockTemplate, kBeamChaser},
    {"Phobos T3", 15, &V::stockTemplate, kMissileFrigate},
    {"Piranha F12", 15, &V::stockTemplate, kMissileFrigate},
    {"Nirvana R5", 19, &V::stockTemplate, kBeamFrigate},
    {"Storm", 22, &V::stockTemplate, kMissileFrigate},
    {"Cruiser", 18, &V::stockTemplate, kBeamFrigate},
    {"Missile Cruiser", 14, &V::stockTemplate, kMissileFrigate},
    {"Starhammer II", 70, &V::stockTemplate, kHeavy},
};

constexpr StationSpacing kStationSpacing[] = {
    {"Small Station", 1500, 3500},
    {"Medium Station", 2400, 5000},
    {"Large Station", 3000, 6000},
    {"Huge Station", 4000, 7500},
};

constexpr ConsoleMessage kEmpMessages[] = {
    {"Engineering+", "emp_install_msg_epl", "msgHelms",
     "EMP stands for electro-magnetic pulse. Its blast has a radius of one unit and can catch your own ship when "
     "fired too close. EMPs damage only shields: a ship with its shields down takes no damage from them."},
    {"Helms", "emp_install_msg_hlm", "msgHelms",
     "EMP stands for electro-magnetic pulse. Keep one unit between the ship and the blast, or it catches your own "
     "shields. EMPs damage only shields, so a target with its shields down takes no damage."},
    {"Weapons", "emp_install_msg_wea", "msgHelms",
     "EMP stands for electro-magnetic pulse. The blast reaches one unit from where it goes off, so do not fire it "
     "at a target close to your own ship. EMPs damage only shields: lowered shields take no damage."},
    {"Tactical", "emp_install_msg_tac", "msgHelms",
     "EMP stands for electro-magnetic pulse. The blast radius is one unit and can reach your own ship when fired "
     "too close. EMPs damage only shields, so lowered shields take no damage."},
    {"Single", "emp_install_msg_pil", "msgHelms",
     "EMP stands for electro-magnetic pulse. Its one unit blast radius can catch your own ship when fired too "
     "close. EMPs damage shields only: a ship whose shields are down takes no damage."},
};
constexpr ConsoleMessage kSensorMessages[] = {
    {"Science", "extend_sensor_range_msg_sci", "msgScience",
     "Your long range sensors now reach 30 units instead of 20. Use the zoom control in the lower right corner to "
     "show more or less of the area around the ship."},
    {"Operations", "extend_sensor_range_msg_ops", "msgScience",
     "Your long range sensors now reach 30 units instead of 20. The zoom control in the lower right corner shows "
     "more or less of the area around the ship."},
};
constexpr std::string_view kCombatHelmText =
    "Drag the white circle on the right sideways to slide the ship that way, or forwards for a burst of speed. "
    "It heats impulse and maneuvering, and it helps to dodge missiles.";
constexpr std::string_view kCombatEngineerText =
    "Heat will be added to maneuver and impulse whenever helm or tactical uses combat maneuver.";
constexpr ConsoleMessage kCombatMessages[] = {
    {"Helms", "enable_combat_maneuver_msg_hlm", "msgHelms", kCombatHelmText},
    {"Tactical", "enable_combat_maneuver_msg_tac", "msgHelms", kCombatHelmText},
    {"Single", "enable_combat_maneuver_msg_pil", "msgHelms", kCombatHelmText},
    {"Engineering", "enable_combat_maneuver_msg_eng", "msgEngineer", kCombatEngineerText},
    {"Engineering+", "enable_combat_maneuver_msg_epl", "msgEngineer", kCombatEngineerText},
};
constexpr std::string_view kJumpHelmText =
    "The jump drive covers far distances faster than impulse. Get the bearing and the distance from Science or "
    "Relay, steer to the bearing, set the distance on the slider and press jump. A countdown follows.";
constexpr std::string_view kJumpHelmOperationsText =
    "The jump drive covers far distances faster than impulse. Get the bearing and the distance from Operations, "
    "steer to the bearing, set the distance on the slider and press jump. A countdown follows.";
constexpr std::string_view kJumpEngineerText =
    "Jumps use much energy and heat the jump drive; coolant counters the heat. A damaged drive, or one with less "
    "than about 25% power, slowly loses its charge. More power charges it faster between jumps.";
constexpr ConsoleMessage kJumpMessages[] = {
    {"Helms", "add_jump_drive_msg_hlm", "msgHelms", kJumpHelmText},
    {"Tactical", "add_jump_drive_msg_tac", "msgHelms", kJumpHelmText},
    {"Single", "add_jump_drive_msg_pil", "msgHelms", kJumpHelmText},
    {"Engineering", "add_jump_drive_msg_eng", "msgEngineer", kJumpEngineerText},
    {"Engineering+", "add_jump_drive_msg_epl", "msgEngineer", kJumpEngineerText},
};
constexpr ConsoleMessage kJumpOperationsMessages[] = {
    {"Helms", "add_jump_drive_msg_hlm", "msgHelms", kJumpHelmOperationsText},
    {"Tactical", "add_jump_drive_msg_tac", "msgHelms", kJumpHelmOperationsText},
    {"Single", "add_jump_drive_msg_pil", "msgHelms", kJumpHelmOperationsText},
    {"Engineering", "add_jump_drive_msg_eng", "msgEngineer", kJumpEngineerText},
    {"Engineering+", "add_jump_drive_msg_epl", "msgEngineer", kJumpEngineerText},
};
constexpr std::string_view kNukeText =
    "A nuke's blast has a radius of one unit. It is easy to destroy your own ship or your friends with it: keep a "
    "clear path to the target and keep friends away from the blast.";
constexpr ConsoleMessage kNukeMessages[] = {
    {"Helms", "add_nukes_msg_hlm", "msgHelms", kNukeText},
    {"Weapons", "add_nukes_msg_wea", "msgHelms", kNukeText},
    {"Tactical", "add_nukes_msg_tac", "msgHelms", kNukeText},
    {"Single", "add_nukes_msg_pil", "msgHelms", kNukeText},
};
constexpr ConsoleMessage kProbeMessages[] = {
    {"Relay", "add_probes_msg_rel", "msgRelay",
     "A probe gives scanner information 5 units around it. Linked to Science, it lets Science scan there. Some "
     "stations slowly restock probes while you are docked. A probe within 5 units of a neutral station can open "
     "comms with it. Launch one with the button and a click on the map. A probe has about ten minutes of energy, "
     "and enemies can shoot it down."},
};
constexpr ConsoleMessage kHackingMessages[] = {
    {"Relay", "enable_hacking_msg_rel", "msgRelay",
     "Hacking degrades ships within comms range: pick the enemy, start hacking, pick a subsystem and win the mini "
     "game (mine sweeper or lights out). Each success halves the reported effectiveness; a system reported fully "
     "hacked still runs at 25%."},
};

constexpr Upgrade kUpgrades[] = {
    {1, "Install EMPs", "The shipyard weapons specialists on %s have installed EMPs on %s.", kEmpMessages, emp},
    {3, "Increase long range sensor range",
     "The science technicians on %s have increased the long range sensor range on %s.", kSensorMessages, sensors},
    {5, "Install combat maneuver", "The %s shipyard workers have installed combat maneuver on %s.", kCombatMessages,
     combat_maneuver},
    {7, "Install jump drive", "The %s shipyard workers have installed a jump drive on %s.", kJumpMessages, jump_drive},
    {10, "Install nuclear weapons", "The %s shipyard weapons specialists have installed nukes on %s.", kNukeMessages,
     nukes},
    {12, "Install scan proble launch system",
     "The science and shipyard propulsion miniaturization specialists on %s have installed a probe launch system "
     "and probes on %s.",
     kProbeMessages, probes},
    {14, "Install hacking system", "The cyber security technicians on %s installed a hacking system on %s.",
     kHackingMessages, hacking},
};

constexpr RestoreStep kRestoreSteps[] = {
    {1, std::nullopt, 5, 9},  {2, emp, 3, 5},           {3, std::nullopt, 3, 5},  {4, sensors, 3, 3},
    {5, std::nullopt, 3, 3},  {6, combat_maneuver, 3, 3}, {7, std::nullopt, 3, 3}, {8, jump_drive, 3, 3},
    {9, std::nullopt, 3, 3},  {10, std::nullopt, 3, 3}, {11, nukes, 3, 3},        {12, std::nullopt, 3, 3, true},
    {13, probes, 3, 3},       {14, std::nullopt, 3, 3}, {15, hacking, 3, 3},      {16, std::nullopt, 3, 3},
};

constexpr VoiceClip kVoiceClips[] = {
    {"WelcomeToTiberius", 23.011},  {"EnemyVesselsDetected", 1.36},         {"HostileShips", 1.5},
    {"IncomingEnemyVessels", 1.331}, {"WarshipsIdentified", 3.326},         {"MakeSureThatFreighterGetsHere", 3.159},
    {"SupplyRun", 2.049},           {"WarWithTheRadadir", 12.728},
};

using enum TerrainObject;
constexpr TerrainDef kTerrain[] = {
    {4, 1, 2, "Star", planet, "Star"},       {4, 1, 2, "Hole", black_hole, ""},
    {7, -1, -1, "Tiny", scan_probe, ""},     {4, 7, 15, "Tiny", warp_jammer, ""},
    {6, 3, 9, "Tiny", artifact, "Jammer"},   {3, 1, 3, "Hole", worm_hole, ""},
    {6, 1, 2, "Tiny", artifact, "Sensor"},   {8, -1, -1, "Tiny", artifact, "Ad"},
    {8, -1, -1, "Neb", nebula, ""},          {5, -1, -1, "Mine", mine, ""},
    {5, 3, 9, "Circ", mine, "Circle"},       {5, 3, 9, "Rect", mine, "Rectangle"},
    {5, 2, 5, "Field", asteroid, "Field"},   {6, 2, 5, "Blob", asteroid, "Blob"},
    {6, 2, 5, "Blob", mine, "Blob"},         {4, 10, 10, "Trans", cpu_ship, "Transport"},
};

constexpr RadiusClass kRadiusClasses[] = {
    {"Blob", 1500, 4500}, {"Star", 600, 1400}, {"Hole", 6000, 6000}, {"Tiny", 200, 200},   {"Neb", 3000, 3000},
    {"Mine", 1000, 1000}, {"Rect", 4000, 10000}, {"Circ", 4000, 4000}, {"Field", 2000, 8000}, {"Trans", 600, 600},
};

constexpr WarpJammerLetter kWarpJammerLetters[] = {
    {"Diver Uvud", "H"}, {"Independent", "I"}, {"Radadir", "K"}, {"Devudored", "A"}, {"Dizede", "E"}, {"Ghosts", "G"},
    {"Vedodoza", "B"},   {"TSN", "T"},         {"USN", "U"},     {"CUF", "C"},       {"Mehklar", "M"},
};

constexpr std::string_view kTransportFactions[] = {"Independent", "Radadir", "Vedodoza",
                                                   "Ghosts",      "Devudored", "Independent"};
constexpr std::string_view kStationFactions[] = {"Diver Uvud",  "TSN",       "USN",    "CUF",      "Ghosts",
                                                 "Independent", "Devudored", "Dizede", "Vedodoza", "Radadir"};
constexpr std::string_view kSinisterFactions[] = {"Ghosts", "Dizede", "Radadir", "Vedodoza"};

}  // namespace

std::span<const MissionRow> missionRows() { return kMissions; }
std::span<const FleetTemplate> shipTemplates() { return kShipTemplates; }
std::span<const StationSpacing> stationSpacing() { return kStationSpacing; }
std::span<const Upgrade> upgrades() { return kUpgrades; }
std::span<const ConsoleMessage> jumpDriveOperationsMessages() { return kJumpOperationsMessages; }
std::span<const RestoreStep> restoreSteps() { return kRestoreSteps; }
std::span<const VoiceClip> voiceClips() { return kVoiceClips; }
std::span<const TerrainDef> terrainDefs() { return kTerrain; }
std::span<const RadiusClass> radiusClasses() { return kRadiusClasses; }
std::span<const WarpJammerLetter> warpJammerLetters() { return kWarpJammerLetters; }
std::span<const std::string_view> transportFactions() { return kTransportFactions; }
std::span<const std::string_view> stationFactions(bool with_radadir) {
  return std::span(kStationFactions).first(with_radadir ? 10 : 9);
}
std::optional<std::size_t> terrainRowFor(std::span<const TerrainKind> kinds, double roll) {
  double sum = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    sum += kinds[i].chance;
    if (sum >= roll) return i;
  }
  return std::nullopt;
}
bool sinisterFaction(std::string_view faction) { return std::ranges::find(kSinisterFactions, faction) != std::end(kSinisterFactions); }

}  // namespace tarnholm::cadet
