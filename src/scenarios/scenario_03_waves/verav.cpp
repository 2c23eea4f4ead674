#include "scenarios/scenario_03_waves/verav.h"

#include <cmath>
#include <string>

#include "api/script.h"
#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/utils.h"

namespace tarnholm {

void Verav::init() {
  waveNumber = 0;
  spawnWaveDelay.reset();
  enemyList.clear();
  friendlyList.clear();

  PlayerSpaceship().setFaction("Diver Uvud").setTemplate("Atlantis");
  logToFirstPlayerShip(_("goal-shipLog",
                         "At least one of our friendly bases must survive. Destroy all enemy ships. After a short "
                         "delay the next wave will arrive, and so on. How many waves can you destroy?"),
                       "white");

  createStations();
  grantReputation(150);
  createNebulae();
  createAsteroidBelts();
  spawnWave();
  Script().run("util_random_transports");
}

void Verav::createStations() {
  for (int i = 0; i < 2; ++i) {
    const Entity station = SpaceStation();
    station.setTemplate(randomStationTemplate()).setFaction("Diver Uvud");
    const double x = random(-5000, 5000);
    const double y = random(-5000, 5000);
    station.setPosition(x, y);
    friendlyList.push_back(station);
  }
  for (int i = 0; i < 6; ++i) {
    const Entity station = SpaceStation();
    station.setTemplate(randomStationTemplate()).setFaction("Independent");
    const double angle = random(0, 360);
    const double distance = random(15000, 30000);
    setCirclePos(station, 0, 0, angle, distance);
  }
}

std::string_view Verav::randomStationTemplate() {
  const double roll = random(0, 100);
  if (roll < 10) return "Huge Station";
  if (roll < 20) return "Large Station";
  if (roll < 50) return "Medium Station";
  return "Small Station";
}

void Verav::createNebulae() {
  const Vec2 centre = vectorFromAngle(random(0, 360), 15000);
  for (int i = 0; i < 5; ++i) {
    const Entity nebula = Nebula();
    const double angle = random(0, 360);
    const Vec2 at = centre + vectorFromAngle(angle, random(2500, 10000));
    nebula.setPosition(at.x, at.y);
  }
}

void Verav::createAsteroidBelts() {
  // A real count: belts 1, 2, ... while k does not exceed it.
  const double belts = random(2, 7);
  for (int k = 1; k <= belts; ++k) {
    const double a = random(0, 360);
    const double b = random(0, 360);
    const Vec2 centre = vectorFromAngle(a, random(3000, 15000 + k * 5000));
    const auto place = [&](Entity obj, double depth) {
      const Vec2 along = vectorFromAngle(b, random(-depth, depth));
      const Vec2 at = centre + along + vectorFromAngle(b + 90, random(-10000, 10000));
      obj.setPosition(at.x, at.y);
    };
    for (int i = 0; i < 25; ++i) place(Asteroid(), 1000);
    for (int i = 0; i < 50; ++i) place(VisualAsteroid(), 1500);
  }
}

void Verav::update(double delta) {
  if (spawnWaveDelay) {
    countDown(delta);
    return;
  }
  const std::size_t enemies = countValid(enemyList);
  const std::size_t friendlies = countValid(friendlyList);
  if (enemies == 0) {
    spawnWaveDelay = 15.0;
    globalMessage(_("msgMainscreen", "Wave cleared!"));
    logToFirstPlayerShip(format(_("shipLog", "Wave %d cleared."), waveNumber), "green");
  }
  if (friendlies == 0) victory("Ghosts");
}

void Verav::countDown(double delta) {
  const double before = *spawnWaveDelay;
  const double left = before - delta;
  if (left < 0) {
    spawnWaveDelay.reset();
    spawnWave();
    return;
  }
  spawnWaveDelay = left;
  if (left >= 5) return;
  // The screens keep a message until the next one, so each whole second is shown once.
  const int shown = static_cast<int>(std::ceil(left));
  if (before >= 5 || shown != static_cast<int>(std::ceil(before))) globalMessage(std::to_string(shown));
}

void Verav::grantReputation(double amount) {
  for (const Entity& station : friendlyList) {
    if (!station.isValid()) continue;
    station.addReputationPoints(amount);
    return;
  }
}

void Verav::logToFirstPlayerShip(std::string_view text, std::string_view colour) {
  if (const auto ship = getPlayerShip(-1)) ship->addToShipLog(text, colour);
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(Verav)
