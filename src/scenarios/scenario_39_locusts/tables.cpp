#include "scenarios/scenario_39_locusts/tables.h"

namespace tarnholm::locust_tables {

namespace {

const LocustSwarm::PlanetEntry kPlanets[] = {
    {{"Biju", "Aldea", "Bersallis"}, "planets/gas-1.png", {}, {}, {}},
    {{"Farius Prime", "Deneb", "Mordan"}, "planets/gas-2.png", {}, {}, {}},
    {{"Halvern-7b", "Alpha Omicron", "Nelvana"}, "planets/gas-3.png", {}, {}, {}},
    {{"Alderaan", "Dagobah", "Dantooine", "Rigel"},
     "planets/planet-1.png",
     "planets/clouds-1.png",
     "planets/atmosphere.png",
     {}},
    {{"Pahvo", "Penthara", "Scalos"}, "planets/planet-4.png", "planets/clouds-3.png", "planets/atmosphere.png", {}},
    {{"Tanuga", "Vacca", "Terlina", "Timor"},
     "planets/planet-5.png",
     "planets/clouds-2.png",
     "planets/atmosphere.png",
     {}},
};

const LocustSwarm::MoonEntry kMoons[] = {
    {{"Ganymede", "Europa", "Deimos", "Callisto", "Amalthea"}, "planets/moon-1.png"},
    {{"Himalia", "Ananke", "Pasiphe", "Sinope", "Lysithea"}, "planets/moon-2.png"},
    {{"Leda", "Adrastea", "Arinome", "Metis", "Chaldene"}, "planets/moon-3.png"},
};

constexpr std::string_view kAtlantisNames[] = {"Bulwark", "Meridian", "Tidewater", "Stormcaller", "High Vigil"};
constexpr std::string_view kCrucibleNames[] = {"Anvil", "Forgeheart", "Slag Runner", "Tempered Edge"};
constexpr std::string_view kMaverickNames[] = {"Wildcard", "Drifter", "Longshot", "Free Hand"};
constexpr std::string_view kPhobosNames[] = {"Dread Lantern", "Grim Patience", "Iron Rook", "Night Heron"};
constexpr std::string_view kPiranhaNames[] = {"Needle Swarm", "Red Gill", "Quickbite", "Shoal Breaker"};
constexpr std::string_view kHornetNames[] = {"Stinger", "Buzzsaw", "Yellowjacket", "Wasp Wing"};
constexpr std::string_view kPlayerCruiserNames[] = {"Steadfast", "Long Watch", "Harbourlight", "Keel True"};
constexpr std::string_view kNautilusNames[] = {"Deep Tide", "Mine Sower", "Quiet Shell", "Undertow"};
constexpr std::string_view kFlaviaNames[] = {"Swift Courier", "Feather Run", "Kestrel", "Tailwind"};
constexpr std::string_view kRepulseNames[] = {"Rebuff", "Stone Wall", "Hard Refusal", "Backhand"};
constexpr std::string_view kLeftoverNames[] = {
    "Wayfarer", "Lodestar", "Ember Trail", "Far Signal", "Silver Thread", "Quiet Lamp", "Brightwater", "Cinder Fall",
    "Dawn Patrol", "Hollow Star", "Kingfisher", "Lark Rising", "Morning Bell", "North Reach", "Open Hand", "Pale Comet",
};

constexpr ShipNameList kPlayerShipNames[] = {
    {"Atlantis", kAtlantisNames},
    {"Crucible", kCrucibleNames},
    {"Maverick", kMaverickNames},
    {"Phobos M3P", kPhobosNames},
    {"Piranha", kPiranhaNames},
    {"MP52 Hornet", kHornetNames},
    {"Player Cruiser", kPlayerCruiserNames},
    {"Nautilus", kNautilusNames},
    {"Flavia P.Falcon", kFlaviaNames},
    {"Repulse", kRepulseNames},
    {kLeftovers, kLeftoverNames},
};

// The scan probes of each player ship template.
constexpr PlayerShipStats kPlayerShipStats[] = {
    {.name = "Atlantis", .probes = 10}, {.name = "Benedict", .probes = 10}, {.name = "Crucible", .probes = 9},
    {.name = "Ender", .probes = 12}, {.name = "Flavia P.Falcon", .probes = 8}, {.name = "Kiriya", .probes = 10},
    {.name = "Marrowick", .probes = 8}, {.name = "Maverick", .probes = 9}, {.name = "MP52 Hornet", .probes = 5},
    {.name = "Nautilus", .probes = 10}, {.name = "Phobos M3P", .probes = 6}, {.name = "Piranha", .probes = 6},
    {.name = "Player Cruiser", .probes = 10}, {.name = "Player Fighter", .probes = 4},
    {.name = "Player Missile Cr.", .probes = 8}, {.name = "Repulse", .probes = 8}, {.name = "Saipan", .probes = 10},
    {.name = "Striker", .probes = 4}, {.name = "ZX-Lindworm", .probes = 4},
};

}  // namespace

std::span<const LocustSwarm::PlanetEntry> planetCatalogue() { return kPlanets; }

std::span<const LocustSwarm::MoonEntry> moonCatalogue() { return kMoons; }

std::span<const PlayerShipStats> playerShipStats() { return kPlayerShipStats; }

std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }

}  // namespace tarnholm::locust_tables
