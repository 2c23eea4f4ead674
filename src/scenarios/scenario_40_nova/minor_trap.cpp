// The minor enemy's trap on a random bearing from the doomed star: a nebula hiding five guards, a
// warp jammer behind them, the minor enemy's station further out, and two pincer points on the
// flanks with a corridor from the spawn point to each.
#include <algorithm>
#include <cmath>

#include "libs/mission_kit/bearings.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

using nova::ClearShape;

constexpr double kGuardDistance = 35700;
constexpr double kGuardSpacing = 400;
constexpr double kCorridorHalfWidth = 2000;

}  // namespace

void ZezezoviraRud::constructMinorEnemyTrap() {
  minor_trap_ships.clear();
  faction_pool.assign(nova::factionLetter().begin(), nova::factionLetter().end());
  std::vector<std::string> candidates;
  for (const std::string& faction : faction_pool) {
    if (faction != "Dizede" && relationToPlayers(faction) == nova::Relation::hostile) candidates.push_back(faction);
  }
  minor_enemy = candidates[randomIndex(*this, candidates.size())];
  minor_enemy_angle = random(0, 360);
  const double m = minor_enemy_angle;
  const Vec2 doomed{doomed_system_x, doomed_system_y};

  const double nebula_bearing = std::fmod(m + random(-3, 3) + 360, 360);
  const Vec2 nebula_at = doomed + vectorFromAngleNorth(nebula_bearing, 35000 + random(0, 1500));
  outer_space.push_back({Nebula().setPosition(nebula_at.x, nebula_at.y), ClearShape::circle, 3000});

  const Vec2 jammer_at = doomed + vectorFromAngleNorth(m, 40000);
  const Entity jammer = WarpJammer().setPosition(jammer_at.x, jammer_at.y).setRange(5000).setHullMax(100).setHull(100);
  outer_space.push_back({jammer, ClearShape::circle, 200});

  minor_enemy_ambush.emplace();
  const Vec2 centre = doomed + vectorFromAngleNorth(m, kGuardDistance);
  const struct {
    double side;
    double distance;
  } guards[] = {{0, 0}, {90, kGuardSpacing}, {270, kGuardSpacing}, {90, 2 * kGuardSpacing}, {270, 2 * kGuardSpacing}};
  for (const auto& guard : guards) {
    const Vec2 at = centre + vectorFromAngleNorth(std::fmod(m + guard.side, 360), guard.distance);
    const Entity ship = CpuShip()
                            .setTemplate("Adder MK5")
                            .setFaction(minor_enemy)
                            .setPosition(at.x, at.y)
                            .setHeading(std::fmod(m + 180, 360))
                            .orderStandGround();
    outer_space.push_back({ship, ClearShape::circle, 100});
    minor_enemy_ambush->push_back(ship);
    minor_trap_ships.push_back(ship);
  }

  const Vec2 station_at = doomed + vectorFromAngleNorth(m, 50000);
  minor_enemy_station = placeOuterStation(station_at, "Sinister", minor_enemy, outer_space, false).value_or(Entity());

  const auto pincer_on = [&](double angle) {
    nova::Pincer pincer;
    pincer.angle = angle;
    pincer.distance = random(35000, 40000);
    const Vec2 point = doomed + vectorFromAngleNorth(angle, pincer.distance);
    pincer.x = point.x;
    pincer.y = point.y;
    return pincer;
  };
  right_pincer = pincer_on(std::fmod(m + random(25, 40), 360));
  left_pincer = pincer_on(std::fmod(m - random(25, 40) + 360, 360));
  const Vec2 spawn{player_spawn_x, player_spawn_y};
  for (nova::Pincer* pincer : {&right_pincer, &left_pincer}) {
    const Vec2 point{pincer->x, pincer->y};
    const Vec2 left = vectorFromAngleNorth(std::fmod(pincer->angle + 270, 360), kCorridorHalfWidth);
    const Vec2 right = vectorFromAngleNorth(std::fmod(pincer->angle + 90, 360), kCorridorHalfWidth);
    std::vector<double> points;
    for (const Vec2 corner : {spawn + left, point + left, point + right, spawn + right}) {
      points.push_back(corner.x);
      points.push_back(corner.y);
    }
    pincer->zone = Zone().setPoints(points);
    const Entity marker = VisualAsteroid().setPosition(point.x, point.y);
    inner_space.push_back({pincer->zone, ClearShape::zone, std::nullopt});
    outer_space.push_back({pincer->zone, ClearShape::zone, std::nullopt});
    outer_space.push_back({marker, ClearShape::circle, 2000});
  }
  std::erase(faction_pool, minor_enemy);
}

bool ZezezoviraRud::minorTrapScan(Entity p) {
  for (const Entity ship : minor_trap_ships) {
    if (!ship.isValid() || !ship.isScannedBy(p)) continue;
    nova::PlayerFields& fields = fieldsOf(p);
    if (!fields.minor_enemy_station_located) {
      const Vec2 station = positionOf(minor_enemy_station);
      p.commandAddWaypoint(station.x, station.y);
      fields.minor_enemy_station_located = p.getWaypointCount();
    }
    return true;
  }
  return false;
}

}  // namespace tarnholm
