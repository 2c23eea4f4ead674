// Verav: buying and placing the waves.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_03_waves/verav.h"

namespace tarnholm {

namespace {

constexpr Verav::EnemyType kEnemyTypes[] = {
    {2, "MT52 Hornet", "MU52 Hornet", 80, 5},
    {3, "Adder MK5", "WX-Lindworm", 80, 7},
    {6, "Phobos T3", "Piranha F12", 80, 15},
    {7, "Ranus U", {}, 0, 25},
    {8, "Stalker Q7", "Stalker R7", 50, 25},
    {9, "Atlantis X23", {}, 0, 50},
    {10, "Odin", {}, 0, 250},
};

}  // namespace

std::span<const Verav::EnemyType> Verav::enemyTypes() { return kEnemyTypes; }

const Verav::EnemyType& Verav::enemyTypeFor(double roll) {
  for (const EnemyType& type : kEnemyTypes) {
    if (roll < type.roll_below) return type;
  }
  return enemyTypes().back();
}

double Verav::waveBudget(std::string_view enemies, int wave) {
  const double w = wave;
  if (enemies == "Easy") return std::pow(0.8 * w, 1.3) * 9;
  if (enemies == "Hard") return std::pow(1.5 * w + 4, 1.3) * 10;
  return std::pow(w, 1.3) * 10;
}

Verav::EnemyChoice Verav::rollEnemyType() {
  const EnemyType& type = enemyTypeFor(random(0, 10));
  if (!type.hasTwoTemplates()) return {type.template_name, type.score};
  return {type.pick(irandom(1, 100)), type.score};
}

Verav::SpawnArea Verav::randomSpawnPointInfo(double distance) {
  const double width = 5000 + 1000 * waveNumber;
  if (random(0, 100) < 50) {
    const double x = random(0, 100) < 50 ? -distance : distance;
    return {x, 0, 2500, width};
  }
  const double y = random(0, 100) < 50 ? -distance : distance;
  return {0, y, width, 2500};
}

void Verav::spawnWave() {
  ++waveNumber;
  logToFirstPlayerShip(format(_("shipLog", "Wave %d"), waveNumber), "red");
  grantReputation(150 + 15 * waveNumber);
  enemyList.clear();
  buyWave(waveBudget(setting("Enemies"), waveNumber), [this] { return rollEnemyType(); });
  globalMessage(format(_("msgMainscreen", "Wave %d"), waveNumber));
}

void Verav::buyWave(double budget, const std::function<EnemyChoice()>& rollType) {
  double placed = 0;  // points bought at the current area
  double distance = 20000;
  Entity leader;
  SpawnArea area = randomSpawnPointInfo(distance);
  while (budget > 0) {
    const Entity ship = CpuShip().setFaction("Ghosts");
    const double dx = random(-area.rx, area.rx);
    const double dy = random(-area.ry, area.ry);
    ship.setPosition(area.x + dx, area.y + dy);
    if (!leader.isValid()) {
      ship.orderRoaming();
      leader = ship;
    } else {
      ship.orderDefendTarget(leader);
    }

    const EnemyChoice type = rollType();
    ship.setTemplate(type.template_name);
    if (type.score > budget * 1.1 + 5) {
      // A rejected leader is gone, so the next ship of the area leads.
      ship.destroy();
    } else {
      enemyList.push_back(ship);
      budget -= type.score;
      placed += type.score;
    }

    if (placed > budget * 2.0) {
      distance += 5000;
      area = randomSpawnPointInfo(distance);
      placed = 0;
      leader = Entity();
    }
  }
}

}  // namespace tarnholm
