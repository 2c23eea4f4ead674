// The call signs kept for each player ship type: each ship of a type takes one at random, and a
// name once taken never returns.
#include <array>

#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

constexpr std::string_view kHornet[] = {"Gnat", "Hornfly", "Stingwing", "Buzzby", "Midgewick", "Dartwasp", "Cricklet",
                                        "Mothrin"};
constexpr std::string_view kPiranha[] = {"Razorfin", "Gnasher", "Snapjaw", "Rendmaw", "Chomper", "Fangtide",
                                         "Bitewell", "Toothreef"};
constexpr std::string_view kFalcon[] = {"Kestrelle", "Skyrake", "Harrowhawk", "Wanderwing", "Talonrise", "Roamer",
                                        "Stoopdive", "Gyreling"};
constexpr std::string_view kPhobos[] = {"Hushfall", "Veilmoon", "Quietus", "Shadeling", "Pebblemoon", "Nullsight",
                                        "Murkmoon", "Stillwane"};
constexpr std::string_view kAtlantis[] = {"Longedge", "Chastener", "Bladeward", "Scourgemark", "Ironwrath",
                                          "Keenbrand", "Redeemer", "Severance"};
constexpr std::string_view kCruiser[] = {"Steadfast", "Bulwark", "Vigilance", "Resolute", "Dauntless", "Tenacity",
                                         "Valorous", "Rampart"};
constexpr std::string_view kMissileCruiser[] = {"Slinger", "Catapult", "Volleyer", "Hurler", "Trebuchet", "Lobber",
                                                "Onager"};
constexpr std::string_view kFighter[] = {"Whirr", "Flitter", "Zipwing", "Humbug", "Dartlet", "Skitter", "Buzzard"};
constexpr std::string_view kBenedict[] = {"Monarch", "Sovereign", "Bastion", "Citadel", "Leviathan", "Majesty",
                                          "Dominion", "Paramount", "Colossus", "Imperator"};
constexpr std::string_view kKiriya[] = {"Regency", "Primacy", "Ascendant", "Hegemon", "Stronghold", "Overlord",
                                        "Grandeur", "Suzerain", "Eminence", "Tribune"};
constexpr std::string_view kStriker[] = {"Swiftlet", "Plover", "Lapwing", "Shrike", "Curlew", "Martin", "Tern"};
constexpr std::string_view kLindworm[] = {"Pixie", "Sprite", "Wisp", "Glimmer", "Flicker", "Nixie", "Sylph"};
constexpr std::string_view kRepulse[] = {"Crawler", "Rumbler", "Treadwell", "Ironhide", "Bulldozer", "Rampager",
                                         "Hulker", "Trundle", "Platehide"};
constexpr std::string_view kEnder[] = {"Titanis", "Behemoth", "Goliathan", "Gargantus", "Jovian", "Colossal"};
constexpr std::string_view kNautilus[] = {"Sower", "Seedline", "Layabout", "Minewright", "Sprinkler", "Scatterer",
                                          "Caltrop", "Strewer", "Furrow", "Planter"};
constexpr std::string_view kMarrowick[] = {"Sharpsight", "Deadeye", "Longshot", "Bullseye", "Steadyhand",
                                           "Pinpoint", "Farstrike", "Truearm", "Keeneye", "Markwell", "Sureshot"};
constexpr std::string_view kAtlantisII[] = {"Weaver", "Silkspinner", "Orbwright", "Funnelweb", "Trapdoor"};
constexpr std::string_view kProtoAtlantis[] = {"Cutlass", "Falchion", "Rapier", "Scimitar", "Sabre"};
constexpr std::string_view kUlvareth[] = {"Nettle", "Prowler", "Stinger", "Creeper", "Slinker"};
constexpr std::string_view kRedhook[] = {"Bruiser", "Tracker", "Brawler", "Stalker", "Basher"};
constexpr std::string_view kCrucible[] = {"Anvil", "Kiln", "Foundry", "Ember", "Smelter"};
constexpr std::string_view kMaverick[] = {"Stray", "Outrider", "Loner", "Freelance", "Drifter"};
constexpr std::string_view kSpareNames[] = {"Oddity", "Remnant", "Spare"};

constexpr ShipNameList kNameLists[] = {
    {"MP52 Hornet", kHornet},
    {"Piranha", kPiranha},
    {"Flavia P.Falcon", kFalcon},
    {"Phobos M3P", kPhobos},
    {"Atlantis", kAtlantis},
    {"Player Cruiser", kCruiser},
    {"Player Missile Cr.", kMissileCruiser},
    {"Player Fighter", kFighter},
    {"Benedict", kBenedict},
    {"Kiriya", kKiriya},
    {"Striker", kStriker},
    {"ZX-Lindworm", kLindworm},
    {"Repulse", kRepulse},
    {"Ender", kEnder},
    {"Nautilus", kNautilus},
    {"Marrowick", kMarrowick},
    {"Atlantis II", kAtlantisII},
    {"Proto-Atlantis", kProtoAtlantis},
    {"Ulvareth", kUlvareth},
    {"Redhook", kRedhook},
    {"Crucible", kCrucible},
    {"Maverick", kMaverick},
    {kLeftovers, kSpareNames},
};

}  // namespace

void Shoreline::setPlayerShipNames() { playerShipNames = shipNamePool(kNameLists); }

}  // namespace tarnholm
