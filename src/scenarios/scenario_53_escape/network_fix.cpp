// The connection to the Diver Uvud network: the Repulse turns Diver Uvud, keeps what it knew of
// the ships around it, and eight Diver Uvud stations grow on the world's grid.
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;
using Cell = RegionGrid::Cell;

namespace {

constexpr int kDiverUvudStations = 8;
constexpr double kScanMargin = 5000;

}  // namespace

void Escape::connectToNetwork() {
  crewOf(playerRepulse).longRangeFix = true;
  struct Known {
    Entity ship;
    bool scanned;
    bool full;
  };
  std::vector<Known> known;
  const Vec2 at = playerRepulse.getPosition().value_or(Vec2{});
  for (const Entity& object : getObjectsInRadius(at.x, at.y, playerRepulse.getLongRangeRadarRange() + kScanMargin)) {
    if (!isObjectType(object, "CpuShip")) continue;
    known.push_back({object, object.isScannedBy(playerRepulse), object.isFullyScannedBy(playerRepulse)});
  }
  playerRepulse.setFaction("Diver Uvud");
  for (const Known& ship : known) {
    if (ship.scanned) ship.ship.setScanStateByFaction("Diver Uvud", "simplescan");
  }
  for (const Known& ship : known) {
    if (ship.full) ship.ship.setScanStateByFaction("Diver Uvud", "fullscan");
  }
  stationFaction = "Diver Uvud";
  mission.stationFaction = stationFaction;
  for (int n = 0; n < kDiverUvudStations; ++n) {
    const std::vector<Cell> region = growRegion(irandom(2, 5));
    const std::vector<Cell> starts = enemyNextStarts();
    const Vec2 spot = stationSpot(pickFrom(*this, region));
    if (const std::optional<Entity> station = placeEStation(spot.x, spot.y, "RandomHumanNeutral", stationFaction)) {
      stationList.push_back(*station);
      friendlyStationList.push_back(*station);
    }
    moveCursor(starts);
  }
  plot4 = &Escape::returnHome;
}

}  // namespace tarnholm
