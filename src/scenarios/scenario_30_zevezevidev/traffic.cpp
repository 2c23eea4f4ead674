// The civilian traffic: ships come in from the rim, dock at a station for a minute and fly off.
#include <string_view>

#include "libs/mission_kit/civilian_traffic.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// Four chances in seven Independent, two Devudored, one TSN.
constexpr std::string_view kTrafficFactions[] = {"Independent", "Independent", "Independent", "Independent",
                                                 "Devudored",   "Devudored",   "TSN"};
constexpr std::string_view kTrafficTypes[] = {"Atlantis", "Transport1x2", "Maverick", "Kiriya", "Marrowick", "Flavia P.Falcon"};
// Where ships come from and leave to, on or beyond the rim of the main map.
constexpr belt_map::Point kTrafficSrcDest[] = {
    {-60000, 80000},   {-100000, -40000}, {100000, -80000}, {60000, 80000}, {-80000, -120000},
    {20000, -120000},  {60000, -120000},  {100000, -40000}, {120000, 40000}, {0, 100000},
};

}  // namespace

void ZevezeVidev::UpdateTraffic() {
  updateTraffic(*this, Traffic,
                {.most = 25,
                 .exitPoint =
                     [this] {
                       const belt_map::Point& exit = pickFrom(*this, kTrafficSrcDest);
                       return Vec2{exit.x, exit.y};
                     },
                 .spawn = [this] { return spawnTrafficShip(); }});
}

Entity ZevezeVidev::spawnTrafficShip() {
  const std::string_view faction = pickFrom(*this, kTrafficFactions);
  const std::string_view type = pickFrom(*this, kTrafficTypes);
  const belt_map::Point& start = pickFrom(*this, kTrafficSrcDest);
  const Entity destination = pickFrom(*this, Traffic.stations);
  const Entity ship =
      CpuShip().setFaction(faction).setTemplate(type).setPosition(start.x, start.y).orderDock(destination);
  if (faction == "TSN") {
    ship.setCommsFunction([this](EntityHandle, EntityHandle) {
      setCommsMessage(_("newShip-comms", "Too busy to talk today, Captain."));
    });
  }
  return ship;
}

}  // namespace tarnholm
