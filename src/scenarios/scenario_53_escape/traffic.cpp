// The background life of the region: Radadir patrol groups, Radadir and independent freighters
// between their stations, the fleet spawner and the station pickers they share.
#include <algorithm>
#include <set>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/scored_fleet.h"
#include "libs/mission_kit/station_traffic.h"
#include "libs/utils.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;

namespace {

// The strength score of the crew's Repulse, which fleets are measured against.
constexpr double kPlunderScore = 14;
constexpr double kPatrolReach = 1000;
constexpr NearStationsDef kNearSearch{.order = NearStationsDef::Order::passed_over};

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
  return tarnholm::randomStation(
      *this, list,
      {.gone = {.rule = GoneEntries::Rule::erase}, .empty_line = "randomStation: no station is left in the list"});
}

NearStations Escape::nearStations(Entity nobj, const std::vector<Entity>& list) {
  return tarnholm::nearStations(nobj, list, kNearSearch);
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
    const Entity home = nearStations(playerRepulse, friendlyStationList).nearest.value_or(Entity());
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
    trafficOf(ship) = {{.target = *station}, kGroup};
    radadirPatrolList.push_back(ship);
  }
}

Entity Escape::newFreighter(bool radadir) {
  // The two traffics draw their kind and jump variant from different generators.
  const FreighterKindDef kinds =
      radadir ? FreighterKindDef{} : FreighterKindDef{.kind_from_host = true, .whole_jump_roll = true};
  const FreighterKind kind = drawFreighterKind(*this, kinds);
  const Entity ship = CpuShip().setFaction(radadir ? "Radadir" : "Independent").setTemplate(kind.type_name);
  ship.setCommsScript("").setCommsFunction([this](Entity source, Entity target) { commsShip(source, target); });
  return ship;
}

void Escape::transportCycle(bool radadir) {
  std::vector<Entity>& ships = radadir ? radadirTransportList : independentTransportList;
  std::vector<Entity>& stations = radadir ? enemyStationList : stationList;
  const StationRoutesDef routes{
      .fields = [](Entity ship) -> RouteFields& { return trafficOf(ship); },
      .next =
          [this, radadir, &stations](Entity ship) -> std::optional<Entity> {
            const int fewest = radadir ? 3 : 4;
            const int pool = scriptIrandom(fewest, fewest + 4);
            const NearPickDef pick{
                .search = kNearSearch, .count = static_cast<std::size_t>(pool), .last_stands_in = true};
            const std::optional<Entity> next = randomNearStation(*this, ship, stations, pick);
            if (!next || !next->isValid()) return std::nullopt;
            return next;
          },
      .gone_target_ends_rest = true};
  moveOnFreighters(*this, ships, routes);
  if (ships.size() >= stations.size()) return;
  const FreighterSpawnDef spawn{.station = [this, &stations](Entity) { return randomStation(stations); },
                                .make = [this, radadir](Entity) { return newFreighter(radadir); }};
  if (const std::optional<Entity> ship = spawnFreighter(*this, spawn, routes)) ships.push_back(*ship);
}

void Escape::radadirTransportPlot(double delta) {
  const CycleClock clock{.least = 8, .most = 20};
  if (!cycleDue(radadirTransportSpawnDelay, delta, clock)) return;
  rewindCycle(*this, radadirTransportSpawnDelay, delta, clock);
  transportCycle(true);
}

void Escape::independentTransportPlot(double delta) {
  const CycleClock clock{.least = 10, .most = 30};
  if (!cycleDue(independentTransportSpawnDelay, delta, clock)) return;
  rewindCycle(*this, independentTransportSpawnDelay, delta, clock);
  transportCycle(false);
}

}  // namespace tarnholm
