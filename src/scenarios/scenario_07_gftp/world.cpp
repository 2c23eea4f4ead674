#include "scenarios/scenario_07_gftp/world.h"

namespace tarnholm {

namespace {

constexpr std::string_view kHornet = "MT52 Hornet";
constexpr std::string_view kFighter = "Vedodoza Fighter";
constexpr std::string_view kBreaker = "Vedodoza Breaker";
constexpr std::string_view kFeeder = "Vedodoza Feeder";
constexpr std::string_view kNavy = "Diver Uvud";
constexpr std::string_view kSwarm = "Vedodoza";
constexpr std::string_view kGhosts = "Ghosts";

}  // namespace

const ShipRow kParangon{"Phobos T3", kNavy, "HNS Parangon", {-21500, 44500}};
const std::array<ShipRow, 3> kParangonWing{{
    {kHornet, kNavy, "P-1", {-21600, 45000}},
    {kHornet, kNavy, "P-2", {-21000, 44000}},
    {kHornet, kNavy, "P-3", {-22000, 46000}},
}};
const std::array<ShipRow, 4> kStrikeTeam{{
    {kFighter, kSwarm, "Ksa-1", {-43000, 47000}},
    {kFighter, kSwarm, "Ksa-2", {-43000, 46000}},
    {kFighter, kSwarm, "Ksa-3", {-43000, 45000}},
    {kFighter, kSwarm, "Ksa-4", {-43000, 44000}},
}};
const ShipRow kEuphrates{"Piranha F12", kNavy, "HNS Euphrates", {31000, 8500}};
const std::array<ShipRow, 2> kEuphratesWing{{{kHornet, kNavy, "", {32500, 8500}}, {kHornet, kNavy, "", {32500, 9500}}}};
const ShipRow kTigris{"Phobos T3", kNavy, "HNS Tigris", {33000, 9000}};
const std::array<ShipRow, 2> kTigrisWing{{{kHornet, kNavy, "", {31500, 8500}}, {kHornet, kNavy, "", {31500, 9500}}}};
const std::array<ShipRow, 3> kBreakers{{
    {kBreaker, kSwarm, "Nleb-1", {60000, 7000}},
    {kBreaker, kSwarm, "Nleb-2", {59000, 6000}},
    {kBreaker, kSwarm, "Nleb-3", {58000, 5000}},
}};
const std::array<ShipRow, 4> kBreakerFighters{{
    {kFighter, kSwarm, "Nleb-1A", {63000, 8000}},
    {kFighter, kSwarm, "Nleb-1B", {65000, 9000}},
    {kFighter, kSwarm, "Nleb-2A", {66000, 10000}},
    {kFighter, kSwarm, "Nleb-2B", {67000, 11000}},
}};
const ShipRow kLightbringer{"Phobos T3", "Devudored", "Lightbringer", GhostFromThePast::kLightbringerStart};
const ShipRow kSwarmCommand{"Vedodoza Queen", kGhosts, "Swarm Command", GhostFromThePast::kSwarmCommandStart};
const std::array<ShipRow, 5> kDrones{{
    {kFighter, kGhosts, "Drone-1", {36000, 53000}},
    {kFighter, kGhosts, "Drone-2", {34000, 53000}},
    {kFighter, kGhosts, "Drone-3", {35000, 52000}},
    {kFighter, kGhosts, "Drone-4", {35000, 54000}},
    {kFighter, kGhosts, "Drone-5", {35500, 53500}},
}};
const std::array<ShipRow, 6> kZinGroup{{
    {kFeeder, kSwarm, "Swarm Carrier Zin", {53000, 3000}},
    {kFighter, kSwarm, "Zin-1", {56000, 6000}},
    {kFighter, kSwarm, "Zin-2", {58000, 8000}},
    {kFighter, kSwarm, "Zin-3", {59000, 8000}},
    {kFighter, kSwarm, "Zin-4", {59000, 8000}},
    {kFighter, kSwarm, "Zin-5", {59000, 8000}},
}};
const std::array<ShipRow, 6> kSiteDefenders{{
    {"Phobos T3", kNavy, "HNS Bellwick", {-45000, -16000}},
    {kHornet, kNavy, "K-1", {-44000, -15000}},
    {kHornet, kNavy, "K-2", {-44500, -15500}},
    {kHornet, kNavy, "K-3", {-46000, -16000}},
    {kHornet, kNavy, "K-4", {-46500, -16500}},
    {kHornet, kNavy, "K-5", {-46500, -16500}},
}};
const std::array<ShipRow, 7> kFlenGroup{{
    {kBreaker, kSwarm, "Flen-1", {-51000, -16000}},
    {kBreaker, kSwarm, "Flen-2", {-51000, -17000}},
    {kFeeder, kSwarm, "Swarm Carrier Flen", {-52000, -17000}},
    {kFighter, kSwarm, "Flen-1A", {-53000, -16000}},
    {kFighter, kSwarm, "Flen-1B", {-53000, -16500}},
    {kFighter, kSwarm, "Flen-2A", {-53000, -17000}},
    {kFighter, kSwarm, "Flen-2B", {-53000, -17500}},
}};
const std::array<ShipRow, 5> kSlanGroup{{
    {kFighter, kSwarm, "Slan-1", {-61000, -13000}},
    {kFighter, kSwarm, "Slan-2", {-61000, -14000}},
    {kFighter, kSwarm, "Slan-3", {-61000, -15000}},
    {kFighter, kSwarm, "Slan-4", {-60000, -13000}},
    {kFighter, kSwarm, "Slan-5", {-60000, -15000}},
}};
const std::array<ShipRow, 4> kNsaAttackers{{
    {kHornet, kGhosts, "Z-1", {-20000, -10000}},
    {kHornet, kGhosts, "Z-2", {-20000, -10000}},
    {kHornet, kGhosts, "Z-3", {-20000, -11000}},
    {kHornet, kGhosts, "Z-4", {-20000, -11000}},
}};
const std::array<ShipRow, 3> kShivaEscorts{{
    {kHornet, kNavy, "S-1", {3000, 3000}},
    {kHornet, kNavy, "S-2", {1000, 1000}},
    {kHornet, kNavy, "S-3", {3000, 1000}},
}};
const std::array<ShipRow, 4> kSwarmDefenders{{
    {kHornet, kGhosts, "Z-1", {40000, 53000}},
    {kHornet, kGhosts, "Z-2", {40000, 53500}},
    {kHornet, kGhosts, "Z-3", {40000, 52500}},
    {kHornet, kGhosts, "Z-4", {40000, 52500}},
}};

}  // namespace tarnholm
