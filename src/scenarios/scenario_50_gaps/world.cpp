// The world, built once: the home station and four Independent stations, the four enemy bases
// with their fleets, the mine layer and the asteroid ring with its four gaps.
#include "libs/mission_kit/arc_objects.h"
#include "libs/utils.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

struct StationSpot {
  Vec2 at;
  std::string_view faction;
};
constexpr StationSpot kFriendlyStations[] = {
    {{0, 0}, "Diver Uvud"},
    {{31000, 31000}, "Independent"},
    {{-31000, 31000}, "Independent"},
    {{31000, -31000}, "Independent"},
    {{-31000, -31000}, "Independent"},
};
// North, south, east and west.
constexpr StationSpot kEnemyBases[] = {
    {{0, -60000}, "Radadir"},
    {{0, 60000}, "Ghosts"},
    {{60000, 0}, "Dizede"},
    {{-60000, 0}, "Vedodoza"},
};

struct Arc {
  double start;
  double end;
};
// The four arcs of the ring, in bearings (0 east, 90 south); the gaps lie between them.
constexpr Arc kRingArcs[] = {{5, 85}, {95, 175}, {185, 265}, {275, 355}};
// Where on each arc a bulge of 40 asteroids thickens it.
constexpr Arc kBulgeBearings[] = {{20, 70}, {110, 160}, {200, 250}, {290, 340}};

constexpr double kRingRadius = 20000;
constexpr double kRingSpread = 2000;
constexpr double kBulgeReach = 5000;
constexpr int kBulgeAsteroids = 40;

}  // namespace

void RingGaps::buildStations() {
  for (const StationSpot& spot : kFriendlyStations) {
    const std::optional<Entity> station = placement.placeStation(spot.at.x, spot.at.y, "RandomHumanNeutral", spot.faction);
    if (!station) continue;
    if (stationList.empty()) homeStation = *station;
    stationList.push_back(*station);
  }
  for (const StationSpot& spot : kEnemyBases) {
    const std::optional<Entity> base = placement.placeStation(spot.at.x, spot.at.y, "Sinister", spot.faction);
    if (!base) continue;
    enemyStationList.push_back(*base);
    for (const Entity ship : spawnEnemies(spot.at.x, spot.at.y, 10, spot.faction)) ship.orderDefendTarget(*base);
  }
}

void RingGaps::spawnPlayer() {
  const double bearing = random(0, 360);
  const double reach = random(2500, 3000);
  const Vec2 at = vectorFromAngle(bearing, reach);
  player = PlayerSpaceship().setFaction("Diver Uvud").setTemplate("Nautilus").setPosition(at.x, at.y);
  if (const auto own = player_ship_names.find(std::string_view("Nautilus")); own != player_ship_names.end()) {
    if (const std::optional<std::string> name = tableRemoveRandom(*this, own->second)) player.setCallSign(*name);
  }
  gaps::PlayerFields& f = fieldsOf(player);
  f.nameAssigned = true;
  f.shipScore = 12;
  f.maxCargo = 7;
  f.cargo = 7;
  f.maxRepairCrew = player.getRepairCrewCount();
  crew_health_.trackSystems(player);
  f.initialRep = true;
  player.addReputationPoints(100);
  allowNewPlayerShips(false);
}

void RingGaps::buildAsteroids() {
  for (const Arc& arc : kRingArcs) {
    const double amount = random(70, 150);
    createRandomAlongArc(*this, {.make = [this] { return Asteroid(); },
                                 .amount = amount,
                                 .distance = kRingRadius,
                                 .randomize = kRingSpread,
                                 .start_arc = arc.start,
                                 .end_arc = arc.end});
  }
  for (const Arc& range : kBulgeBearings) {
    const double bearing = random(range.start, range.end);
    const Vec2 at = vectorFromAngle(bearing, kRingRadius);
    placeRandomAroundPoint(*this, [this] { return Asteroid(); }, kBulgeAsteroids, 1, kBulgeReach, at.x, at.y);
  }
}

}  // namespace tarnholm
