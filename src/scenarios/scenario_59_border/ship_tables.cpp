// The ships of the border war: what each player ship type brings, the CPU ship kinds of both
// sides' fleets, and the schedule of Radadir reinforcements.
#include "scenarios/scenario_59_border/tables.h"

namespace tarnholm::border {

namespace {

using V = CpuShipVariants;

constexpr double kLong = 30000;
constexpr double kShort = 5000;

constexpr PlayerShipStats row(std::string_view name, double strength, int cargo, double long_range, double short_range,
                              bool tractor, bool mining, double boost, std::optional<double> strafe) {
  return {.name = name,
          .strength = strength,
          .cargo = cargo,
          .long_range_radar = long_range,
          .short_range_radar = short_range,
          .tractor = tractor,
          .mining = mining,
          .cm_boost = boost,
          .cm_strafe = strafe};
}

// The stock rows follow the data sheets (score, cargo, combat manoeuvre); the unique types keep
// their base's manoeuvre and add a little to its score.
constexpr PlayerShipStats kPlayerShipStats[] = {
    row("Atlantis", 52, 6, kLong, kShort, true, false, 400, 250),
    row("Benedict", 10, 9, kLong, kShort, true, false, 400, 250),
    row("Crucible", 45, 5, 20000, 6000, false, false, 400, 250),
    row("Ender", 100, 20, 45000, 7000, true, false, 800, 500),
    row("Flavia P.Falcon", 13, 15, 40000, 5000, true, true, 250, 150),
    row("Kiriya", 10, 9, 35000, kShort, true, false, 400, 250),
    row("Marrowick", 30, 6, kLong, kShort, false, true, 200, 150),
    row("Maverick", 45, 5, 20000, 4000, false, false, 400, 250),
    row("MP52 Hornet", 7, 3, 18000, 4000, false, false, 600, std::nullopt),
    row("Nautilus", 12, 7, 22000, 4000, false, true, 250, 150),
    row("Phobos M3P", 19, 10, 25000, kShort, true, false, 400, 250),
    row("Piranha", 16, 8, 25000, 6000, false, false, 200, 150),
    row("Player Cruiser", 40, 6, kLong, kShort, false, false, 400, 250),
    row("Player Fighter", 7, 3, 15000, 4500, false, false, 600, std::nullopt),
    row("Player Missile Cr.", 45, 8, 35000, 6000, false, false, 450, 150),
    row("Repulse", 14, 12, 38000, kShort, true, true, 250, 150),
    row("Saipan", 30, 4, 25000, 4500, true, false, 300, 200),
    row("Striker", 8, 4, 35000, kShort, false, false, 250, 150),
    row("ZX-Lindworm", 8, 3, 18000, 5500, false, false, 250, 150),
    row("Proto-Atlantis", 55, 6, kLong, kShort, true, false, 400, 250),
    row("Redhook", 20, 8, 25000, 6000, false, true, 200, 150),
    row("Stricken", 11, 4, 35000, kShort, false, false, 250, 150),
    row("Destroyer III", 25, 7, 35000, 6000, false, false, 450, 150),
    row("Ulvareth", 31, 6, kLong, kShort, false, true, 200, 150),
    row("Atlantis II", 56, 6, kLong, kShort, true, false, 400, 250),
};

// Weakest first.
constexpr FleetTemplate kShipTemplates[] = {
    {"Vedodoza Drone", 4, &V::stockTemplate},
    {"MT52 Hornet", 5, &V::stockTemplate},
    {"MU52 Hornet", 5, &V::stockTemplate},
    {"Adder MK3", 5, &V::stockTemplate},
    {"Adder MK4", 6, &V::stockTemplate},
    {"Fighter", 6, &V::stockTemplate},
    {"K2 Fighter", 7, &V::k2fighter},
    {"Adder MK5", 7, &V::stockTemplate},
    {"WX-Lindworm", 7, &V::stockTemplate},
    {"Vedodoza Scout", 8, &V::stockTemplate},
    {"Adder MK6", 8, &V::stockTemplate},
    {"Adder MK7", 9, &V::stockTemplate},
    {"Adder MK8", 10, &V::stockTemplate},
    {"Nirvana R5", 12, &V::stockTemplate},
    {"Phobos R2", 13, &V::phobosR2},
    {"Phobos T3", 15, &V::stockTemplate},
    {"Piranha F12", 15, &V::stockTemplate},
    {"Piranha F12.M", 16, &V::stockTemplate},
    {"Phobos M3", 16, &V::stockTemplate},
    {"Karnack", 17, &V::stockTemplate},
    {"Gunship", 17, &V::stockTemplate},
    {"Cruiser", 18, &V::stockTemplate},
    {"Storm", 22, &V::stockTemplate},
    {"Stalker Q7", 25, &V::stockTemplate},
    {"Stalker R7", 25, &V::stockTemplate},
    {"Ranus U", 25, &V::stockTemplate},
    {"Vedodoza Breaker", 45, &V::stockTemplate},
    {"Atlantis X23", 50, &V::stockTemplate},
};

constexpr std::string_view kIdleDefenseFleet[] = {"MT52 Hornet", "MT52 Hornet", "Adder MK5", "Adder MK5", "Phobos T3"};

// Early waves come apart, later ones close together and heavier.
constexpr Reinforcement kReinforcements[] = {
    {14, 0.5}, {12, 0.8}, {12, 1}, {10, 1.2}, {10, 1.5}, {9, 1.8}, {8, 2}, {8, 2.5}, {7, 3},
};

}  // namespace

std::span<const PlayerShipStats> playerShipStats() { return kPlayerShipStats; }
std::span<const FleetTemplate> shipTemplates() { return kShipTemplates; }
std::span<const std::string_view> idleDefenseFleet() { return kIdleDefenseFleet; }
std::span<const Reinforcement> enemyReinforcementSchedule() { return kReinforcements; }

}  // namespace tarnholm::border
