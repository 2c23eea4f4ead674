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

}  // namespace

std::span<const LocustSwarm::PlanetEntry> planetCatalogue() { return kPlanets; }

std::span<const LocustSwarm::MoonEntry> moonCatalogue() { return kMoons; }

const std::map<std::string_view, int, std::less<>>& playerShipStats() {
  static const std::map<std::string_view, int, std::less<>> stats = {
      {"Atlantis", 10},  {"Benedict", 10}, {"Crucible", 9},        {"Ender", 12},         {"Flavia P.Falcon", 8},
      {"Kiriya", 10},    {"Marrowick", 8}, {"Maverick", 9},        {"MP52 Hornet", 5},    {"Nautilus", 10},
      {"Phobos M3P", 6}, {"Piranha", 6},   {"Player Cruiser", 10}, {"Player Fighter", 4}, {"Player Missile Cr.", 8},
      {"Repulse", 8},    {"Saipan", 10},   {"Striker", 4},         {"ZX-Lindworm", 4},
  };
  return stats;
}

std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }

}  // namespace tarnholm::locust_tables
