// The background life of the region: Radadir patrol groups, Radadir and independent freighters
// between their stations, the fleet spawner and the station pickers they share.
#include <algorithm>
#include <set>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/scored_fleet.h"
#include "libs/utils.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;

namespace {

// The strength score of the crew's Repulse, which fleets are measured against.
constexpr double kPlunderScore = 14;
constexpr double kPatrolReach = 1000;
constexpr std::string_view kFreighterKinds[] = {"Personnel", "Goods", "Garbage", "Equipment", "Fuel"};

TrafficFields& trafficOf(Entity ship) { return *ship.getOrCreate<TrafficFields>(); }

}  // namespace

std::vector<Entity> Escape::spawnEnemies(double xOrigin, double yOrigin, double danger, std::string_view enemyFaction) {
  ScoredFleetDef def;
  def.origin = {xOrigin, yOrigin};
  def.strength = std::max(danger * enemy_power * kPlunderScore, 5.0);
  def.faction = enemyFaction;
  def.spacing = {DrawKind::real, 500, 800};
  return spawnScoredFleet(*this, def);
}

std::optional<Entity> Escape::randomStation(std::vector<Entity>& list) {
  removeInvalid(list);
  const std::optional<Entity> station = tableSelectRandom(*this, list);
  if (!station) print("randomStation: no station is left in the list");
  return station;
}

Escape::NearResult Escape::nearStations(Entity nobj, const std::vector<Entity>& list) {
  NearResult result;
  double nearest = 0;
  const std::string own = nobj.getCallSign();
  for (const Entity& station : list) {
    if (!station.isValid() || station.getCallSign() == own) continue;
    const double d = distance(station, nobj);
    if (!result.nearest.isValid() || d < nearest) {
      if (result.nearest.isValid()) result.others.push_back(result.nearest);
      result.nearest = station;
      nearest = d;
    } else {
      result.others.push_back(station);
    }
  }
  return result;
}

Entity Escape::randomNearStation(int pool, Entity nobj, const std::vector<Entity>& list) {
  std::vector<Entity> nearest;
  std::vector<Entity> candidates = list;
  Entity last;
  for (int n = 0; n < pool; ++n) {
    NearResult found = nearStations(nobj, candidates);
    // Past the last candidate the farthest one found stands in for the rest.
    if (found.nearest.isValid()) last = found.nearest;
    nearest.push_back(last);
    candidates = std::move(found.others);
  }
  return pickFrom(*this, nearest);
}

void Escape::radadirPatrol(double delta) {
  radadirPatrolSpawnDelay -= delta;
  if (radadirPatrolSpawnDelay >= 0) return;
  radadirPatrolSpawnDelay = random(5, 15);
  std::set<int> live;
  for (const Entity& ship : radadirPatrolList) {
    if (!ship.isValid()) continue;
    TrafficFields& fields = trafficOf(ship);
    const bool arrived = fields.target.isValid() && distance(ship, fields.target) < kPatrolReach;
    if (arrived || !fields.target.isValid()) {
      if (const std::optional<Entity> station = randomStation(enemyStationList)) {
        fields.target = *station;
        const Vec2 at = station->getPosition().value_or(Vec2{});
        ship.orderFlyTowards(at.x, at.y);
      }
    }
    if (junkZone.isInside(ship) && fields.target.isValid()) {
      const Vec2 at = fields.target.getPosition().value_or(Vec2{});
      ship.orderFlyTowardsBlind(at.x, at.y);
    }
    live.insert(fields.groupID);
  }
  radadirPatrolCount = live.size();
  radadirAlerted = playerRepulse.isValid() && playerRepulse.getFaction() == "Diver Uvud";
  const double per_station = radadirAlerted ? 2 + difficulty : 1;
  patrolLimit = static_cast<std::size_t>(static_cast<double>(enemyStationList.size()) * per_station);
  if (radadirPatrolCount >= patrolLimit) return;
  const std::optional<Entity> station = randomStation(enemyStationList);
  if (!station) return;
  const Vec2 t = station->getPosition().value_or(Vec2{});
  std::vector<Entity> group;
  const double share = static_cast<double>(radadirPatrolCount) / static_cast<double>(patrolLimit) * 100;
  if (radadirAlerted && share < random(1, 100)) {
    const Entity home = nearStations(playerRepulse, friendlyStationList).nearest;
    const Vec2 own = playerRepulse.getPosition().value_or(Vec2{});
    const Vec2 far = home.isValid() ? home.getPosition().value_or(own) : own;
    const double danger = random(0.8, 1.2);
    group = spawnEnemies((far.x + own.x) / 2, (far.y + own.y) / 2, danger, "Radadir");
  } else {
    const double bearing = random(0, 360);
    const double dist = random(25000, 40000);
    const Vec2 at = t + vectorFromAngle(bearing, dist);
    const double danger = random(0.8, 2.2);
    group = spawnEnemies(at.x, at.y, danger, "Radadir");
  }
  ++kGroup;
  for (const Entity& ship : group) {
    ship.orderFlyTowards(t.x, t.y);
    trafficOf(ship) = {*station, kGroup, 0};
    radadirPatrolList.push_back(ship);
  }
}

Entity Escape::newFreighter(bool radadir, Entity station) {
  // The two traffics draw their kind and jump variant from different generators.
  int kind_roll = 0;
  double jump_roll = 0;
  if (radadir) {
    kind_roll = scriptIrandom(1, 5);
    jump_roll = random(1, 100);
  } else {
    kind_roll = irandom(1, 5);
    jump_roll = irandom(1, 100);
  }
  const std::string_view kind = kFreighterKinds[kind_roll - 1];
  const bool jump = jump_roll < 30;
  const int lowest = jump ? 3 : 1;
  const int number = irandom(lowest, 5);
  const std::string name = format(jump ? "%s Jump Freighter %d" : "%s Freighter %d", kind, number);
  const Entity ship = CpuShip().setFaction(radadir ? "Radadir" : "Independent").setTemplate(name);
  ship.setCommsScript("").setCommsFunction([this](Entity source, Entity target) { commsShip(source, target); });
  const int delay = irandom(1, 4);
  trafficOf(ship) = {station, 0, delay};
  ship.orderDock(station);
  const double bearing = random(0, 360);
  const double dist = random(25000, 40000);
  const Vec2 at = station.getPosition().value_or(Vec2{}) + vectorFromAngle(bearing, dist);
  ship.setPosition(at.x, at.y);
  return ship;
}

void Escape::transportCycle(bool radadir) {
  std::vector<Entity>& ships = radadir ? radadirTransportList : independentTransportList;
  std::vector<Entity>& stations = radadir ? enemyStationList : stationList;
  std::size_t valid = 0;
  bool lost = false;
  for (const Entity& ship : ships) {
    if (!ship.isValid()) {
      lost = true;
      continue;
    }
    ++valid;
    TrafficFields& fields = trafficOf(ship);
    const bool docked = fields.target.isValid() && ship.isDocked(fields.target);
    if (docked && fields.undock_delay > 0) {
      --fields.undock_delay;
      continue;
    }
    if (docked || !fields.target.isValid()) {
      const int fewest = radadir ? 3 : 4;
      const int pool = scriptIrandom(fewest, fewest + 4);
      const Entity next = randomNearStation(pool, ship, stations);
      if (!next.isValid()) continue;
      fields.target = next;
      fields.undock_delay = irandom(1, 4);
      ship.orderDock(next);
    }
  }
  if (lost) {
    removeInvalid(ships);
    valid = ships.size();
  }
  if (valid >= stations.size()) return;
  const std::optional<Entity> station = randomStation(stations);
  if (station) ships.push_back(newFreighter(radadir, *station));
}

void Escape::radadirTransportPlot(double delta) {
  radadirTransportSpawnDelay -= delta;
  if (radadirTransportSpawnDelay >= 0) return;
  radadirTransportSpawnDelay = random(8, 20);
  transportCycle(true);
}

void Escape::independentTransportPlot(double delta) {
  independentTransportSpawnDelay -= delta;
  if (independentTransportSpawnDelay >= 0) return;
  independentTransportSpawnDelay = random(10, 30);
  transportCycle(false);
}

}  // namespace tarnholm
