// The player ship types the mission equips and the CPU ship kinds its fleets draw from.
#include "scenarios/scenario_44_outpost/tables.h"

namespace tarnholm::outpost {

namespace {

using V = CpuShipVariants;

// Cargo slots, probes and the reach kept clear (map units) of each player ship type.
constexpr PlayerShipStats kPlayerShipStats[] = {
    {.name = "Amalgam", .cargo = 7, .probes = 8, .distance = 400},
    {.name = "Atlantis", .cargo = 6, .probes = 10, .distance = 400},
    {.name = "Benedict", .cargo = 9, .probes = 10, .distance = 400},
    {.name = "Crucible", .cargo = 5, .probes = 9, .distance = 200},
    {.name = "Ender", .cargo = 20, .probes = 12, .distance = 2000},
    {.name = "Flavia P.Falcon", .cargo = 15, .probes = 5, .distance = 200},
    {.name = "Kiriya", .cargo = 9, .probes = 10, .distance = 400},
    {.name = "Marrowick", .cargo = 8, .probes = 8, .distance = 300},
    {.name = "Maverick", .cargo = 5, .probes = 9, .distance = 200},
    {.name = "Midian", .cargo = 9, .probes = 9, .distance = 200},
    {.name = "MP52 Hornet", .cargo = 3, .probes = 5, .distance = 100},
    {.name = "Nautilus", .cargo = 7, .probes = 10, .distance = 200},
    {.name = "Phobos M3P", .cargo = 10, .probes = 6, .distance = 200},
    {.name = "Piranha", .cargo = 8, .probes = 6, .distance = 200},
    {.name = "Player Cruiser", .cargo = 6, .probes = 10, .distance = 400},
    {.name = "Player Fighter", .cargo = 3, .probes = 4, .distance = 100},
    {.name = "Player Missile Cr.", .cargo = 8, .probes = 9, .distance = 200},
    {.name = "Raven", .cargo = 5, .probes = 7, .distance = 400},
    {.name = "Repulse", .cargo = 12, .probes = 8, .distance = 200},
    {.name = "Squid", .cargo = 8, .probes = 7, .distance = 200},
    {.name = "Striker", .cargo = 4, .probes = 6, .distance = 200},
    {.name = "ZX-Lindworm", .cargo = 3, .probes = 4, .distance = 100},
};

constexpr FleetTemplate kShipTemplates[] = {
    {"Gnat", 2, &V::gnat},
    {"Lite Drone", 3, &V::droneLite},
    {"Jacket Drone", 4, &V::droneJacket},
    {"Heavy Drone", 5, &V::droneHeavy},
    {"MT52 Hornet", 5, &V::stockTemplate},
    {"MU52 Hornet", 5, &V::stockTemplate},
    {"MV52 Hornet", 6, &V::hornetMV52},
    {"Adder MK3", 5, &V::stockTemplate},
    {"Adder MK4", 6, &V::stockTemplate},
    {"Adder MK5", 7, &V::stockTemplate},
    {"Adder MK6", 8, &V::stockTemplate},
    {"Adder MK7", 9, &V::stockTemplate},
    {"Adder MK8", 10, &V::stockTemplate},
    {"Adder MK9", 11, &V::stockTemplate},
    {"K2 Fighter", 7, &V::k2fighter},
    {"K3 Fighter", 8, &V::k3fighter},
    {"Waddle 5", 15, &V::waddle5},
    {"Jade 5", 15, &V::jade5},
    {"Phobos R2", 13, &V::phobosR2},
    {"Phobos T3", 15, &V::stockTemplate},
    {"Phobos T4", 18, &V::phobosT4},
    {"Piranha F12", 15, &V::stockTemplate},
    {"Nirvana R5", 12, &V::stockTemplate},
    {"Farco 3", 16, &V::farco3},
    {"Farco 5", 16, &V::farco5},
    {"Farco 8", 19, &V::farco8},
    {"Farco 11", 21, &V::farco11},
    {"Farco 13", 24, &V::farco13},
    {"Whirlwind", 19, &V::whirlwind},
    {"Maniapak", 34, &V::maniapak},
    {"Cucaracha", 36, &V::cucaracha},
    {"Tempest", 30, &V::tempest},
    {"Hurricane", 46, &V::hurricane},
    {"Predator", 42, &V::predator},
    {"Enforcer", 40, &V::enforcer},
    {"Atlantis Y42", 60, &V::atlantisY42},
    {"Starhammer V", 90, &V::starhammerV},
};

// The reach kept clear of each CPU ship type, map units; a type without a row counts 400.
constexpr TemplateDistance kShipTemplateDistance[] = {
    {"Gnat", 300},          {"Lite Drone", 300},   {"Jacket Drone", 300}, {"Heavy Drone", 300},
    {"MT52 Hornet", 100},   {"MU52 Hornet", 100},  {"MV52 Hornet", 100},  {"Adder MK3", 100},
    {"Adder MK4", 100},     {"Adder MK5", 100},    {"Adder MK6", 100},    {"Adder MK7", 100},
    {"Adder MK8", 100},     {"Adder MK9", 100},    {"K2 Fighter", 300},   {"K3 Fighter", 300},
    {"Waddle 5", 100},      {"Jade 5", 100},       {"Phobos R2", 200},    {"Phobos T3", 200},
    {"Phobos T4", 200},     {"Piranha F12", 200},  {"Nirvana R5", 200},   {"Farco 3", 200},
    {"Farco 5", 200},       {"Farco 8", 200},      {"Farco 11", 200},     {"Farco 13", 200},
    {"Whirlwind", 200},     {"Maniapak", 250},     {"Cucaracha", 200},    {"Tempest", 200},
    {"Hurricane", 200},     {"Predator", 200},     {"Enforcer", 400},     {"Atlantis Y42", 400},
    {"Starhammer V", 400},  {"Defense platform", 800},
};

}  // namespace

std::span<const PlayerShipStats> playerShipStats() { return kPlayerShipStats; }
std::span<const FleetTemplate> shipTemplates() { return kShipTemplates; }
std::span<const TemplateDistance> shipTemplateDistance() { return kShipTemplateDistance; }

}  // namespace tarnholm::outpost
