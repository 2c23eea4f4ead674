#include "scenarios/scenario_00_basic/basic_battle.h"

namespace tarnholm {

const std::array<std::string_view, 66> BasicBattle::ship_names = {
    "Starcruiser Tamberlin", "Starcruiser Okonvey",  "Starcruiser Drasko",    "Starcruiser Velmont",
    "Starcruiser Ashgrove",  "Starcruiser Korrigan", "Starcruiser Lindqvar",  "Starcruiser Marrowby",
    "Starcruiser Quillon",   "Starcruiser Ravensholt", "Starcruiser Yarbrook", "HMS Larkspur",
    "HMS Thornwick",         "HMS Emberfall",        "HMS Greywind",          "HMS Pendarvis",
    "HMS Corvane",           "USS Pellworth",        "USS Caldera",           "USS Harrowgate",
    "USS Ostrander",         "USS Brackwell",        "USS Calloran",          "ESS Solstice",
    "ESS Vantage",           "ESS Brannoch",         "ESS Merriden",          "ESS Kolbeck",
    "ESS Hartigan",          "ISV Deepwell",         "ISV Lantern",           "ISV Farrowdale",
    "ISV Cobalt",            "ISV Marchetti",        "ISV Steadfast",         "SS Hollowmere",
    "SS Penwick",            "SS Driftglass",        "SS Osterhagen",         "SS Wrenfield",
    "SS Amberline",          "Earthship Vennholm",   "Earthship Aldermoor",   "Earthship Saltmarsh",
    "Earthship Tolliver",    "Earthship Greenhaven", "Earthship Dunmarrow",   "Sabretooth",
    "Keelhaul",              "Peacekeeper",          "Echo One",              "Night Heron",
    "Longwatch",             "Quiet Thunder",        "Gallowglass",           "Far Horizon",
    "Lodestar",              "Wayfinder",            "Bright Lance",          "Tidebreaker",
    "Cinderhawk",            "Iron Vigil",           "Silver Wake",           "Dawnrunner",
    "Last Ember",            "Nightjar",
};

}  // namespace tarnholm
