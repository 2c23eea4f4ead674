// What the settings select, the player ship rows and the enemy fleets' kinds.
#include "scenarios/scenario_55_ravidavuRedodi/tables.h"

#include <array>

#include "libs/cpu_ship_variants/cpu_ship_variants.h"

namespace tarnholm::ravidavu {

namespace {

using V = CpuShipVariants;

constexpr NamedValue kEnemyPowers[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5}};

constexpr MurphyLevel kMurphyLevels[] = {
    {"Easy", 0.5, 0.999, 0.99999, 0.005},
    {"Normal", 1, 0.995, 0.99995, 0.001},
    {"Hard", 2, 0.99, 0.9999, 0.0001},
};

constexpr TimeLimit kTimeLimits[] = {
    {"Unlimited", 300, 0}, {"30min", 200, 1800}, {"35min", 215, 2100}, {"40min", 230, 2400},
    {"45min", 245, 2700},  {"50min", 260, 3000}, {"55min", 275, 3300}, {"60min", 290, 3600},
};

constexpr PlayerShipStats row(std::string_view name, double strength, int cargo, double long_range,
                              double short_range) {
  return {.name = name,
          .strength = strength,
          .cargo = cargo,
          .long_range_radar = long_range,
          .short_range_radar = short_range};
}

constexpr PlayerShipStats kPlayerShipStats[] = {
    row("Atlantis", 52, 6, 30000, 5000),          row("Benedict", 10, 9, 30000, 5000),
    row("Crucible", 45, 5, 20000, 6000),          row("Ender", 100, 20, 45000, 7000),
    row("Flavia P.Falcon", 13, 15, 40000, 5000),  row("Marrowick", 30, 6, 35000, 6000),
    row("Kiriya", 10, 9, 35000, 5000),            row("Maverick", 45, 5, 20000, 4000),
    row("MP52 Hornet", 7, 3, 18000, 4000),        row("Nautilus", 12, 7, 22000, 4000),
    row("Phobos M3P", 19, 10, 25000, 5000),       row("Piranha", 16, 8, 25000, 6000),
    row("Player Cruiser", 40, 6, 30000, 5000),    row("Player Fighter", 7, 3, 15000, 4500),
    row("Player Missile Cr.", 45, 8, 35000, 6000), row("Repulse", 14, 12, 38000, 5000),
    row("Striker", 8, 4, 35000, 5000),            row("ZX-Lindworm", 8, 3, 18000, 5500),
};

// Stock templates by their names, variants by their type names; weakest first, so that kinds of
// one strength keep this order in a pool.
constexpr FleetTemplate kShipTemplates[] = {
    {"Gnat", 2, &V::gnat},
    {"Lite Drone", 3, &V::droneLite},
    {"Jacket Drone", 4, &V::droneJacket},
    {"Vedodoza Drone", 4, &V::stockTemplate},
    {"Heavy Drone", 5, &V::droneHeavy},
    {"MT52 Hornet", 5, &V::stockTemplate},
    {"MU52 Hornet", 5, &V::stockTemplate},
    {"Adder MK3", 5, &V::stockTemplate},
    {"MV52 Hornet", 6, &V::hornetMV52},
    {"Shepherd", 6, &V::shepherd},
    {"Fighter", 6, &V::stockTemplate},
    {"K2 Fighter", 7, &V::k2fighter},
    {"Touchy", 7, &V::touchy},
    {"Adder MK5", 7, &V::stockTemplate},
    {"K3 Fighter", 8, &V::k3fighter},
    {"FX64 Hornet", 8, &V::hornetFX64},
    {"Adder MK6", 8, &V::stockTemplate},
    {"Fighter II", 9, &V::fighter2},
    {"WZ-Lindworm", 9, &V::wzLindworm},
    {"Adder MK8", 10, &V::stockTemplate},
    {"Nirvana R5", 12, &V::stockTemplate},
    {"Phobos R2", 13, &V::phobosR2},
    {"Phobos T3", 15, &V::stockTemplate},
    {"Jade 5", 15, &V::jade5},
    {"Waddle 5", 15, &V::waddle5},
    {"Farco 3", 16, &V::farco3},
    {"Farco 5", 16, &V::farco5},
    {"Phobos T4", 18, &V::phobosT4},
    {"Farco 8", 19, &V::farco8},
    {"Gunship II", 20, &V::gunship2},
    {"Farco 11", 21, &V::farco11},
    {"Cruiser Drone", 23, &V::cruiserdrone},
    {"Farco 13", 24, &V::farco13},
    {"Stalker R7", 25, &V::stockTemplate},
    {"Whirlwind", 26, &V::whirlwind},
    {"Tempest", 30, &V::tempest},
    {"Maniapak", 34, &V::maniapak},
    {"Cucaracha", 36, &V::cucaracha},
    {"Predator", 42, &V::predator},
    {"Hurricane", 46, &V::hurricane},
    {"Weapons platform II", 50, &V::weaponsplatform2},
    {"K2 Breaker", 55, &V::k2breaker},
    {"Atlantis Y42", 60, &V::atlantisY42},
    {"Enforcer", 75, &V::enforcer},
    {"Dreadnought II", 85, &V::dreadnought2},
    {"Starhammer III", 85, &V::starhammerIII},
    {"Starhammer V", 90, &V::starhammerV},
    {"Tyr", 150, &V::tyr},
};

}  // namespace

std::span<const NamedValue> enemyPowers() { return kEnemyPowers; }
std::span<const MurphyLevel> murphyLevels() { return kMurphyLevels; }
std::span<const TimeLimit> timeLimits() { return kTimeLimits; }
std::span<const PlayerShipStats> playerShipStats() { return kPlayerShipStats; }
std::span<const FleetTemplate> shipTemplates() { return kShipTemplates; }

}  // namespace tarnholm::ravidavu
