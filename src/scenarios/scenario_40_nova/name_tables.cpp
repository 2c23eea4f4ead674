// Names the mission hands out: player call signs by template, and the names and looks of stars,
// moons and planets.
#include "scenarios/scenario_40_nova/mission_tables.h"

namespace tarnholm::nova {
namespace {

constexpr std::string_view kAtlantis[] = {"Steadfast", "Bulwark",   "Rampart",  "Palisade",
                                          "Fortitude", "Ironwood",  "Keystone", "Cornerstone"};
constexpr std::string_view kAtlantisII[] = {"Tidewall", "Seawall", "Breakwater", "Groyne", "Levee"};
constexpr std::string_view kBenedict[] = {"Hearth", "Harbor", "Haven", "Shelter", "Refuge",
                                          "Sanctum", "Lodge", "Cradle", "Nest",    "Hive"};
constexpr std::string_view kCrucible[] = {"Forge", "Kiln", "Smelter", "Furnace", "Bellows"};
constexpr std::string_view kEnder[] = {"Mountain", "Glacier", "Tectonic", "Bedrock", "Massif", "Summit"};
constexpr std::string_view kFlavia[] = {"Peregrine", "Falconet", "Hobby",   "Lanner",
                                        "Saker",     "Gyrfalcon", "Kite",    "Shikra"};
constexpr std::string_view kMarrowick[] = {"Thistle", "Bramble", "Nettle", "Briar", "Teasel", "Gorse",
                                           "Burdock", "Sorrel",  "Yarrow", "Tansy", "Vetch"};
constexpr std::string_view kKiriya[] = {"Lantern", "Beacon", "Torch",    "Candle", "Flare",
                                        "Ember",   "Cinder", "Glimmer",  "Spark",  "Wick"};
constexpr std::string_view kMaverick[] = {"Drifter", "Nomad", "Wanderer", "Straggler", "Itinerant"};
constexpr std::string_view kHornet[] = {"Gadfly", "Horsefly", "Midge", "Mayfly",
                                        "Sawfly", "Cranefly", "Lacewing", "Dragonfly"};
constexpr std::string_view kNautilus[] = {"Cuttle", "Ammonite", "Conch",  "Whelk",  "Limpet",
                                          "Cowrie", "Scallop",  "Abalone", "Mussel", "Oyster"};
constexpr std::string_view kPhobos[] = {"Shudder", "Tremor", "Rumble", "Jolt", "Shiver", "Startle", "Alarm", "Dismay"};
constexpr std::string_view kPiranha[] = {"Pike", "Gar", "Wahoo", "Snook", "Dorado", "Barbel", "Wolffish", "Payara"};
constexpr std::string_view kCruiser[] = {"Vigilant", "Diligent", "Steady",  "Earnest",
                                         "Patient",  "Prudent",  "Candid",  "Sincere"};
constexpr std::string_view kFighter[] = {"Swift", "Dart", "Flit", "Zip", "Dash", "Scamper", "Skitter"};
constexpr std::string_view kMissileCruiser[] = {"Volley",    "Salvo",     "Barrage", "Fusillade",
                                                "Broadside", "Cannonade", "Bombard"};
constexpr std::string_view kProtoAtlantis[] = {"Draft", "Sketch", "Outline", "Blueprint", "Mockup"};
constexpr std::string_view kRedhook[] = {"Gaff", "Grapnel", "Barb", "Crook", "Hitch"};
constexpr std::string_view kRepulse[] = {"Rebuff", "Parry", "Deflect", "Fend",   "Ward",
                                         "Block",  "Riposte", "Counter", "Spurn"};
constexpr std::string_view kSaipan[] = {"Aviary", "Roost", "Rookery", "Dovecote", "Perch", "Eyrie", "Coop", "Loft"};
constexpr std::string_view kStricken[] = {"Smitten", "Afflicted", "Haunted", "Wounded", "Fallen"};
constexpr std::string_view kStriker[] = {"Hammerfall", "Mallet", "Cudgel", "Club", "Bludgeon", "Truncheon", "Baton"};
constexpr std::string_view kUlvareth[] = {"Gloam", "Dusk", "Nightfall", "Eventide", "Vesper"};
constexpr std::string_view kLindworm[] = {"Hognose",   "Ribbon",    "Milksnake", "Garter",
                                          "Kingsnake", "Whipsnake", "Boomslang"};
constexpr std::string_view kLeftoverNames[] = {"Spare", "Stopgap", "Makeshift"};

constexpr ShipNameList kPlayerShipNames[] = {
    {"Atlantis", kAtlantis},
    {"Atlantis II", kAtlantisII},
    {"Benedict", kBenedict},
    {"Crucible", kCrucible},
    {"Ender", kEnder},
    {"Flavia P.Falcon", kFlavia},
    {"Marrowick", kMarrowick},
    {"Kiriya", kKiriya},
    {"Maverick", kMaverick},
    {"MP52 Hornet", kHornet},
    {"Nautilus", kNautilus},
    {"Phobos M3P", kPhobos},
    {"Piranha", kPiranha},
    {"Player Cruiser", kCruiser},
    {"Player Fighter", kFighter},
    {"Player Missile Cr.", kMissileCruiser},
    {"Proto-Atlantis", kProtoAtlantis},
    {"Redhook", kRedhook},
    {"Repulse", kRepulse},
    {"Saipan", kSaipan},
    {"Stricken", kStricken},
    {"Striker", kStriker},
    {"Ulvareth", kUlvareth},
    {"ZX-Lindworm", kLindworm},
    {kLeftovers, kLeftoverNames},
};

constexpr std::string_view kStarNames[] = {
    "Aurevane", "Belkorra", "Cindral",  "Dovareth", "Elquine",  "Faroveth", "Gessimar", "Halcyra",
    "Ishvanne", "Jorvala",  "Kelmaris", "Lumetra",  "Morvalis", "Nessarin", "Orvanthe", "Pellucis",
    "Quorveth", "Rasmira",  "Solvenne", "Tarquell", "Ulmira",   "Vesperine", "Wendara", "Xalvorn",
    "Yssbeth",  "Zerafine", "Caldrisse", "Emberlin", "Ambrith", "Sarvonne", "Mirevale",
};
static_assert(std::size(kStarNames) == 31);

constexpr std::string_view kMoons1[] = {"Tesk", "Olvin", "Marrowen", "Dunmere"};
constexpr std::string_view kMoons2[] = {"Ivrel", "Cassen", "Hollin", "Brisk"};
constexpr std::string_view kMoons3[] = {"Quillon", "Fenno", "Rusk", "Tamber"};
constexpr MoonLook kMoonLooks[] = {
    {kMoons1, "planets/moon-1.png"},
    {kMoons2, "planets/moon-2.png"},
    {kMoons3, "planets/moon-3.png"},
};

constexpr std::string_view kGas1[] = {"Vortana", "Brumath", "Kessendral"};
constexpr std::string_view kGas2[] = {"Oruvane", "Galdriss", "Pomeroth"};
constexpr std::string_view kGas3[] = {"Haldurin", "Sevrenth", "Immerok"};
constexpr std::string_view kHabitable1[] = {"Verdance", "Thalmyr", "Ossery", "Lindqua"};
constexpr std::string_view kHabitable2[] = {"Corvelle", "Amrath", "Sundral"};
constexpr std::string_view kHabitable3[] = {"Miravesh", "Tolvaren", "Ephrine", "Kaskadel"};

constexpr std::string_view kAtmosphere = "planets/atmosphere.png";
constexpr PlanetLook kPlanetLooks[] = {
    {kGas1, "planets/gas-1.png", std::nullopt, std::nullopt},
    {kGas2, "planets/gas-2.png", std::nullopt, std::nullopt},
    {kGas3, "planets/gas-3.png", std::nullopt, std::nullopt},
    {kHabitable1, "planets/planet-1.png", "planets/clouds-1.png", kAtmosphere},
    {kHabitable2, "planets/planet-4.png", "planets/clouds-3.png", kAtmosphere},
    {kHabitable3, "planets/planet-5.png", "planets/clouds-2.png", kAtmosphere},
};
static_assert(std::size(kPlanetLooks) == kFirstHabitable + 3);

}  // namespace

std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }
StarLook starLook() { return {kStarNames, "planets/star-1.png"}; }
std::span<const MoonLook> moonLooks() { return kMoonLooks; }
std::span<const PlanetLook> planetLooks() { return kPlanetLooks; }

}  // namespace tarnholm::nova
