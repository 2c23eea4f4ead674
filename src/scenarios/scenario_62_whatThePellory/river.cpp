// The river through the area and its six bridges; the river wears down the systems of a ship that
// is in it off the bridges.
#include <array>

#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

// From the south-west end along the west and north bank to the far east end (vertices 1 to 39),
// then back along the south and east bank.
const std::vector<double> kRiverBanks{
    -60000, 160000, -39778, 108667, -34000, 95556,  -31778, 89778,  -28889, 79111, -23778, 65333, -20222, 49111,
    -20000, 37111,  -19556, 32444,  -19778, 21333,  -19333, 12000,  -18000, 7333,  -16889, 5556,  -15556, 4222,
    -14000, 3556,   -11333, 2000,   -8222,  0,      -4667,  -1556,  889,    -5778, 4222,   -8000, 8444,   -9778,
    21111,  -9556,  30222,  -8889,  34444,  -9556,  38889,  -9556,  40889,  -10222, 43778, -10222, 50222, -8444,
    60667,  -5556,  70000,  -2000,  74889,  -1778,  76667,  -2444,  84889,  0,      89556,  222,   100667, 2000,
    110889, 5333,   120667, 9778,   135556, 16444,  220000, 40000,  220000, 60000,  135778, 31333, 119111, 23778,
    108222, 17333,  98222,  14444,  88444,  14000,  85111,  13111,  79778,  12000,  71778,  9778,  68222,  9111,
    62444,  7333,   59333,  6000,   47778,  2889,   39556,  1778,   35778,  3111,   32889,  2444,  18889,  3556,
    11111,  6222,   5556,   9556,   667,    12889,  -3111,  17333,  -4889,  23778,  -5778,  33778, -6000,  39111,
    -3556,  43556,  -3778,  46889,  -5333,  53556,  -6444,  60889,  -9111,  68667,  -15111, 83778, -18444, 94000,
    -20889, 96667,  -22444, 99333,  -25333, 113333, -40000, 160000,
};

struct Bridge {
  Entity WhatThePellory::*zone;
  std::vector<double> corners;
};
// Each spans the river between two vertices of either bank.
const std::array<Bridge, 6> kBridges{{
    {&WhatThePellory::waterLooZone, {5556, 9556, -4667, -1556, 889, -5778, 11111, 6222}},
    {&WhatThePellory::blackFriarZone, {35778, 3111, 34444, -9556, 38889, -9556, 39556, 1778}},
    {&WhatThePellory::southwarkZone, {68222, 9111, 62444, 7333, 70000, -2000, 74889, -1778}},
    {&WhatThePellory::londonZone, {85111, 13111, 79778, 12000, 84889, 0, 89556, 222}},
    {&WhatThePellory::westMinsterZone, {-5778, 33778, -6000, 39111, -20000, 37111, -19556, 32444}},
    {&WhatThePellory::vauxHallZone, {-20889, 96667, -22444, 99333, -34000, 95556, -31778, 89778}},
}};

// The systems that the draw from 1 to 8 names; the impulse drive is never hit.
constexpr std::array<std::string_view, 8> kRiverHits{"reactor",  "beamweapons", "maneuver",   "missilesystem",
                                                     "warp",     "jumpdrive",   "frontshield", "rearshield"};
constexpr double kRiverWear = 0.99;

}  // namespace

void WhatThePellory::createRiver() {
  riverZone = Zone().setPoints(kRiverBanks).setColor(0, 0, 255);
  for (const Bridge& bridge : kBridges) this->*bridge.zone = Zone().setPoints(bridge.corners).setColor(0, 0, 0);
}

void WhatThePellory::zoneChecks(double) {
  if (!riverZone.isInside(player)) return;
  for (const Bridge& bridge : kBridges) {
    if ((this->*bridge.zone).isInside(player)) return;
  }
  if (!riverZoneWarningMessage) {
    player.addToShipLog(_("riverWarning-shipLog",
                          "Reminder to all newcomers to the London area: the river area damages ship systems. Jump "
                          "the river or use the provided bridges"),
                        "Magenta");
    riverZoneWarningMessage = "sent";
  }
  const std::string_view system = kRiverHits[static_cast<std::size_t>(irandom(1, 8) - 1)];
  player.setSystemHealth(system, player.getSystemHealth(system) * kRiverWear);
}

}  // namespace tarnholm
