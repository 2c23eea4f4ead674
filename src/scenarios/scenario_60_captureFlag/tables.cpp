// The constant tables of the game: start points, wing names, control-code words, ship statistics,
// beam textures, goods and the rows of each setting.
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm::capture_flag {

namespace {

constexpr Vec2 kDiverUvudStarts[] = {
    {-1000, 0},     {-1000, -1000}, {-1000, 1000}, {-2000, 0},     {-2000, 1000},  {-2000, -1000},
    {-3000, 0},     {-1000, -2000}, {-1000, 2000}, {-2000, -2000}, {-2000, 2000},  {-3000, -1000},
    {-3000, 1000},  {-3000, -2000}, {-3000, 2000}, {-4000, 0},
};

// Pairs named by "Alpha", "Bravo", "Charlie", "Delta", for 1 to 16 pairs. A word that names one
// pair carries no number.
constexpr int kWings1[] = {1};
constexpr int kWings2[] = {1, 1};
constexpr int kWings3[] = {1, 1, 1};
constexpr int kWings4[] = {2, 2};
constexpr int kWings5[] = {2, 2, 1};
constexpr int kWings6[] = {2, 2, 2};
constexpr int kWings7[] = {3, 2, 2};
constexpr int kWings8[] = {3, 3, 2};
constexpr int kWings9[] = {3, 3, 3};
constexpr int kWings10[] = {3, 3, 2, 2};
constexpr int kWings11[] = {3, 3, 3, 2};
constexpr int kWings12[] = {3, 3, 3, 3};
constexpr int kWings13[] = {4, 3, 3, 3};
constexpr int kWings14[] = {4, 4, 3, 3};
constexpr int kWings15[] = {4, 4, 4, 3};
constexpr int kWings16[] = {4, 4, 4, 4};
constexpr std::span<const int> kWingCounts[] = {
    kWings1, kWings2,  kWings3,  kWings4,  kWings5,  kWings6,  kWings7,  kWings8,
    kWings9, kWings10, kWings11, kWings12, kWings13, kWings14, kWings15, kWings16,
};
constexpr std::string_view kDiverUvudWings[] = {"Alpha", "Bravo", "Charlie", "Delta"};
constexpr std::string_view kRadadirWings[] = {"Red", "Blue", "Green", "Yellow"};

constexpr std::string_view kControlCodeWords[] = {
    "ACORN",  "AMBER",  "ANVIL",  "ARROW",   "BADGER",  "BASALT", "BEACON", "BIRCH",   "BRAMBLE", "CANYON",
    "CEDAR",  "CINDER", "CLOVER", "COBALT",  "COMET",   "CORAL",  "CRATER", "DUNE",    "EMBER",   "FALCON",
    "FERN",   "FJORD",  "FLINT",  "FROST",   "GALE",    "GARNET", "GLACIER", "GRANITE", "HARBOR",  "HAZEL",
    "HERON",  "HOLLOW", "IVORY",  "JASPER",  "KESTREL", "LANTERN", "LICHEN", "MAPLE",   "MARSH",   "MEADOW",
    "NECTAR", "OPAL",   "ORCHID", "PEBBLE",  "PRISM",   "QUARTZ", "RAVEN",  "RIDGE",   "SABLE",   "SPRUCE",
    "THISTLE", "TUNDRA", "VALLEY", "WILLOW", "ZEPHYR",
};

constexpr PlayerShipStats kPlayerShipStats[] = {
    {.name = "Atlantis", .strength = 52, .cargo = 6, .probes = 10},
    {.name = "Benedict", .strength = 10, .cargo = 9, .probes = 10},
    {.name = "Crucible", .strength = 45, .cargo = 5, .probes = 9},
    {.name = "Ender", .strength = 100, .cargo = 20, .probes = 12},
    {.name = "Flavia P.Falcon", .strength = 13, .cargo = 15, .probes = 5},
    {.name = "Kiriya", .strength = 10, .cargo = 9, .probes = 10},
    {.name = "Marrowick", .strength = 14, .cargo = 5, .probes = 8},
    {.name = "Maverick", .strength = 45, .cargo = 5, .probes = 9},
    {.name = "MP52 Hornet", .strength = 7, .cargo = 3, .probes = 5},
    {.name = "Nautilus", .strength = 12, .cargo = 7, .probes = 10},
    {.name = "Phobos M3P", .strength = 19, .cargo = 10, .probes = 8},
    {.name = "Piranha", .strength = 16, .cargo = 8, .probes = 6},
    {.name = "Player Cruiser", .strength = 40, .cargo = 6, .probes = 8},
    {.name = "Player Fighter", .strength = 7, .cargo = 3, .probes = 4},
    {.name = "Player Missile Cr.", .strength = 45, .cargo = 8, .probes = 9},
    {.name = "Repulse", .strength = 14, .cargo = 12, .probes = 8},
    {.name = "Striker", .strength = 8, .cargo = 4, .probes = 6},
    {.name = "ZX-Lindworm", .strength = 8, .cargo = 3, .probes = 4},
};

constexpr std::string_view kBeamTextures[] = {
    "texture/beam_orange.png", "texture/beam_yellow.png", "texture/beam_blue.png",
    "texture/beam_green.png",  "texture/beam_purple.png",
};

constexpr std::string_view kGoods[] = {
    "food",   "medicine", "nickel",      "platinum",  "gold",     "dilithium", "tritanium",
    "luxury", "cobalt",   "impulse",     "warp",      "shield",   "tractor",   "repulsor",
    "beam",   "optic",    "robotic",     "filament",  "transporter", "sensor", "communication",
    "autodoc", "lifter",  "android",     "nanites",   "software", "circuit",   "battery",
};

constexpr CaptureFlag::EnemyConfig kEnemies[] = {
    {"None", 0.5, false, "None"},  {"Easy", 0.5, true, "Easy"},       {"Normal", 1, true, "Normal"},
    {"Hard", 2, true, "Hard"},     {"Extreme", 3, true, "Extreme"},   {"Quixotic", 5, true, "Quixotic"},
};

constexpr CaptureFlag::ArenaConfig kArenas[] = {
    {"Normal", 100000, "medium"},
    {"Small", 50000, "small"},
    {"Large", 200000, "large"},
};

constexpr CaptureFlag::TrackingConfig kTracking[] = {
    {"Normal", 1, 1, false, true, "normal"},
    {"Easy", 0.5, 0.5, false, true, "easy"},
    {"Hard", 2, 2, true, true, "hard"},
    {"Secret", 2, 2, true, false, "secret"},
};

constexpr CaptureFlag::TerrainChoice kTerrains[] = {
    {"Empty", &CaptureFlag::emptyTerrain, "empty"},
    {"Asymmetric", &CaptureFlag::defaultTerrain, "default"},
    {"Passing", &CaptureFlag::justPassingBy, "passing"},
    {"Symmetric", &CaptureFlag::randomSymmetric, "symmetric"},
    {"Rabbit", &CaptureFlag::downTheRabbitHole, "rabbit"},
};

constexpr MurphyValue kMurphy[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};

// The marauders' kinds, on the players' `shipScore` scale; the weakest fits any group.
constexpr FleetTemplate kShipTemplates[] = {
    {"MT52 Hornet", 5},      {"MU52 Hornet", 5},    {"Adder MK3", 5},   {"Adder MK4", 6},     {"Adder MK5", 7},
    {"Adder MK6", 8},        {"Fighter", 6},        {"Nirvana R5", 12}, {"Missile Cruiser", 14}, {"Phobos T3", 15},
    {"Piranha F12", 15},     {"Gunship", 17},       {"Karnack", 17},    {"Cruiser", 18},      {"Storm", 22},
    {"Stalker Q7", 25},      {"Stalker R7", 25},    {"Ranus U", 25},    {"Jagger", 30},       {"Atlantis X23", 50},
    {"Dreadnought", 80},
};

}  // namespace

std::span<const Vec2> diverUvudStarts() { return kDiverUvudStarts; }
std::span<const std::span<const int>> wingWordCounts() { return kWingCounts; }
std::span<const std::string_view> diverUvudWingWords() { return kDiverUvudWings; }
std::span<const std::string_view> radadirWingWords() { return kRadadirWings; }
std::span<const std::string_view> controlCodeWords() { return kControlCodeWords; }
std::span<const PlayerShipStats> playerShipStats() { return kPlayerShipStats; }
std::span<const std::string_view> beamTextures() { return kBeamTextures; }
std::span<const std::string_view> goodsNames() { return kGoods; }
std::span<const CaptureFlag::EnemyConfig> enemyConfigs() { return kEnemies; }
std::span<const CaptureFlag::ArenaConfig> arenaConfigs() { return kArenas; }
std::span<const CaptureFlag::TrackingConfig> trackingConfigs() { return kTracking; }
std::span<const CaptureFlag::TerrainChoice> terrainChoices() { return kTerrains; }
std::span<const MurphyValue> murphyValues() { return kMurphy; }
std::span<const FleetTemplate> shipTemplates() { return kShipTemplates; }

}  // namespace tarnholm::capture_flag
