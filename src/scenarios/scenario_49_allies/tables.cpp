// The territories mission's tables: the gossip, the goods, the player ships' call signs and
// statistics.
#include "scenarios/scenario_49_allies/tables.h"

#include <array>

namespace tarnholm::territories {

namespace {

constexpr std::string_view kGossip[] = {
    "Watch the sky tonight in quadrant J around 2243. It should be spectacular",
    "The station master has been seen dining with the chief engineer three nights in a row",
    "I heard the miners out past the border struck a vein of dilithium so pure it sings when you touch it",
    "A friend of mine says repair crew members hire on cheaper at friendly stations. Something about loyalty",
    "The Radadirs have been quiet lately. Too quiet, if you ask the old hands in the cantina",
    "Someone saw a Vedodoza scout near the outer beacons. The patrol says it was only a sensor ghost",
    "Our night shift cook puts something in the soup that nobody can name, and nobody wants to stop eating it",
    "The mining guild is raising its prices again. They blame the Radadirs, as always",
    "Two docking clerks were caught racing cargo sleds down the main corridor at third watch",
    "They say the Dizede keep their prisoners in a nebula where no sensor can reach",
    "The new science officer talks to the hydroponics plants. The plants are doing better than ever",
};

constexpr std::string_view kGoods[] = {
    "food",      "medicine", "nickel",   "platinum", "gold",          "dilithium", "tritanium",
    "luxury",    "cobalt",   "impulse",  "warp",     "shield",        "tractor",   "repulsor",
    "beam",      "optic",    "robotic",  "filament", "transporter",   "sensor",    "communication",
    "autodoc",   "lifter",   "android",  "nanites",  "software",      "circuit",   "battery",
};

constexpr std::string_view kAtlantis[] = {"Kasrun", "Norholm", "Ravthorn", "Lummere", "Embermere", "Wrenspire", "Darreach", "Hollowmere"};
constexpr std::string_view kAtlantisIi[] = {"Ardthorn", "Lumwood", "Coraldune", "Ostmoor", "Ithbrook"};
constexpr std::string_view kBenedict[] = {"Velwood", "Hollowstead", "Mirhaven", "Hollowbrook", "Ravrun", "Quenbrook", "Vordune", "Torhaven", "Cindthorn", "Fenndune"};
constexpr std::string_view kCrucible[] = {"Brovale", "Skelspire", "Tavdune", "Tavward", "Darmark", "Halward"};
constexpr std::string_view kEnder[] = {"Quenmoor", "Nordune", "Grymark", "Wrenbrook", "Quenthorn", "Velthorn"};
constexpr std::string_view kFlaviaPFalcon[] = {"Fennstead", "Velcrest", "Fennvale", "Coralgate", "Kasmere", "Cindrun", "Cindmere", "Norward"};
constexpr std::string_view kMarrowick[] = {"Brinvale", "Grycrest", "Wrenhaven", "Ostmark", "Selspire", "Falward", "Mirholm", "Cindhaven", "Gryreach", "Ardvale", "Emberdune"};
constexpr std::string_view kKiriya[] = {"Kaswood", "Halhaven", "Ravshade", "Skelwick", "Emberfall", "Ithrun", "Driftholm", "Vorholm", "Selmoor", "Quendune"};
constexpr std::string_view kMaverick[] = {"Norvale", "Quenrun", "Cindshade", "Falholm", "Wrenmoor"};
constexpr std::string_view kMp52Hornet[] = {"Falmoor", "Darbrook", "Vorwick", "Quenshade", "Mirward", "Vormoor", "Ravhaven", "Fennshade"};
constexpr std::string_view kNautilus[] = {"Lumthorn", "Hollowwood", "Torward", "Kasmark", "Falspire", "Ashthorn", "Velhaven", "Hollowshade", "Quenholm", "Falwood"};
constexpr std::string_view kPhobosM3P[] = {"Coralwick", "Driftmark", "Skelstead", "Fennmoor", "Halfall", "Coralwood", "Vorgate", "Ithcrest"};
constexpr std::string_view kPiranha[] = {"Torholm", "Normere", "Cindholm", "Kasvale", "Lumhaven", "Broshade", "Cindspire", "Fennspire"};
constexpr std::string_view kPlayerCruiser[] = {"Bromark", "Falgate", "Ravwick", "Ostcrest", "Brinstead", "Ardward", "Halholm", "Hollowward"};
constexpr std::string_view kPlayerFighter[] = {"Mirdune", "Norwood", "Fennmere", "Ithshade", "Quenvale", "Wrenstead", "Emberward"};
constexpr std::string_view kPlayerMissileCr[] = {"Coralthorn", "Mirwood", "Kasholm", "Cindcrest", "Ostthorn", "Torfall", "Grygate"};
constexpr std::string_view kProtoAtlantis[] = {"Falvale", "Ashvale", "Cindreach", "Ardstead", "Velmere"};
constexpr std::string_view kRedhook[] = {"Wrenshade", "Velgate", "Cindfall", "Driftbrook", "Mirmoor"};
constexpr std::string_view kRepulse[] = {"Selfall", "Coralward", "Browick", "Ithward", "Grymere", "Haldune", "Ardbrook", "Ostmere", "Brodune"};
constexpr std::string_view kSaipan[] = {"Grydune", "Driftwick", "Gryfall", "Driftgate", "Mirmark", "Tavmere", "Brobrook", "Ashmere"};
constexpr std::string_view kStriker[] = {"Vorfall", "Darwick", "Selvale", "Ostward", "Torcrest", "Lummark", "Driftmere"};
constexpr std::string_view kUlvareth[] = {"Gryvale", "Selmark", "Zelmere", "Gryhaven", "Gryshade"};
constexpr std::string_view kZxLindworm[] = {"Lumrun", "Ithspire", "Halthorn", "Wrenwood", "Halspire", "Kasgate", "Zelmoor"};
constexpr std::string_view kLeftovers[] = {"Halwick", "Emberthorn", "Velshade"};

constexpr ShipNameList kShipNames[] = {
    {"Atlantis", kAtlantis},
    {"Atlantis II", kAtlantisIi},
    {"Benedict", kBenedict},
    {"Crucible", kCrucible},
    {"Ender", kEnder},
    {"Flavia P.Falcon", kFlaviaPFalcon},
    {"Marrowick", kMarrowick},
    {"Kiriya", kKiriya},
    {"Maverick", kMaverick},
    {"MP52 Hornet", kMp52Hornet},
    {"Nautilus", kNautilus},
    {"Phobos M3P", kPhobosM3P},
    {"Piranha", kPiranha},
    {"Player Cruiser", kPlayerCruiser},
    {"Player Fighter", kPlayerFighter},
    {"Player Missile Cr.", kPlayerMissileCr},
    {"Proto-Atlantis", kProtoAtlantis},
    {"Redhook", kRedhook},
    {"Repulse", kRepulse},
    {"Saipan", kSaipan},
    {"Striker", kStriker},
    {"Ulvareth", kUlvareth},
    {"ZX-Lindworm", kZxLindworm},
    {"Leftovers", kLeftovers},
};

constexpr PlayerShipStats kShipStats[] = {
    {.name = "Atlantis", .strength = 52, .cargo = 6},       {.name = "Atlantis II", .strength = 60, .cargo = 6},
    {.name = "Benedict", .strength = 10, .cargo = 9},       {.name = "Crucible", .strength = 45, .cargo = 5},
    {.name = "Ender", .strength = 100, .cargo = 20},        {.name = "Flavia P.Falcon", .strength = 13, .cargo = 15},
    {.name = "Kiriya", .strength = 10, .cargo = 9},         {.name = "Marrowick", .strength = 30, .cargo = 6},
    {.name = "Maverick", .strength = 45, .cargo = 5},       {.name = "MP52 Hornet", .strength = 7, .cargo = 3},
    {.name = "Nautilus", .strength = 12, .cargo = 7},       {.name = "Phobos M3P", .strength = 19, .cargo = 10},
    {.name = "Piranha", .strength = 16, .cargo = 8},        {.name = "Player Cruiser", .strength = 40, .cargo = 6},
    {.name = "Player Fighter", .strength = 7, .cargo = 3},  {.name = "Player Missile Cr.", .strength = 45, .cargo = 8},
    {.name = "Proto-Atlantis", .strength = 40, .cargo = 4}, {.name = "Redhook", .strength = 11, .cargo = 8},
    {.name = "Repulse", .strength = 14, .cargo = 12},       {.name = "Saipan", .strength = 30, .cargo = 4},
    {.name = "Striker", .strength = 8, .cargo = 4},         {.name = "Ulvareth", .strength = 33, .cargo = 6},
    {.name = "ZX-Lindworm", .strength = 8, .cargo = 3},
};

}  // namespace

std::span<const std::string_view> gossipTexts() { return kGossip; }
std::span<const std::string_view> goodsNames() { return kGoods; }
std::span<const ShipNameList> playerShipNames() { return kShipNames; }
std::span<const PlayerShipStats> playerShipStats() { return kShipStats; }

}  // namespace tarnholm::territories
