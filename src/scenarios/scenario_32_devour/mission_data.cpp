#include "scenarios/scenario_32_devour/mission_data.h"

namespace tarnholm::devour {
namespace {

using V = CpuShipVariants;

constexpr NamedValue kEnemyPowers[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5}};
constexpr NamedValue kMurphyLevels[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};
constexpr NamedValue kReputationLevels[] = {
    {"Unknown", 0}, {"Nice", 20}, {"Hero", 50}, {"Major Hero", 100}, {"Super Hero", 200}};

// name, strength, cargo, long-range radar, short-range radar, probes
constexpr PlayerShipStats kPlayerShipStats[] = {
    {"Atlantis", 52, 6, 30000, 5000, 10},        {"Benedict", 10, 9, 30000, 5000, 10},
    {"Crucible", 45, 5, 20000, 6000, 9},         {"Ender", 100, 20, 45000, 7000, 12},
    {"Flavia P.Falcon", 13, 15, 40000, 5000, 8}, {"Kiriya", 10, 9, 35000, 5000, 10},
    {"Marrowick", 33, 6, 30000, 5000, 8},        {"Maverick", 45, 5, 20000, 4000, 9},
    {"MP52 Hornet", 7, 3, 18000, 4000, 5},       {"Nautilus", 12, 7, 22000, 4000, 10},
    {"Phobos M3P", 19, 10, 25000, 5000, 6},      {"Piranha", 16, 8, 25000, 6000, 6},
    {"Player Cruiser", 40, 6, 30000, 5000, 10},  {"Player Fighter", 7, 3, 15000, 4500, 4},
    {"Player Missile Cr.", 45, 8, 35000, 6000, 9}, {"Repulse", 14, 12, 38000, 5000, 8},
    {"Saipan", 30, 4, 25000, 4500, 10},          {"Striker", 8, 4, 35000, 5000, 6},
    {"ZX-Lindworm", 8, 3, 18000, 5500, 4},
};

constexpr std::string_view kAmalgamNames[] = {"Tarantula", "Widow", "Recluse", "Funnel Web"};
constexpr std::string_view kAtlantisNames[] = {"Hammer", "Anvil",   "Chisel",  "Lance",
                                               "Bulwark", "Halberd", "Trident", "Rampart"};
constexpr std::string_view kAtlantisMk2Names[] = {"Crowbar", "Pike", "Flail", "Mattock", "Gauntlet"};
constexpr std::string_view kAtlantisIINames[] = {"Jumper", "Wolf Spider", "Orb Weaver", "Trapdoor", "Cellar Spider"};
constexpr std::string_view kBenedictNames[] = {"Bastion", "Citadel", "Dreadful", "Vanguard", "Sentinel",
                                               "Warden",  "Bulkhead", "Iron Side", "Keep",    "Redoubt"};
constexpr std::string_view kCrucibleNames[] = {"Scalpel", "Saber", "Cutlass", "Rapier", "Stiletto"};
constexpr std::string_view kMaverickNames[] = {"Wrench", "Awl", "Trowel", "Sledge"};
constexpr std::string_view kPhobosNames[] = {"Ember", "Cinder", "Spark", "Flint"};
constexpr std::string_view kPiranhaNames[] = {"Barb", "Quill", "Dart"};
constexpr std::string_view kHornetNames[] = {"Stinger", "Wasp", "Yellowjacket"};
constexpr std::string_view kFighterNames[] = {"Needle", "Pin", "Tack"};
constexpr std::string_view kRepulseNames[] = {"Plowshare", "Harrow", "Sickle"};
constexpr std::string_view kLeftoverNames[] = {"Gimlet", "Rasp",    "Adze",   "Maul",   "Bodkin",
                                               "Glaive", "Morning", "Shrike", "Heron",  "Kestrel",
                                               "Osprey", "Lynx",    "Badger", "Marten", "Stoat"};

constexpr ShipNameList kPlayerShipNames[] = {
    {"Amalgam", kAmalgamNames},     {"Atlantis", kAtlantisNames},       {"Atlantis MK2", kAtlantisMk2Names},
    {"Atlantis II", kAtlantisIINames}, {"Benedict", kBenedictNames},    {"Crucible", kCrucibleNames},
    {"Maverick", kMaverickNames},   {"Phobos M3P", kPhobosNames},       {"Piranha", kPiranhaNames},
    {"MP52 Hornet", kHornetNames},  {"Player Fighter", kFighterNames},  {"Repulse", kRepulseNames},
    {kLeftovers, kLeftoverNames},
};

// The 28 trade goods, then four that only stories bring.
constexpr std::string_view kGoodKeys[] = {
    "food",      "medicine",  "luxury",   "cobalt",      "dilithium", "gold",     "nickel",   "platinum",
    "tritanium", "autodoc",   "android",  "battery",     "beam",      "circuit",  "communication",
    "filament",  "impulse",   "lifter",   "nanites",     "optic",     "repulsor", "robotic",  "sensor",
    "shield",    "software",  "tractor",  "transporter", "warp",      "gold pressed latinum",
    "unobtanium", "eludium",  "impossibrium",
};
constexpr std::span<const std::string_view> kCommonGoods{kGoodKeys, 28};

constexpr FleetTemplate kShipTemplates[] = {
    {"Gnat", 2, &V::gnat},
    {"Lite Drone", 3, &V::droneLite},
    {"Jacket Drone", 4, &V::droneJacket},
    {"Vedodoza Drone", 4, &V::stockTemplate},
    {"Heavy Drone", 5, &V::droneHeavy},
    {"Adder MK3", 5, &V::stockTemplate},
    {"MT52 Hornet", 5, &V::stockTemplate},
    {"MU52 Hornet", 5, &V::stockTemplate},
    {"MV52 Hornet", 6, &V::hornetMV52},
    {"Adder MK4", 6, &V::stockTemplate},
    {"Fighter", 6, &V::stockTemplate},
    {"Vedodoza Fighter", 6, &V::stockTemplate},
    {"K2 Fighter", 7, &V::k2fighter},
    {"Adder MK5", 7, &V::stockTemplate},
    {"WX-Lindworm", 7, &V::stockTemplate},
    {"K3 Fighter", 8, &V::k3fighter},
    {"Adder MK6", 8, &V::stockTemplate},
    {"Adder MK7", 9, &V::stockTemplate},
    {"Adder MK8", 10, &V::stockTemplate},
    {"Adder MK9", 11, &V::stockTemplate},
    {"Barracuda", 11, &V::barracuda},
    {"Nirvana R5", 12, &V::stockTemplate},
    {"Phobos R2", 13, &V::phobosR2},
    {"Phobos T3", 15, &V::stockTemplate},
    {"Piranha F8", 15, &V::stockTemplate},
    {"Piranha F12", 15, &V::stockTemplate},
    {"Phobos M3", 16, &V::stockTemplate},
    {"Farco 3", 16, &V::farco3},
    {"Karnack", 17, &V::stockTemplate},
    {"Gunship", 17, &V::stockTemplate},
    {"Phobos T4", 18, &V::phobosT4},
    {"Cruiser", 18, &V::stockTemplate},
    {"Farco 8", 19, &V::farco8},
    {"Storm", 22, &V::stockTemplate},
    {"Stalker Q7", 25, &V::stockTemplate},
    {"Stalker R7", 25, &V::stockTemplate},
    {"Ranus U", 25, &V::stockTemplate},
    {"Cucaracha", 36, &V::cucaracha},
    {"Vedodoza Breaker", 45, &V::stockTemplate},
    {"Atlantis X23", 50, &V::stockTemplate},
    {"Starhammer II", 70, &V::stockTemplate},
};

// A five by five block, centre first, then outward.
constexpr FormationSlot kSquare[] = {
    {0, 0},   {1, 0},   {0, 1},  {-1, 0}, {0, -1}, {1, 1},  {-1, 1},  {-1, -1}, {1, -1},
    {2, 0},   {0, 2},   {-2, 0}, {0, -2}, {2, 1},  {1, 2},  {-1, 2},  {-2, 1},  {-2, -1},
    {-1, -2}, {1, -2},  {2, -1}, {2, 2},  {-2, 2}, {-2, -2}, {2, -2},
};

// The centre and two rings of a hexagonal grid.
constexpr FormationSlot kHexagonal[] = {
    {0, 0},       {1, 0},       {0.5, 0.866},   {-0.5, 0.866}, {-1, 0},      {-0.5, -0.866}, {0.5, -0.866},
    {2, 0},       {1.5, 0.866}, {1, 1.732},     {0, 1.732},    {-1, 1.732},  {-1.5, 0.866},  {-2, 0},
    {-1.5, -0.866}, {-1, -1.732}, {0, -1.732}, {1, -1.732},    {1.5, -0.866},
};

constexpr std::string_view kLook1[] = {"Bespin", "Aldea", "Bersallis"};
constexpr std::string_view kLook2[] = {"Farius Prime", "Deneb", "Mordan"};
constexpr std::string_view kLook3[] = {"Halvern-7b", "Alpha Omicron", "Nelvana"};
constexpr std::string_view kLook4[] = {"Alderaan", "Dagobah", "Dantooine", "Rigel"};
constexpr std::string_view kLook5[] = {"Ahch-To", "Cantonica", "Cato Neimoidia", "Corellia"};
constexpr std::string_view kLook6[] = {"Pahvo", "Penthara", "Scalos"};
constexpr std::string_view kLook7[] = {"Anoat", "D'Qar", "Eadu"};
constexpr std::string_view kLook8[] = {"Tanuga", "Vacca", "Terlina", "Timor"};

constexpr std::string_view kAtmosphere = "planets/atmosphere.png";
constexpr ColourRange kLow{0, 0.2};
constexpr ColourRange kBlue{0.8, 1};

constexpr PlanetLook kPlanetLooks[] = {
    {kLook1, "planets/gas-1.png", std::nullopt, std::nullopt, {}},
    {kLook2, "planets/gas-2.png", std::nullopt, std::nullopt, {}},
    {kLook3, "planets/gas-3.png", std::nullopt, std::nullopt, {}},
    {kLook4, "planets/planet-1.png", "planets/clouds-1.png", kAtmosphere, {kLow, kLow, kBlue}},
    {kLook5, "planets/planet-1.png", "planets/clouds-2.png", kAtmosphere, {kLow, kLow, kBlue}},
    {kLook6, "planets/planet-4.png", "planets/clouds-3.png", kAtmosphere, {kLow, kLow, kBlue}},
    {kLook7, "planets/planet-2.png", "planets/clouds-3.png", kAtmosphere, {{0, 0.4}, kLow, kBlue}},
    {kLook8, "planets/planet-5.png", "planets/clouds-2.png", kAtmosphere, {kLow, kLow, kBlue}},
};

constexpr std::string_view kDevourerNames[] = {
    "Ravenous", "Ouroboros", "Jormungandr", "Azrael",  "Anubis", "Thanatos", "Hecate",
    "Sekhmet",  "Apophis",   "Kali",        "Surtr",   "Fenrir", "Mot",      "Ahriman",
    "Abaddon",  "Moros",     "Nergal",      "Morrigan", "Hel",   "Yama",     "Tiamat",
};

constexpr std::string_view kAdvertisingTexts[] = {
    "Come to Billy Ruv's for the best food in the sector",
    "It's never too late to buy life insurance",
    "You'll feel better in an Adder Mark 9",
    "Visit Repulse shipyards for the best deals",
    "Fresh fish! We catch, you buy!",
    "Get your fuel cells at Melinda's Market",
    "Find a special companion. All species available",
    "Feeling down? Robotherapist is there for you",
    "30 days, 30 kilograms, guaranteed",
    "Try our asteroid dust diet weight loss program",
    "Best tasting water in the quadrant at Willy's Waterway",
    "Amazing shows every night at Lenny's Lounge",
    "Tip: make lemons an integral part of your diet",
    "Sam's Spacesuits - now with automatic micrometeorite puncture sealing",
};

}  // namespace

std::span<const NamedValue> enemyPowers() { return kEnemyPowers; }
std::span<const NamedValue> murphyLevels() { return kMurphyLevels; }
std::span<const NamedValue> reputationLevels() { return kReputationLevels; }
std::span<const PlayerShipStats> playerShipStats() { return kPlayerShipStats; }
std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }
std::span<const std::string_view> goodKeys() { return kGoodKeys; }
std::span<const std::string_view> commonGoods() { return kCommonGoods; }
std::span<const FleetTemplate> shipTemplates() { return kShipTemplates; }
std::span<const FormationSlot> groupSquare() { return kSquare; }
std::span<const FormationSlot> groupHexagon() { return kHexagonal; }
std::span<const PlanetLook> planetLooks() { return kPlanetLooks; }
std::span<const std::string_view> devourerNames() { return kDevourerNames; }
std::span<const std::string_view> advertisingTexts() { return kAdvertisingTexts; }

}  // namespace tarnholm::devour
