// Plot 1's last step: the ends by station loss, and pressure waves whose danger grows with
// every wave and whose chance grows with the crews' reputation.
#include <algorithm>

#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

namespace {

// How near the ship under attack a nebula must be to hide an ambush.
constexpr double kAmbushNebulaRange = 30000;

Vec2 positionOf(Entity e) { return e.getPosition().value_or(Vec2{}); }

}  // namespace

void RavidavuRedodi::pressureWaves(double delta) {
  plot1name = "pressureWaves";
  if (!homeStation.isValid()) {
    endGame("Radadir");
    return;
  }
  if (!targetEnemyStation.isValid()) {
    endGame("Diver Uvud");
    return;
  }
  waveTimer -= delta;
  if (waveTimer >= 0) return;
  for (Prod& prod : recurring_prods) {
    if (prod.used || getScenarioTime() <= prod.time) continue;
    jump_start = true;
    prod.used = true;
    break;
  }
  const std::optional<Entity> first = getPlayerShip(-1);
  const double reputation = first ? first->getReputationPoints().value_or(0) : 0;
  double chance = std::max(5 + 4 * difficulty(), reputation / (500 - 100 * difficulty()) * 100);
  if (jump_start) chance = std::max(chance, 50.0);
  waveSpawned = false;
  const double danger = dangerValue.value_or(1) + dangerIncrement;
  dangerValue = danger;
  const std::string faction = targetEnemyStation.getFaction().value_or("Radadir");
  const Vec2 target_at = positionOf(targetEnemyStation);

  for (const Entity station : enemyStationList) {
    if (!station.isValid()) continue;
    const double sortie = random(1, 5);
    if (sortie > 2) continue;
    const Vec2 at = positionOf(station);
    const Fleet fleet = spawnEnemies(at.x, at.y, danger, station.getFaction().value_or("Radadir"));
    waveSpawned = true;
    const double order = random(1, 5);
    if (order <= 3) {
      const double roll = random(1, 100);
      const std::optional<Entity> victim = closestPlayerTo(*this, station);
      if (roll < chance && victim) {
        for (const Entity ship : fleet) ship.orderAttack(*victim);
      }
    } else {
      for (const Entity ship : fleet) ship.orderDefendTarget(station);
    }
  }

  // A part of the wave comes on a roll from 1 to 5 at most `gate` and a roll below the chance.
  const auto comes = [&](double gate) {
    const double roll = random(1, 5);
    if (roll > gate) return false;
    const double odds = random(1, 100);
    return odds < chance;
  };
  if (comes(2)) {
    const Fleet fleet = spawnEnemies(mid_neb_x, mid_neb_y, danger, faction);
    waveSpawned = true;
    const double order = random(1, 5);
    if (order >= 4) {
      for (const Entity ship : fleet) ship.orderAttack(homeStation);
    }
  }
  if (comes(3)) {
    if (const std::optional<Entity> victim = closestPlayerTo(*this, targetEnemyStation)) {
      const Vec2 victim_at = positionOf(*victim);
      const Vec2 at{(target_at.x + victim_at.x) / 2, (target_at.y + victim_at.y) / 2};
      const Fleet fleet = spawnEnemies(at.x, at.y, danger / 2, faction);
      waveSpawned = true;
      const double order = random(1, 5);
      if (order <= 2) {
        for (const Entity ship : fleet) ship.orderAttack(*victim);
      }
    }
  }
  if (comes(2)) {
    if (const std::optional<Entity> victim = closestPlayerTo(*this, targetEnemyStation)) {
      const double bearing = random(0, 360);
      const double dist = random(30000, 40000);
      const Vec2 at = positionOf(*victim) + vectorFromAngle(bearing, dist);
      const Fleet fleet = spawnEnemies(at.x, at.y, danger / 2, faction);
      waveSpawned = true;
      for (const Entity ship : fleet) ship.orderAttack(*victim);
    }
  }
  // A real roll of at most 1 passes only when it comes out at exactly 1: these two come rarely.
  if (comes(1)) homeApproach(danger, faction);
  if (comes(1)) nebulaAmbush(danger, faction);
  if (waveSpawned) {
    jump_start = false;
  } else {
    const double roll = random(1, 100);
    if (roll < chance) {
      if (const std::optional<Entity> victim = closestPlayerTo(*this, targetEnemyStation)) spawnClosingFleets(*victim);
    }
  }
  const double spread = random(1, 60);
  waveTimer = delta + interWave + danger * 10 + spread;
}

void RavidavuRedodi::homeApproach(double danger, const std::string& faction) {
  const double approach = random(1, 5);
  if (approach <= 3) {
    const double r = random(30000, 40000);
    if (const std::optional<Fleet> fleet = vectorOn(homeStation, danger, r)) matchImpulse(*fleet);
  } else {
    const double bearing = random(0, 360);
    const double dist = random(30000, 40000);
    const Vec2 at = positionOf(homeStation) + vectorFromAngle(bearing, dist);
    spawnEnemies(at.x, at.y, danger, faction);
  }
  waveSpawned = true;
}

void RavidavuRedodi::nebulaAmbush(double danger, const std::string& faction) {
  const std::optional<Entity> victim = closestPlayerTo(*this, targetEnemyStation);
  if (!victim) return;
  const Vec2 victim_at = positionOf(*victim);
  std::vector<Entity> nebulae;
  for (const Entity object : getObjectsInRadius(victim_at.x, victim_at.y, kAmbushNebulaRange)) {
    if (isObjectType(object, "Nebula")) nebulae.push_back(object);
  }
  const std::optional<Entity> nebula = tableSelectRandom(*this, nebulae);
  if (!nebula) return;
  const Vec2 at = positionOf(*nebula);
  for (const Entity ship : spawnEnemies(at.x, at.y, danger, faction)) ship.orderAttack(*victim);
  waveSpawned = true;
}

void RavidavuRedodi::spawnClosingFleets(Entity victim) {
  const double danger = dangerValue.value_or(1);
  const std::string faction = targetEnemyStation.getFaction().value_or("Radadir");
  const Vec2 at = positionOf(victim);
  const auto fleetAt = [&](double bearing, double low, double high) {
    const double dist = random(low, high);
    const Vec2 spot = at + vectorFromAngle(bearing, dist);
    return spawnEnemies(spot.x, spot.y, danger, faction);
  };
  const double first = random(0, 360);
  fleetAt(first, 15000, 20000);
  const double turn = random(60, 180);
  const double second = first + turn;
  for (const Entity ship : fleetAt(second, 20000, 25000)) ship.orderFlyTowards(at.x, at.y);
  const double further = random(60, 120);
  for (const Entity ship : fleetAt(second + further, 25000, 30000)) ship.orderAttack(victim);
}

}  // namespace tarnholm
