// The civilian traffic: ships come in from the rim, dock at a station for a minute and fly off.
#include <cstddef>
#include <string_view>
#include <vector>

#include "libs/utils.h"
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

constexpr double kTrafficInterval = 30;
constexpr std::size_t kTrafficLimit = 25;
constexpr double kDockedStay = 60;
constexpr double kExitReach = 5000;
// The docking state of a ship whose docking has begun.
constexpr int kDocking = 1;

template <class T, std::size_t N>
const T& drawFrom(ZevezeVidev& scenario, const T (&table)[N]) {
  return table[static_cast<std::size_t>(scenario.scriptIrandom(1, static_cast<int>(N)) - 1)];
}

// Moves `list[index]` to the end of `to`, keeping the order of the others.
void moveEntry(std::vector<Entity>& list, std::size_t index, std::vector<Entity>& to) {
  to.push_back(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

void ZevezeVidev::UpdateTraffic() {
  const double now = getScenarioTime();
  for (std::size_t i = Traffic.new_ships.size(); i-- > 0;) {
    const Entity ship = Traffic.new_ships[i];
    if (!ship.isValid() || ship.getDockingState() != kDocking) continue;
    ship.getOrCreate<TrafficShipFields>()->docked_at = now;
    moveEntry(Traffic.new_ships, i, Traffic.docked_ships);
  }
  for (std::size_t i = Traffic.docked_ships.size(); i-- > 0;) {
    const Entity ship = Traffic.docked_ships[i];
    TrafficShipFields* fields = ship.get<TrafficShipFields>();
    if (!fields || now - fields->docked_at < kDockedStay) continue;
    const belt_map::Point& exit = drawFrom(*this, kTrafficSrcDest);
    fields->dx = exit.x;
    fields->dy = exit.y;
    ship.orderFlyTowards(exit.x, exit.y);
    moveEntry(Traffic.docked_ships, i, Traffic.leaving_ships);
  }
  for (std::size_t i = Traffic.leaving_ships.size(); i-- > 0;) {
    const Entity ship = Traffic.leaving_ships[i];
    const TrafficShipFields* fields = ship.get<TrafficShipFields>();
    if (!fields || distance(ship, fields->dx, fields->dy) > kExitReach) continue;
    Traffic.leaving_ships.erase(Traffic.leaving_ships.begin() + static_cast<std::ptrdiff_t>(i));
    ship.destroy();
  }
  spawnTrafficShip();
}

void ZevezeVidev::spawnTrafficShip() {
  const std::size_t under_way = Traffic.new_ships.size() + Traffic.docked_ships.size() + Traffic.leaving_ships.size();
  if (getScenarioTime() - Traffic.timer < kTrafficInterval || under_way > kTrafficLimit) return;
  Traffic.timer = getScenarioTime();
  const std::string_view faction = drawFrom(*this, kTrafficFactions);
  const std::string_view type = drawFrom(*this, kTrafficTypes);
  const belt_map::Point& start = drawFrom(*this, kTrafficSrcDest);
  const int destination = scriptIrandom(1, static_cast<int>(Traffic.stations.size()));
  const Entity ship = CpuShip().setFaction(faction).setTemplate(type).setPosition(start.x, start.y).orderDock(
      Traffic.stations[static_cast<std::size_t>(destination - 1)]);
  if (faction == "TSN") {
    ship.setCommsFunction([this](EntityHandle, EntityHandle) {
      setCommsMessage(_("newShip-comms", "Too busy to talk today, Captain."));
    });
  }
  Traffic.new_ships.push_back(ship);
}

}  // namespace tarnholm
