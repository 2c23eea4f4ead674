// The characters of passenger and cargo missions, the player ships' names and the buoys' slogans.
#include "scenarios/scenario_44_outpost/tables.h"

namespace tarnholm::outpost {

namespace {

// Ten groups of four, each of one culture's naming.
constexpr std::string_view kCharacterNames[] = {
    "Sigrun Halvarsdottir", "Eskil Brandtvik",     "Ragna Solheimsvik",    "Torvald Engmark",
    "Haruka Minezawa",      "Kenshiro Ubagata",    "Sayaka Torimoto",      "Daisuke Kanehira",
    "Adaeze Okonkwelu",     "Chidubem Nwaforike",  "Ifeoma Adebanjoko",    "Tunde Oyelakinde",
    "Marisol Quintavera",   "Esteban Lorcadillo",  "Ximena Barraduz",      "Rodrigo Ventalla",
    "Priyanka Venkatarul",  "Arjun Bhaskavar",     "Meenal Chandrakota",   "Vikram Sudhamani",
    "Yelena Vostrikova",    "Dmitri Kalnevsky",    "Oksana Burmelova",     "Pavel Tishchenkov",
    "Qiao Lanfeng",         "Tang Shuoyi",         "Fei Mingzhuo",         "Lu Anxiu",
    "Yasmin Alqudrani",     "Tariq Belhassoun",    "Leila Mansourati",     "Karim Haddaoui",
    "Moana Kealohilani",    "Tavita Faleoloa",     "Leilani Pukahiwa",     "Ikaika Manuwai",
    "Siobhan O Corrain",    "Declan Mac Fhearail", "Aoife Dunleavane",     "Ronan Kilbraddy",
};

constexpr std::string_view kAmalgam[] = {"Mixer", "Blender", "Churn", "Whisk"};
constexpr std::string_view kAtlantis[] = {"Steadfast", "Bulwark", "Lantern", "Tenacity",
                                          "Halyard",   "Keystone", "Rampart", "Vigil"};
constexpr std::string_view kAtlantisII[] = {"Second Wind", "Encore", "Reprise", "Echo Point", "Afterglow"};
constexpr std::string_view kBenedict[] = {"Hive",     "Nest",   "Roost",  "Harbour Mother", "Warren",
                                          "Dovecote", "Apiary", "Burrow", "Kennel",         "Aviary"};
constexpr std::string_view kCrucible[] = {"Forge", "Anvil", "Kiln", "Smelter", "Bellows"};
constexpr std::string_view kCruzeiro[] = {"Southern Cross", "Long Haul", "Far Reach", "Wayfarer", "Meridian"};
constexpr std::string_view kDestroyerIII[] = {"Hammerfall", "Breaker", "Ruin", "Cleaver", "Havoc"};
constexpr std::string_view kEnder[] = {"Finale", "Last Word", "Closure", "Curtain", "Omega Run", "Terminus"};
constexpr std::string_view kKiriya[] = {"Cradle", "Shelter", "Haven", "Lodge", "Hearth"};
constexpr std::string_view kMaverick[] = {"Loner", "Stray", "Freewheel", "Outrider", "Drifter", "Wildcard"};
constexpr std::string_view kMidian[] = {"Flipper", "Tumbler", "Somersault", "Cartwheel"};
constexpr std::string_view kNautilus[] = {"Spiral", "Fathom", "Coil", "Whorl", "Conch"};
constexpr std::string_view kPhobos[] = {"Dread", "Quiver", "Fright", "Panic", "Shudder"};
constexpr std::string_view kPiranha[] = {"Nibbler", "Snapper", "Gnasher", "Razorfin", "Frenzy"};
constexpr std::string_view kPlayerCruiser[] = {"Patroller", "Picket", "Sentry", "Warden", "Lookout"};
constexpr std::string_view kMissileCruiser[] = {"Volley", "Salvo", "Barrage", "Fusillade", "Broadside"};
constexpr std::string_view kPlayerFighter[] = {"Dart", "Wasp", "Hornet Jr", "Sting Ray"};
constexpr std::string_view kRaven[] = {"Claw", "Talon", "Beak", "Pinion"};
constexpr std::string_view kRepulse[] = {"Pushback", "Rebuff", "Deflector", "Parry", "Riposte"};
constexpr std::string_view kSquid[] = {"Ink", "Tentacle", "Siphon", "Mantle"};
constexpr std::string_view kStriker[] = {"Jab", "Uppercut", "Haymaker", "Feint", "Hook"};
constexpr std::string_view kHornet[] = {"Buzz", "Droner", "Swarmling", "Zinger"};
constexpr std::string_view kLindworm[] = {"Coilback", "Slither", "Wyrmling", "Sidewinder"};
constexpr std::string_view kMarrowick[] = {"Marrow", "Sinew", "Knuckle", "Gristle", "Tendon"};
constexpr std::string_view kFlavia[] = {"Kestrel", "Merlin", "Hobby", "Lanner"};
constexpr std::string_view kLeftoverNames[] = {"Odd Job",    "Spare Part", "Make Do",   "Patchwork", "Salvage Run",
                                           "Jury Rig",   "Scrapheap",  "Second Try", "Stopgap",  "Last Resort"};

constexpr ShipNameList kPlayerShipNames[] = {
    {"Amalgam", kAmalgam},
    {"Atlantis", kAtlantis},
    {"Atlantis II", kAtlantisII},
    {"Benedict", kBenedict},
    {"Crucible", kCrucible},
    {"Cruzeiro", kCruzeiro},
    {"Destroyer III", kDestroyerIII},
    {"Ender", kEnder},
    {"Flavia P.Falcon", kFlavia},
    {"Kiriya", kKiriya},
    {"Marrowick", kMarrowick},
    {"Maverick", kMaverick},
    {"Midian", kMidian},
    {"MP52 Hornet", kHornet},
    {"Nautilus", kNautilus},
    {"Phobos M3P", kPhobos},
    {"Piranha", kPiranha},
    {"Player Cruiser", kPlayerCruiser},
    {"Player Fighter", kPlayerFighter},
    {"Player Missile Cr.", kMissileCruiser},
    {"Raven", kRaven},
    {"Repulse", kRepulse},
    {"Squid", kSquid},
    {"Striker", kStriker},
    {"ZX-Lindworm", kLindworm},
    {kLeftovers, kLeftoverNames},
};

constexpr std::string_view kAdSlogans[] = {
    "Grandma Tovey's Galley: stew like home, served at any docking hour",
    "It's never too late to buy life insurance",
    "You'll feel better in an Adder Mark 9",
    "Rustbucket Yards: trade in your old hull, fly out in a newer one",
    "Fresh fish! We catch, you buy!",
    "Fuel cells by the crate at the Quayside Bazaar, cheapest this side of the ring",
    "Lonely out here? Stellar Companions welcomes every species",
    "Talk it out with Therapy Unit Nine, the robot who always listens",
    "Lose ten kilos in thirty days with the Slimline plan, or your credits back",
    "The Regolith Cleanse: asteroid dust shakes for a lighter you",
    "Clearspring Ice: the best water in the quadrant, melted fresh from comets",
    "Live shows every night at the Velvet Airlock Lounge",
    "Tip: make lemons an integral part of your diet",
};

}  // namespace

std::span<const std::string_view> characterNames() { return kCharacterNames; }
std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }
std::span<const std::string_view> adSlogans() { return kAdSlogans; }

}  // namespace tarnholm::outpost
