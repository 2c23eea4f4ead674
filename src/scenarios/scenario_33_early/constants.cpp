// The exercise's constant tables: names, codes, ship statistics, enemy templates, goods and orbit
// schemes.
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_33_early/exercise_records.h"

namespace tarnholm::early {
namespace {

constexpr PredefinedShip kPredefinedPlayerShips[] = {
    {"Damocles", "WHEATHARBOR271"}, {"Endeavor", "COURSER164"}, {"Hyperion", "THAMES207"},
    {"Liberty", "HALCYON382"},      {"Prismatic", "INDEPENDENCE619"}, {"Visionary", "NEBULA845"},
    {"Ostrel", "PARADE160"},        {"Reliant", "CORSAIR457"},
};

constexpr std::string_view kTraineeNames[] = {
    "Albatross", "Andromeda", "Arrowhead", "Aurora",   "Beacon",    "Bulwark",   "Cadence",  "Carina",
    "Centurion", "Challenger", "Clarion",  "Comet",    "Constant",  "Dauntless", "Defiant",  "Discovery",
    "Eagle",     "Endurance", "Excalibur", "Falcon",   "Fortitude", "Gallant",   "Guardian", "Harbinger",
    "Horizon",   "Intrepid",  "Lexington", "Meridian", "Monarch",   "Odyssey",   "Paladin",  "Pathfinder",
    "Pegasus",   "Phoenix",   "Resolute",  "Sentinel", "Sovereign", "Valiant",   "Vigilant", "Zephyr",
};

constexpr std::string_view kTrainerNames[] = {
    "Black Fang",  "Blood Moon",  "Bone Saw",    "Carrion",    "Cinder",      "Cutthroat",   "Dread Tide",
    "Ember Claw",  "Gallows",     "Grim Wake",   "Hellion",    "Iron Maw",    "Jackal",      "Kraken",
    "Marauder",    "Nightshade",  "Plunder",     "Rancor",     "Ravager",     "Red Talon",   "Reaver",
    "Rust Bucket", "Scavenger",   "Scourge",     "Shiv",       "Skullcrack",  "Slag",        "Spite",
    "Storm Crow",  "Sulfur",      "Thorn",       "Vandal",     "Venom",       "Vex",         "Viper",
    "Vulture",     "Warthog",     "Widowmaker",  "Wraith",     "Zealot",
};

constexpr std::string_view kControlCodeStems[] = {
    "ANCHOR",  "BANNER",   "BASTION",  "BRIGHTWATER", "CANYON",   "CASCADE",  "CITADEL",  "COBALT",
    "COMPASS", "CRESCENT", "DRIFTWOOD", "EMBER",      "FALCONRY", "FIRELIGHT", "GRANITE", "HARBOR",
    "HEARTH",  "HIGHLAND", "JUNIPER",  "KESTREL",     "LANTERN",  "MAGNOLIA", "MARINER",  "MEADOW",
    "MONSOON", "NORTHSTAR", "ORCHARD", "PINNACLE",    "QUARRY",   "RAMPART",  "RIVERBEND", "SAFFRON",
    "SANDSTONE", "SUMMIT",  "TIMBER",  "TRIDENT",     "VALLEY",   "WAYPOINT", "WILDFIRE", "WINTERGREEN",
};

// name, strength, cargo, long-range radar, short-range radar, probes (none), the reach added to a
// planet's radius for contact
constexpr PlayerShipStats kPlayerShipStats[] = {
    {"Atlantis", 52, 6, 30000, 5000, 0, 400},
    {"Benedict", 10, 9, 30000, 5500, 0, 400},
    {"Crucible", 45, 5, 20000, 6000, 0, 400},
    {"Ender", 100, 20, 45000, 7000, 0, 2000},
    {"Flavia P.Falcon", 13, 15, 40000, 5000, 0, 200},
    {"Kiriya", 10, 9, 35000, 5000, 0, 400},
    {"Marrowick", 40, 6, 30000, 5000, 0, 300},
    {"Maverick", 45, 5, 20000, 4000, 0, 400},
    {"MP52 Hornet", 7, 3, 18000, 4000, 0, 100},
    {"Nautilus", 12, 7, 22000, 4000, 0, 100},
    {"Phobos M3P", 19, 10, 25000, 5000, 0, 200},
    {"Piranha", 16, 8, 25000, 6000, 0, 200},
    {"Player Cruiser", 40, 6, 30000, 5000, 0, 400},
    {"Player Fighter", 7, 3, 15000, 4500, 0, 100},
    {"Player Missile Cr.", 45, 8, 35000, 6000, 0, 200},
    {"Repulse", 14, 12, 38000, 5000, 0, 200},
    {"Saipan", 30, 4, 25000, 4500, 0, 400},
    {"Striker", 8, 4, 35000, 5000, 0, 200},
    {"ZX-Lindworm", 8, 3, 18000, 5500, 0, 100},
};

using V = CpuShipVariants;
constexpr FleetTemplate kShipTemplates[] = {
    {"Adder MK3", 5, &V::stockTemplate},       {"Adder MK4", 6, &V::stockTemplate},
    {"Adder MK5", 7, &V::stockTemplate},       {"Adder MK6", 8, &V::stockTemplate},
    {"Adder MK7", 9, &V::stockTemplate},       {"Adder MK8", 10, &V::stockTemplate},
    {"Adder MK9", 11, &V::stockTemplate},      {"Adv. Gunship", 20, &V::stockTemplate},
    {"Atlantis X23", 50, &V::stockTemplate},   {"Blade", 7, &V::stockTemplate},
    {"Blockade Runner", 65, &V::stockTemplate}, {"Cruiser", 18, &V::stockTemplate},
    {"Dagger", 6, &V::stockTemplate},          {"Dreadnought", 80, &V::stockTemplate},
    {"Elara P2", 28, &V::stockTemplate},       {"Fighter", 6, &V::stockTemplate},
    {"Gunner", 7, &V::stockTemplate},          {"Gunship", 17, &V::stockTemplate},
    {"Jagger", 5, &V::stockTemplate},          {"Karnack", 17, &V::stockTemplate},
    {"Missile Cruiser", 14, &V::stockTemplate}, {"MT52 Hornet", 5, &V::stockTemplate},
    {"MU52 Hornet", 5, &V::stockTemplate},     {"Nirvana R5", 19, &V::stockTemplate},
    {"Nirvana R5A", 20, &V::stockTemplate},    {"Phobos M3", 16, &V::stockTemplate},
    {"Phobos T3", 15, &V::stockTemplate},      {"Piranha F8", 15, &V::stockTemplate},
    {"Piranha F12", 15, &V::stockTemplate},    {"Piranha F12.M", 16, &V::stockTemplate},
    {"Racer", 4, &V::stockTemplate},           {"Ranus U", 25, &V::stockTemplate},
    {"Shooter", 4, &V::stockTemplate},         {"Stalker Q7", 25, &V::stockTemplate},
    {"Stalker R7", 25, &V::stockTemplate},     {"Starhammer II", 70, &V::stockTemplate},
    {"Storm", 22, &V::stockTemplate},          {"Strikeship", 4, &V::stockTemplate},
    {"WX-Lindworm", 7, &V::stockTemplate},     {"Cucaracha", 36, &V::cucaracha},
    {"Farco 3", 16, &V::farco3},               {"FX64 Hornet", 8, &V::hornetFX64},
    {"Hurricane", 46, &V::hurricane},          {"Jade 5", 15, &V::jade5},
    {"K3 Fighter", 8, &V::k3fighter},          {"MT55 Hornet", 6, &V::hornetMT55},
    {"MV52 Hornet", 6, &V::hornetMV52},        {"Phobos R2", 13, &V::phobosR2},
    {"Phobos T4", 18, &V::phobosT4},           {"Predator", 42, &V::predator},
};

// Every CPU ship type the exercise meets near its planets.
constexpr ShipTemplateDistance kShipTemplateDistances[] = {
    {"Adder MK3", 100},          {"Adder MK4", 100},          {"Adder MK5", 100},
    {"Adder MK6", 100},          {"Adder MK7", 100},          {"Adder MK8", 100},
    {"Adder MK9", 100},          {"Adv. Gunship", 400},       {"Adv. Striker", 300},
    {"Atlantis X23", 400},       {"Atlantis", 400},           {"Battlestation", 2000},
    {"Blade", 300},              {"Blockade Runner", 400},    {"Cruiser", 200},
    {"Cucaracha", 200},          {"Dagger", 100},             {"Defense platform", 800},
    {"Dreadnought", 400},        {"Elara P2", 300},           {"Farco 3", 100},
    {"Fiend G5", 300},           {"Fighter", 100},            {"Flavia", 200},
    {"Flavia P.Falcon", 200},    {"FX64 Hornet", 100},        {"Gunner", 100},
    {"Gunship", 400},            {"Hurricane", 200},          {"Jade 5", 100},
    {"Jagger", 100},             {"Jump Carrier", 800},       {"K3 Fighter", 100},
    {"Karnack", 200},            {"Kiriya", 400},             {"Marrowick", 300},
    {"Maverick", 400},           {"Missile Cruiser", 200},    {"MP52 Hornet", 100},
    {"MT52 Hornet", 100},        {"MT55 Hornet", 100},        {"MU52 Hornet", 100},
    {"MV52 Hornet", 100},        {"Nirvana R5", 200},         {"Nirvana R5A", 200},
    {"Odin", 1500},              {"Phobos M3", 200},          {"Phobos R2", 200},
    {"Phobos T3", 200},          {"Phobos T4", 200},          {"Piranha F12", 200},
    {"Piranha F12.M", 200},      {"Piranha F8", 200},         {"Predator", 200},
    {"Racer", 100},              {"Ranus U", 200},            {"Repulse", 200},
    {"Shooter", 100},            {"Stalker Q7", 200},         {"Stalker R7", 200},
    {"Starhammer II", 400},      {"Storm", 200},              {"Strikeship", 200},
    {"Transport1x1", 100},       {"Transport1x2", 150},       {"Transport1x5", 200},
    {"Transport2x5", 250},       {"Transport3x5", 300},       {"Transport4x5", 350},
    {"Transport5x5", 400},       {"Tug", 150},                {"Vedodoza Breaker", 300},
    {"Vedodoza Destroyer", 400}, {"Vedodoza Drone", 100},     {"Vedodoza Feeder", 200},
    {"Vedodoza Fighter", 100},   {"Vedodoza Queen", 1000},    {"Vedodoza Scout", 100},
    {"Vedodoza Worker", 100},    {"Weapons platform", 400},   {"WX-Lindworm", 100},
};
// Freighters: "<kind> Freighter <n>" and "<kind> Jump Freighter <n>", by their size n.
constexpr double kFreighterDistance[] = {100, 150, 200, 300, 400};

constexpr std::string_view kCommonGoods[] = {
    "food",     "medicine", "luxury",  "gold",     "platinum",    "dilithium",   "tritanium",
    "nickel",   "cobalt",   "optic",   "filament", "sensor",      "lifter",      "software",
    "circuit",  "battery",  "robotic", "android",  "warp",        "impulse",     "shield",
    "beam",     "transporter", "repulsor", "tractor", "communication", "autodoc", "nanites",
};

constexpr OrbitalScheme kOrbitalSchemes[] = {
    {"Sedate", 6, 6}, {"Calm", 4.5, 6}, {"Moving Along", 3, 6}, {"Quick Time", 2.25, 2.25}, {"Ludicrous Speed", 1, 1},
};

}  // namespace

std::span<const PredefinedShip> predefinedPlayerShipRows() { return kPredefinedPlayerShips; }
std::span<const std::string_view> traineePlayerShipNames() { return kTraineeNames; }
std::span<const std::string_view> trainerPlayerShipNames() { return kTrainerNames; }
std::span<const std::string_view> controlCodeStems() { return kControlCodeStems; }
std::span<const PlayerShipStats> playerShipStats() { return kPlayerShipStats; }
const PlayerShipStats* findPlayerShipStats(std::string_view template_name) {
  return findRow(kPlayerShipStats, template_name);
}
std::span<const FleetTemplate> shipTemplates() { return kShipTemplates; }
const FleetTemplate* findShipTemplate(std::string_view type_name) { return findRow(kShipTemplates, type_name); }
std::span<const std::string_view> commonGoods() { return kCommonGoods; }
std::span<const OrbitalScheme> orbitalSchemes() { return kOrbitalSchemes; }
const OrbitalScheme* findOrbitalScheme(std::string_view name) { return findRow(kOrbitalSchemes, name); }

std::optional<double> shipTemplateDistance(std::string_view type_name) {
  if (const ShipTemplateDistance* row = findRow(kShipTemplateDistances, type_name)) return row->distance;
  const auto freighter = type_name.find("Freighter ");
  if (freighter == std::string_view::npos || type_name.size() != freighter + 11) return std::nullopt;
  const char size = type_name.back();
  if (size < '1' || size > '5') return std::nullopt;
  return kFreighterDistance[size - '1'];
}

}  // namespace tarnholm::early
