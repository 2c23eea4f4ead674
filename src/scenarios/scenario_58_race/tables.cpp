#include "scenarios/scenario_58_race/tables.h"

#include <array>

namespace tarnholm::race_tables {
namespace {

constexpr PredefinedName kPredefinedNames[] = {
    {"Damocles", "GLOW314"},       {"Endeavor", "REEF471"},  {"Hyperion", "LANTERN639"},
    {"Liberty", "PELICAN218"},     {"Prismatic", "WINDJAMMERS746"}, {"Visionary", "SAND803"},
};

constexpr PlayerShipStats kPlayerShipStats[] = {
    {.name = "MP52 Hornet", .strength = 7, .cargo = 3, .long_range_radar = 18000, .short_range_radar = 4000, .probes = 10, .distance = 100},
    {.name = "Piranha", .strength = 16, .cargo = 8, .long_range_radar = 25000, .short_range_radar = 6000, .probes = 15, .distance = 200},
    {.name = "Flavia P.Falcon", .strength = 13, .cargo = 15, .long_range_radar = 40000, .short_range_radar = 5000, .probes = 27, .distance = 200},
    {.name = "Phobos M3P", .strength = 19, .cargo = 10, .long_range_radar = 25000, .short_range_radar = 5000, .probes = 15, .distance = 200},
    {.name = "Atlantis", .strength = 52, .cargo = 6, .long_range_radar = 30000, .short_range_radar = 5000, .probes = 25, .distance = 400},
    {.name = "Player Cruiser", .strength = 40, .cargo = 6, .long_range_radar = 30000, .short_range_radar = 5000, .probes = 22, .distance = 400},
    {.name = "Player Missile Cr.", .strength = 45, .cargo = 8, .long_range_radar = 35000, .short_range_radar = 6000, .probes = 26, .distance = 200},
    {.name = "Player Fighter", .strength = 7, .cargo = 3, .long_range_radar = 15000, .short_range_radar = 4500, .probes = 11, .distance = 100},
    {.name = "Benedict", .strength = 10, .cargo = 9, .long_range_radar = 30000, .short_range_radar = 5000, .probes = 20, .distance = 400},
    {.name = "Kiriya", .strength = 10, .cargo = 9, .long_range_radar = 35000, .short_range_radar = 5000, .probes = 20, .distance = 400},
    {.name = "Striker", .strength = 8, .cargo = 4, .long_range_radar = 35000, .short_range_radar = 5000, .probes = 17, .distance = 200},
    {.name = "ZX-Lindworm", .strength = 8, .cargo = 3, .long_range_radar = 18000, .short_range_radar = 5500, .probes = 12, .distance = 100},
    {.name = "Repulse", .strength = 14, .cargo = 12, .long_range_radar = 38000, .short_range_radar = 5000, .probes = 35, .distance = 200},
    {.name = "Ender", .strength = 100, .cargo = 20, .long_range_radar = 45000, .short_range_radar = 7000, .probes = 24, .distance = 2000},
    {.name = "Nautilus", .strength = 12, .cargo = 7, .long_range_radar = 22000, .short_range_radar = 4000, .probes = 23, .distance = 200},
    {.name = "Marrowick", .strength = 30, .cargo = 6, .long_range_radar = 35000, .short_range_radar = 6000, .probes = 20, .distance = 200},
    {.name = "Maverick", .strength = 45, .cargo = 5, .long_range_radar = 20000, .short_range_radar = 4000, .probes = 18, .distance = 200},
    {.name = "Crucible", .strength = 45, .cargo = 5, .long_range_radar = 20000, .short_range_radar = 6000, .probes = 20, .distance = 200},
};

// Half the field, at most ten places, earns points; the winner gets a little extra.
constexpr int kRewardGrid[32][11] = {
    {5, 0},
    {5, 0},
    {8, 3, 0},
    {8, 3, 0},
    {11, 6, 3, 0},
    {11, 6, 3, 0},
    {14, 9, 6, 3, 0},
    {14, 9, 6, 3, 0},
    {17, 12, 9, 6, 3, 0},
    {17, 12, 9, 6, 3, 0},
    {20, 15, 12, 9, 6, 3, 0},
    {20, 15, 12, 9, 6, 3, 0},
    {23, 18, 15, 12, 9, 6, 3, 0},
    {23, 18, 15, 12, 9, 6, 3, 0},
    {26, 21, 18, 15, 12, 9, 6, 3, 0},
    {26, 21, 18, 15, 12, 9, 6, 3, 0},
    {29, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {29, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
    {32, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
};

constexpr std::string_view kPlaceNames[] = {"First", "Second", "Third",   "Fourth", "Fifth",
                                            "Sixth", "Seventh", "Eighth", "Ninth",  "Tenth"};

constexpr std::string_view kControlCodeStems[] = {
    "ANVIL",   "BADGER",  "BEACON",  "BRAMBLE", "CANYON",  "CINDER",  "COMET",   "COPPER",  "CRATER",
    "DELTA",   "DRIFT",   "EMBER",   "FALCON",  "FATHOM",  "FERN",    "FJORD",   "FLINT",   "GALE",
    "GARNET",  "GLACIER", "GROVE",   "HARBOR",  "HAZEL",   "HERON",   "ICICLE",  "INDIGO",  "JASPER",
    "JUNIPER", "KESTREL", "LAGOON",  "LICHEN",  "MAGPIE",  "MAPLE",   "MEADOW",  "MESA",    "NEBULA",
    "NECTAR",  "OCELOT",  "ORCHID",  "OTTER",   "PEBBLE",  "PLUME",   "QUARTZ",  "QUIVER",  "RAVEN",
    "RIDGE",   "SALMON",  "SPRUCE",  "TALON",   "THISTLE", "TUNDRA",  "UMBER",   "VALLEY",  "VERTEX",
    "WALNUT",  "WILLOW",  "YARROW",  "ZEPHYR",  "ZINNIA",  "CAIRN",
};

constexpr std::string_view kHornet[] = {"Wasp Wing", "Stingray", "Buzzard", "Hummer", "Sprig"};
constexpr std::string_view kPiranha[] = {"Ripjaw", "Grinder", "Bitewell", "Snapper", "Gnasher"};
constexpr std::string_view kFalcon[] = {"Tailwind", "Skyhook", "Farwander", "Glidepath", "Loftline"};
constexpr std::string_view kPhobos[] = {"Dreadmoor", "Blackspire", "Gloamfang", "Murkstone", "Nightglass"};
constexpr std::string_view kAtlantis[] = {"Deepcurrent", "Tidewarden", "Wavecrest", "Coralheart", "Surgeline"};
constexpr std::string_view kCruiser[] = {"Steadfast", "Wayfarer", "Longreach", "Pathfinder", "Brightkeel"};
constexpr std::string_view kMissileCruiser[] = {"Salvo", "Volleyhorn", "Arrowstorm", "Quillrain", "Thunderpod"};
constexpr std::string_view kFighter[] = {"Dart", "Flicker", "Zipwire", "Quickspur", "Spark"};
constexpr std::string_view kBenedict[] = {"Cloisterfield", "Vesperline", "Abbeygate", "Chantwell", "Haloreach"};
constexpr std::string_view kKiriya[] = {"Lanternfall", "Moonpetal", "Paperkite", "Reedflute", "Inkwell"};
constexpr std::string_view kStriker[] = {"Hammerfall", "Anvilstrike", "Breakwater", "Ironfist", "Crashpoint"};
constexpr std::string_view kLindworm[] = {"Coilwyrm", "Scalebright", "Serpentine", "Twistfang", "Emberscale"};
constexpr std::string_view kRepulse[] = {"Pushback", "Rebound", "Deflector", "Countercurrent", "Recoil"};
constexpr std::string_view kEnder[] = {"Colossal", "Starwall", "Bastionmere", "Titanhold", "Skyfortress"};
constexpr std::string_view kNautilus[] = {"Spiralshell", "Chambered", "Whorlgate", "Shellback", "Ammonite"};
constexpr std::string_view kMarrowick[] = {"Boneharrow", "Gristlemark", "Marrowgate", "Sinewick", "Ossuary"};
constexpr std::string_view kMaverick[] = {"Loose Cannon", "Wildcard", "Freewheel", "Outrider", "Renegade"};
constexpr std::string_view kCrucible[] = {"Smelter", "Forgeheart", "Kilnfire", "Alloyed", "Tempermark"};
constexpr std::string_view kLeftoverNames[] = {
    "Quillfeather", "Brightwake",  "Dawnrunner", "Starling",   "Moonrazor",  "Swiftcurrent", "Cometail",
    "Farflung",     "Glimmerdash", "Hastewind",  "Keenedge",   "Lightfoot",  "Mistral",      "Nimbleway",
    "Oxbow",        "Pinwheel",    "Quickthorn", "Rushlight",  "Skimmer",    "Thunderlark", "Upwind",
    "Velvetjet",    "Whirligig",   "Zoomalong",
};
constexpr ShipNameList kPlayerShipNames[] = {
    {"MP52 Hornet", kHornet},      {"Piranha", kPiranha},       {"Flavia P.Falcon", kFalcon},
    {"Phobos M3P", kPhobos},       {"Atlantis", kAtlantis},     {"Player Cruiser", kCruiser},
    {"Player Missile Cr.", kMissileCruiser}, {"Player Fighter", kFighter}, {"Benedict", kBenedict},
    {"Kiriya", kKiriya},           {"Striker", kStriker},       {"ZX-Lindworm", kLindworm},
    {"Repulse", kRepulse},         {"Ender", kEnder},           {"Nautilus", kNautilus},
    {"Marrowick", kMarrowick},     {"Maverick", kMaverick},     {"Crucible", kCrucible},
    {kLeftovers, kLeftoverNames},
};

constexpr std::string_view kDiverUvud = "Diver Uvud";
constexpr std::string_view kIndependent = "Independent";
constexpr std::string_view kSmall = "Small Station";
constexpr std::string_view kMedium = "Medium Station";
constexpr std::string_view kLarge = "Large Station";
constexpr std::string_view kHuge = "Huge Station";

constexpr StationRow box(std::string_view name, std::string_view faction, std::string_view size, double x_low,
                         double x_high, double y_low, double y_high, std::array<GoodSet, 3> goods = {},
                         Spot spot = Spot::box) {
  return {.name = name, .faction = faction, .size = size, .spot = spot, .x_low = x_low, .x_high = x_high,
          .y_low = y_low, .y_high = y_high, .goods = {goods[0], goods[1], goods[2]}};
}
constexpr StationRow along(std::string_view name, std::string_view faction, std::string_view size, Spot spot,
                           double near, double far, std::array<GoodSet, 3> goods = {}) {
  return {.name = name, .faction = faction, .size = size, .spot = spot, .near = near, .far = far,
          .goods = {goods[0], goods[1], goods[2]}};
}

// Rows 7, 8, 37 and 38 get their goods by the map's rolls.
constexpr StationRow kStationRows[] = {
    box("Vaiken", kDiverUvud, kHuge, -10000, 5000, 5000, 9000, {{{"food", 10, 1}, {"medicine", 5, 5}}}),
    box("Zefram", kDiverUvud, kMedium, 5000, 8000, -8000, 9000, {{{"warp", 5, 140}, {"food", 5, 1}}}),
    along("Brasseth", kIndependent, kSmall, Spot::bearing_a, 12500, 15000, {{{"beam", 5, 80}}}),
    along("Muddville", kIndependent, kMedium, Spot::bearing_b, 12500, 15000, {{{"luxury", 10, 60}}}),
    along("Alcaleica", kIndependent, kSmall, Spot::bearing_b_on, 12500, 15000, {{{"optic", 5, 66}}}),
    box("California", kDiverUvud, kSmall, -90000, -70000, -15000, 25000,
        {{{"food", 2, 1}, {"gold", 5, 25}, {"dilithium", 2, 25}}}),
    box("Outpost-15", kIndependent, kSmall, 35000, 50000, 52000, 79000),
    box("Outpost-21", kIndependent, kSmall, 50000, 75000, 52000, 61250),
    box("Valero", kIndependent, kSmall, -88000, -65000, 36250, 40000, {{{"luxury", 5, 77}}}),
    along("Vactel", kIndependent, kSmall, Spot::bearing_c, 50000, 61250, {{{"circuit", 5, 50}}}),
    along("Archer", kIndependent, kSmall, Spot::bearing_d, 50000, 61250, {{{"shield", 5, 90}}}),
    along("Lumbry", kIndependent, kSmall, Spot::bearing_e, 50000, 61250, {{{"tractor", 5, 90}, {"repulsor", 5, 95}}}),
    along("Cavor", kIndependent, kSmall, Spot::bearing_e_on, 50000, 61250, {{{"filament", 5, 42}}}),
    box("Erickson", kDiverUvud, kSmall, 72000, 85000, -50000, -26000, {{{"transporter", 5, 63}, {"food", 2, 1}}}),
    box("Veloquan", kIndependent, kSmall, -25000, 15000, 27000, 40000, {{{"sensor", 5, 68}}}),
    box("Barclay", kIndependent, kSmall, -20000, 0, -45000, -25000, {{{"communication", 5, 58}}}),
    box("Danrick", kIndependent, kSmall, 20000, 45000, -25000, -15000, {{{"autodoc", 5, 7}}}),
    box("Ripley", kIndependent, kSmall, -75000, -30000, 55000, 62150, {{{"lifter", 5, 61}}}),
    box("Deckard", kIndependent, kSmall, -45000, -25000, -25000, -14000, {{{"android", 5, 73}}}),
    box("Starnet", kIndependent, kSmall, -10000, 15000, 15000, 27000),
    box("Anderson", kIndependent, kSmall, 15000, 20000, -25000, 48000, {{{"battery", 5, 65}, {"software", 5, 115}}}),
    box("Quellan", kDiverUvud, kSmall, -90000, -55000, 25000, 36250,
        {{{"nanites", 5, 79}, {"software", 5, 115}, {"food", 2, 1}}}),
    box("Tolvery", kDiverUvud, kLarge, -45000, -30000, -14000, 12500, {{{"food", 5, 1}, {"medicine", 5, 5}}}),
    box("Nefatha", kIndependent, kMedium, -10000, 12500, -96000, -80000, {{{"luxury", 5, 70}}}),
    box("Science-4", kIndependent, kMedium, -60000, -40000, 47000, 55000),
    box("Research-19", kIndependent, kSmall, -26000, -15000, -10000, 27000),
    box("Tiberius", kDiverUvud, kMedium, -30000, -26000, -14000, 35000, {{{"food", 5, 1}}}),
    box("Research-11", kIndependent, kSmall, -75000, -55000, -50000, -25000),
    box("Madison", kIndependent, kSmall, 0, 15000, -37500, -15000, {}, Spot::box_whole_y),
    box("Outpost-33", kIndependent, kSmall, 15000, 65000, -65000, -25000, {{{"luxury", 5, 75}}}),
    box("Lando", kIndependent, kSmall, -60000, -30000, 61250, 70000),
    box("Komov", kIndependent, kSmall, -55000, -30000, 70000, 80000),
    box("Science-2", kIndependent, kMedium, 20000, 35000, 55000, 70000),
    box("Prada", kIndependent, kSmall, -65000, -60000, 36250, 55000, {{{"luxury", 5, 45}}}),
    box("Outpost-7", kIndependent, kSmall, 35000, 45000, -15000, 25000, {{{"luxury", 5, 80}}}),
    box("Organa", kIndependent, kSmall, 55000, 62000, 20000, 45000, {}, Spot::box_whole_x),
    box("Grap", kIndependent, kSmall, -20000, 0, -25000, -20000),
    box("Grup", kIndependent, kSmall, -20000, -10000, 15000, 30000),
    box("Outpost-8", kIndependent, kSmall, -65000, -40000, -61250, -50000),
    box("Science-7", kDiverUvud, kSmall, -25000, -20000, -40000, -10000, {{{"food", 2, 1}}}),
    box("Corsavine", kIndependent, kSmall, 20000, 35000, -15000, 40000),
    box("Calvin", kIndependent, kMedium, 40000, 86250, 45000, 51000),
};

constexpr GoodSet kOutpostLuxury[] = {{"luxury", 5, 70}, {"gold", 5, 25}};
constexpr GoodSet kOutpostCobalt[] = {{"cobalt", 4, 50}};
constexpr GoodSet kMiningNickel[] = {{"nickel", 5, 20}, {"tritanium", 5, 50}};
constexpr GoodSet kMiningMixed[] = {{"nickel", 3, 22}, {"dilithium", 5, 50}, {"platinum", 5, 70}};

}  // namespace

BeltPair grapBelts() {
  return {.radius1 = {10000, 60000}, .radius2 = {10000, 60000}, .spread = {4000, 8000}, .extent1 = {40, 90},
          .extent2 = {20, 60}, .far_side = true};
}
BeltPair grupBelts() {
  return {.radius1 = {30000, 60000}, .radius2 = {10000, 30000}, .spread = {5000, 8000}, .extent1 = {30, 70},
          .extent2 = {40, 90}, .far_side = false};
}
std::span<const GoodSet> outpostLuxuryGoods() { return kOutpostLuxury; }
std::span<const GoodSet> outpostCobaltGoods() { return kOutpostCobalt; }
std::span<const GoodSet> miningNickelGoods() { return kMiningNickel; }
std::span<const GoodSet> miningMixedGoods() { return kMiningMixed; }

std::span<const PredefinedName> predefinedNames() { return kPredefinedNames; }
std::span<const PlayerShipStats> playerShipStats() { return kPlayerShipStats; }

std::span<const int> rewardRow(int racers) {
  if (racers < 1 || racers > 32) return {};
  const std::span<const int> row = kRewardGrid[racers - 1];
  std::size_t length = 0;
  while (length + 1 < row.size() && row[length] > 0) ++length;
  return row.first(length + 1);
}

std::span<const std::string_view> placeNames() { return kPlaceNames; }
std::span<const std::string_view> controlCodeStems() { return kControlCodeStems; }
std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }
std::span<const StationRow> stationRows() { return kStationRows; }

}  // namespace tarnholm::race_tables
