// The cadet patrol's words and names: save key words, player ship names, billboards and stars.
#include "scenarios/scenario_34_cadet/tables.h"

namespace tarnholm::cadet {

namespace {

constexpr std::string_view kStems[] = {
    "ANVIL", "BRACKEN", "CINDER", "DUSK",   "EMBER",   "FALCON", "GLACIER", "HARBOR", "ISLE",   "JUNIPER", "KESTREL",
    "LANTERN", "MEADOW", "NORTH",  "ORCHID", "PEBBLE",  "QUARRY", "RAVEN",   "SABLE",  "THISTLE", "UMBER",  "VALE",
    "WILLOW", "YARROW", "ZENITH", "AMBER",  "BIRCH",   "COPPER", "DRIFT",   "FERN",   "GRANITE", "HOLLOW", "IVORY",
    "JASPER", "KNOLL",  "LICHEN", "MARROW", "NETTLE",  "OAK",    "PRISM",   "RIDGE",  "SPRUCE", "TIDE",   "VELVET",
    "WREN",
};
static_assert(std::size(kStems) == 45);

constexpr std::string_view kAtlantis[] = {"Steadfast", "Lodestar", "Brightwater", "Longreach", "Foxglove", "Tamberlin"};
constexpr std::string_view kCrucible[] = {"Forgeheart", "Kiln", "Smelter", "Annealer", "Tempered"};
constexpr std::string_view kMaverick[] = {"Stray", "Loner", "Wildcard", "Drifter", "Roamer", "Outrider"};
constexpr std::string_view kBenedict[] = {"Sanctum", "Cloister", "Vesper", "Matins", "Lauds"};
constexpr std::string_view kKiriya[] = {"Hatchery", "Roost", "Aerie", "Nestling", "Brood"};
constexpr std::string_view kPhobosM5P[] = {"Whistler", "Quickstep", "Sparrowhawk", "Tinderbox", "Halyard", "Brisket",
                                           "Cobbler",  "Waymark",   "Pennant",     "Fiddler",   "Rushlight", "Gimlet"};
constexpr std::string_view kMarrowick[] = {"Burrow", "Warren", "Tunneler", "Delver", "Sapper"};
constexpr std::string_view kPiranha[] = {"Nibbler", "Gnasher", "Snapjaw", "Razorfin", "Shoaler"};
constexpr std::string_view kFlavia[] = {"Gyrfalcon", "Merlin", "Hobby", "Kestrel Wing", "Lanner"};
constexpr std::string_view kRepulse[] = {"Rebuff", "Parry", "Deflector", "Bulwark", "Rampart"};
constexpr std::string_view kPlayerCruiser[] = {"Vanguard", "Sentinel", "Warden", "Picket", "Bastion", "Stalwart"};
constexpr std::string_view kPlayerMissileCruiser[] = {"Salvo", "Volley", "Barrage", "Fusillade", "Broadside"};
constexpr std::string_view kPlayerFighter[] = {"Dart", "Flicker", "Zipline", "Skitter", "Jink"};
constexpr std::string_view kNautilus[] = {"Spiral", "Chambered", "Whorl", "Coilshell", "Mantle"};
constexpr std::string_view kStriker[] = {"Hammerfall", "Lunge", "Riposte", "Thrust", "Feint"};
constexpr std::string_view kEnder[] = {"Finale", "Coda", "Terminus", "Epilogue", "Omega Gate"};
constexpr std::string_view kHornet[] = {"Stinger", "Buzzard", "Hummer", "Droner", "Wasp Nest"};
constexpr std::string_view kLindworm[] = {"Coiler", "Serpentine", "Slither", "Wyrmling", "Sidewinder"};
constexpr std::string_view kSaipan[] = {"Atollia", "Lagoon", "Reefside", "Tideline", "Shoalmark"};
constexpr std::string_view kProtoAtlantis[] = {"Prototype", "Blueprint", "Draftsman", "Mockup", "Firstborn"};
constexpr std::string_view kAmalgam[] = {"Alloy", "Composite", "Medley", "Patchwork", "Mosaic"};
constexpr std::string_view kMidian[] = {"Meridian", "Halfway", "Noonday", "Median", "Centreline"};
constexpr std::string_view kRaven[] = {"Corvid", "Blackwing", "Nightcaller", "Rook", "Jackdaw"};
constexpr std::string_view kSquid[] = {"Inkwell", "Tentacle", "Cephalo", "Squall", "Siphon"};
constexpr std::string_view kFlavia2[] = {"Gadabout", "Wayfarer", "Trundler", "Rambler", "Saunter"};
constexpr std::string_view kLeftovers[] = {"Makeshift", "Spare Part", "Odd Job"};

constexpr ShipNameList kPlayerShipNames[] = {
    {"Atlantis", kAtlantis},
    {"Crucible", kCrucible},
    {"Maverick", kMaverick},
    {"Benedict", kBenedict},
    {"Kiriya", kKiriya},
    {"Phobos M5P", kPhobosM5P},
    {"Marrowick", kMarrowick},
    {"Piranha", kPiranha},
    {"Flavia P.Falcon", kFlavia},
    {"Repulse", kRepulse},
    {"Player Cruiser", kPlayerCruiser},
    {"Player Missile Cr.", kPlayerMissileCruiser},
    {"Player Fighter", kPlayerFighter},
    {"Nautilus", kNautilus},
    {"Striker", kStriker},
    {"Ender", kEnder},
    {"MP52 Hornet", kHornet},
    {"ZX-Lindworm", kLindworm},
    {"Saipan", kSaipan},
    {"Proto-Atlantis", kProtoAtlantis},
    {"Amalgam", kAmalgam},
    {"Midian", kMidian},
    {"Raven", kRaven},
    {"Squid", kSquid},
    {"Flavia", kFlavia2},
    {tarnholm::kLeftovers, kLeftovers},
};
static_assert(std::size(kPlayerShipNames) == 26);

constexpr std::string_view kBillboards[] = {
    "Hull dents? Bring them to the Dockside Body Shop, three bays past the fuel depot",
    "Fresh hydroponic greens every week at the Arbor Deck market",
    "Learn to pilot in ten easy lessons with Orbit Flight School",
    "Cold storage for rent: keep your cargo crisp at Frostvault",
    "Tired of ration bars? Try the noodle bar on ring four",
    "Lost in the nebula? Beacon maps for every sector at Chartwell's",
    "Tune your impulse engines at Smooth Burn Motors",
    "Music under the stars: the Zero-G Quartet plays every rest day",
    "Recycle your scrap at Second Orbit Salvage, best rates in the region",
    "Need a bunk between shifts? Capsule rooms at the Drifter Inn",
    "Stay sharp: Alert Bean coffee, brewed fresh on every shift",
    "Shields flickering? Ask Harmonic Field Services",
    "Write home for less with Longwave Letters",
    "Your pet deserves a spacesuit too: Furball Outfitters",
    "Grow taller in zero gravity: ask the spa on deck nine about it",
    "Spare parts for every freighter class at Bolt and Bracket",
    "Holiday in the asteroid gardens: tours leave every hour",
};
static_assert(std::size(kBillboards) == 17);

constexpr std::string_view kStarNames[] = {
    "Acamar",   "Achernar", "Adhara",   "Albireo",  "Alcor",   "Aldebaran", "Algol",     "Alnitak",
    "Alphard",  "Altair",   "Antares",  "Arcturus", "Bellatrix", "Betelgeuse", "Canopus", "Capella",
    "Castor",   "Deneb",    "Diphda",   "Enif",     "Fomalhaut", "Hadar",    "Izar",      "Mira",
    "Mizar",    "Polaris",  "Procyon",  "Regulus",  "Rigel",   "Sirius",    "Zosma",
};
static_assert(std::size(kStarNames) == 31);

}  // namespace

std::span<const std::string_view> stems() { return kStems; }
std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }
std::span<const std::string_view> advertisingBillboards() { return kBillboards; }
std::span<const std::string_view> starNames() { return kStarNames; }

}  // namespace tarnholm::cadet
