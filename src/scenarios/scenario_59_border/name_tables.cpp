// Names: the player ships' by type, the fixed names with their control codes, and the decoy
// characters of Diver Uvud stations.
#include "scenarios/scenario_59_border/tables.h"

namespace tarnholm::border {

namespace {

constexpr std::string_view kAtlantisNames[] = {"Steadfast", "Bulwark",   "Forbearance", "Resolve",
                                               "Tenacity",  "Fortitude", "Constancy"};
constexpr std::string_view kProtoAtlantisNames[] = {"Brightblade", "Sunder", "Cleaver"};
constexpr std::string_view kAtlantisIINames[] = {"Weaver", "Lattice", "Skein"};
constexpr std::string_view kBenedictNames[] = {"Harbour", "Haven", "Roost", "Eyrie"};
constexpr std::string_view kKiriyaNames[] = {"Hive", "Warren", "Burrow"};
constexpr std::string_view kCrucibleNames[] = {"Kiln", "Forge", "Smelter", "Anneal"};
constexpr std::string_view kMaverickNames[] = {"Outrider", "Drifter", "Wayfarer", "Rover"};
constexpr std::string_view kPhobosNames[] = {"Dread", "Alarm", "Panic", "Fright"};
constexpr std::string_view kPiranhaNames[] = {"Gullet", "Maw", "Fang", "Snapper"};
constexpr std::string_view kRedhookNames[] = {"Gaff", "Barbed Line"};
constexpr std::string_view kMarrowickNames[] = {"Longshot", "Farsight", "Steady Hand"};
constexpr std::string_view kUlvarethNames[] = {"Hornet's Nest", "Nettle"};
constexpr std::string_view kStrikerNames[] = {"Flick", "Jab", "Feint", "Parry"};
constexpr std::string_view kStrickenNames[] = {"Bruise", "Welt"};
constexpr std::string_view kMissileCruiserNames[] = {"Volley", "Salvo", "Barrage", "Fusillade"};
constexpr std::string_view kDestroyerIIINames[] = {"Howler", "Capuchin"};
constexpr std::string_view kFighterNames[] = {"Midge", "Gnatcatcher", "Swift"};
constexpr std::string_view kHornetNames[] = {"Buzz", "Drone Bane", "Hum"};
constexpr std::string_view kLindwormNames[] = {"Coil", "Scale", "Wyrmling"};
constexpr std::string_view kRepulseNames[] = {"Rebuff", "Repel", "Deflect"};
constexpr std::string_view kNautilusNames[] = {"Chambered", "Spiral", "Whorl"};
constexpr std::string_view kFlaviaNames[] = {"Courser", "Pacer", "Trotter"};
constexpr std::string_view kLeftoverNames[] = {"Quillon", "Pommel", "Tang",     "Ricasso",  "Fuller",
                                               "Ferrule", "Gorget", "Pauldron", "Vambrace", "Greave",
                                               "Sabaton", "Visor",  "Bevor",    "Tasset",   "Cuisse"};

constexpr ShipNameList kPlayerShipNames[] = {
    {"Atlantis", kAtlantisNames},
    {"Proto-Atlantis", kProtoAtlantisNames},
    {"Atlantis II", kAtlantisIINames},
    {"Benedict", kBenedictNames},
    {"Kiriya", kKiriyaNames},
    {"Crucible", kCrucibleNames},
    {"Maverick", kMaverickNames},
    {"Phobos M3P", kPhobosNames},
    {"Piranha", kPiranhaNames},
    {"Redhook", kRedhookNames},
    {"Marrowick", kMarrowickNames},
    {"Ulvareth", kUlvarethNames},
    {"Striker", kStrikerNames},
    {"Stricken", kStrickenNames},
    {"Player Missile Cr.", kMissileCruiserNames},
    {"Destroyer III", kDestroyerIIINames},
    {"Player Fighter", kFighterNames},
    {"MP52 Hornet", kHornetNames},
    {"ZX-Lindworm", kLindwormNames},
    {"Repulse", kRepulseNames},
    {"Nautilus", kNautilusNames},
    {"Flavia P.Falcon", kFlaviaNames},
    {kLeftovers, kLeftoverNames},
};

constexpr FixedName kFixedNames[] = {
    {"Phoenix", "GLOW314"},     {"Callisto", "REEF471"},        {"Charybdis", "LANTERN639"},
    {"Sentinel", "PELICAN218"}, {"Omnivore", "WINDJAMMERS746"}, {"Voskara", "SAND803"},
};

// Invented names: none is meant to be anyone's.
constexpr std::string_view kCharacterNames[] = {
    "Tavrin Holloquist", "Mirela Vanthorpe",   "Osgar Pellinwick",    "Junia Marrowgate",   "Castor Bellweather",
    "Idrena Quellfast",  "Bastian Orrimund",   "Yselle Draventhal",   "Corvin Ashtenby",    "Lisabet Thornquay",
    "Peregrin Voskovar", "Thessaly Brandwyne", "Emrys Calloway-Venn", "Odalys Frennick",    "Ruperto Skellandis",
    "Wenna Halvorcroft", "Magnus Ellisande",   "Verity Oakenshade",   "Fennick Lorrimaine", "Sabeline Crostwater",
    "Halbert Quenwick",  "Ilsabet Morrowtay",  "Doran Felspire",      "Quilla Ravensholt",
};

}  // namespace

std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }
std::span<const FixedName> fixedNames() { return kFixedNames; }
std::span<const std::string_view> characterNames() { return kCharacterNames; }

}  // namespace tarnholm::border
