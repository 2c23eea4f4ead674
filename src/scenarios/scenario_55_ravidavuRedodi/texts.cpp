// The mission's own words: player ship names, the goods and the station rumours.
#include "scenarios/scenario_55_ravidavuRedodi/tables.h"

namespace tarnholm::ravidavu {

namespace {

constexpr std::string_view kAtlantisNames[] = {"Droaewake", "Maryskar", "Corocrest", "Moreholm", "Orvamark", "Galyfell", "Tevuven", "Pelyward"};
constexpr std::string_view kBenedictNames[] = {"Eskugard", "Askureach", "Toreborn", "Pryymast", "Fenoster", "Ravaecrest", "Braemark", "Askimast", "Braaquill", "Thalavane"};
constexpr std::string_view kCrucibleNames[] = {"Orvymere", "Coryward", "Orverix", "Zanereach", "Askewyn"};
constexpr std::string_view kEnderNames[] = {"Sorahold", "Orvaefell", "Uthiven", "Galymast", "Thalarath", "Askimere"};
constexpr std::string_view kFlaviaPFalconNames[] = {"Morureach", "Wenocrest", "Pryaespur", "Varyskar", "Nevyster", "Zeluwake", "Hovawyn", "Kelatide"};
constexpr std::string_view kMarrowickNames[] = {"Wyrivell", "Veyaethus", "Zelurath", "Brauskar", "Ivoaedor", "Korovell", "Zanoster", "Wyrykeel", "Askaewick", "Halerath", "Savespur"};
constexpr std::string_view kKiriyaNames[] = {"Soraven", "Wenimere", "Brauholm", "Ivoyholm", "Pelador", "Rinawake", "Joryholm", "Korithus", "Savywick", "Volireach"};
constexpr std::string_view kMp52HornetNames[] = {"Soryvane", "Ulmaven", "Dunyvane", "Nevimark", "Thalyreach", "Eskuborn", "Halohold", "Nevowake"};
constexpr std::string_view kMaverickNames[] = {"Hovivell", "Ivoaeven", "Kelaspur", "Falamast", "Gryaehold", "Ulmatide", "Cyrovell", "Mariholm", "Quelohold", "Volytide", "Ulmaeskar"};
constexpr std::string_view kNautilusNames[] = {"Galyquill", "Eskamere", "Ravaeskar", "Nalyfell", "Brauvane", "Eskuwyn", "Joroster", "Cyrivane", "Zanarath", "Veyyskar"};
constexpr std::string_view kPhobosM3pNames[] = {"Braaelind", "Mysafell", "Zelucrest", "Korewake", "Wenustrand", "Kelymark", "Rinuhold", "Koraquill"};
constexpr std::string_view kPiranhaNames[] = {"Belaeward", "Kelylind", "Tevodor", "Faloven", "Lysogard", "Voliwyn", "Zanoborn", "Hoviward"};
constexpr std::string_view kRepulseNames[] = {"Pryafell", "Pryaequill", "Naluhold", "Quelocrest", "Ravyward", "Joruster", "Haluthus", "Volothus", "Volafell"};
constexpr std::string_view kSaipanNames[] = {"Zanador", "Tevaequill", "Ivoukeel", "Korequill", "Pryaven", "Ravirix", "Kelithus", "Soriwick"};
constexpr std::string_view kStrikerNames[] = {"Mysuthus", "Istaeskar", "Ulmimark", "Pelaevell", "Voloward", "Sorowyn", "Rinavane"};
constexpr std::string_view kZxLindwormNames[] = {"Toraehold", "Lunomere", "Gryymast", "Rinaskar", "Kelitide", "Droydell", "Cyruholm"};
constexpr std::string_view kPlayerCruiserNames[] = {"Veyudor", "Wenaekeel", "Nevareach", "Kelaeholm", "Koretide", "Orvoreach", "Yaruster", "Mysovane"};
constexpr std::string_view kPlayerMissileCrNames[] = {"Istewyn", "Ossolind", "Kelutide", "Veyyrix", "Orvaewyn", "Eskurath", "Zaniward"};
constexpr std::string_view kPlayerFighterNames[] = {"Mysymast", "Uthiwyn", "Galomark", "Ravoster", "Lysavell", "Braodell", "Rinerath"};
constexpr std::string_view kLeftoversNames[] = {"Thalaquill", "Maryborn", "Marevane"};

constexpr ShipNameList kPlayerShipNames[] = {
    {"Atlantis", kAtlantisNames},
    {"Benedict", kBenedictNames},
    {"Crucible", kCrucibleNames},
    {"Ender", kEnderNames},
    {"Flavia P.Falcon", kFlaviaPFalconNames},
    {"Marrowick", kMarrowickNames},
    {"Kiriya", kKiriyaNames},
    {"MP52 Hornet", kMp52HornetNames},
    {"Maverick", kMaverickNames},
    {"Nautilus", kNautilusNames},
    {"Phobos M3P", kPhobosM3pNames},
    {"Piranha", kPiranhaNames},
    {"Repulse", kRepulseNames},
    {"Saipan", kSaipanNames},
    {"Striker", kStrikerNames},
    {"ZX-Lindworm", kZxLindwormNames},
    {"Player Cruiser", kPlayerCruiserNames},
    {"Player Missile Cr.", kPlayerMissileCrNames},
    {"Player Fighter", kPlayerFighterNames},
    {"Leftovers", kLeftoversNames},
};

constexpr std::string_view kGoods[] = {
    "food",   "medicine", "nickel", "platinum", "gold",       "dilithium",     "tritanium", "luxury",  "cobalt",   "impulse",
    "warp",   "shield",   "tractor", "repulsor", "beam",      "optic",         "robotic",   "filament", "transporter", "sensor",
    "communication", "autodoc", "lifter", "android", "nanites", "software", "circuit", "battery",
};

constexpr std::string_view kGossip[] = {
    "They say the head of operations spends more time in his assistant's office than in his own.",
    "A miner swears the next strike will make one of the two mining stations rich overnight, but he will not say which.",
    "Repair crew come cheaper at friendly stations, if you know whom to ask.",
    "Word is that every Radadir uniform hides room for an extra appendage.",
    "Somebody claims to have tasted Radadir barbecue and says it was worth the risk.",
    "Rumour has it the Radadirs and the Vedodoza are talking about a cease-fire.",
    "You can buy certain substances at docking bay seven, but security watches it between the second and fourth hours.",
    "Be in the outer quadrant at the turn of the next shift: the sky show there is supposed to be spectacular.",
    "A shuttle pilot keeps a miniature Vedodoza in a cage in her quarters and feeds it ration bars.",
    "Three Radadirs were caught after a long chase through the asteroids last week.",
    "Two brothers in the research wing are said to be close to a discovery that will change everything.",
};

}  // namespace

std::span<const ShipNameList> playerShipNames() { return kPlayerShipNames; }
std::span<const std::string_view> goodsNames() { return kGoods; }
std::span<const std::string_view> gossipTexts() { return kGossip; }

}  // namespace tarnholm::ravidavu
