// Plot 1 up to the waves: the first orders, the defence fleets at the enemy stations, and the
// three pursuit fleets whose loss opens plots 2 to 4.
#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

namespace {

// Where a fleet sent after a ship starts: a drawn bearing and distance from it.
Vec2 offsetFrom(Environment& env, Entity ship, double low, double high) {
  const double bearing = env.random(0, 360);
  const double dist = env.random(low, high);
  return ship.getPosition().value_or(Vec2{}) + vectorFromAngle(bearing, dist);
}

}  // namespace

void RavidavuRedodi::initialOrders(double delta) {
  plot1name = "initialOrders";
  initialOrderTimer -= delta;
  if (initialOrderTimer >= 0) return;
  bool sent = false;
  for (const Entity p : getActivePlayerShips()) {
    if (!p.isValid()) continue;
    const std::string home = homeStation.getCallSign();
    p.addToShipLog(format(_("goalAudio-shipLog", "You are to protect your home base, %s, against enemy attack. "
                                                 "Respond to other requests as you see fit"),
                          home),
                   "Magenta");
    primaryOrders = format(_("goal-comms", "Protect %s"), home);
    playSoundFile("audio/scenario/55/sa_55_Commander1.ogg");
    sent = true;
  }
  if (!sent) return;
  initialOrdersMsg = "sent";
  plot1 = &RavidavuRedodi::setEnemyDefenseFleet;
}

void RavidavuRedodi::setEnemyDefenseFleet(double) {
  plot1name = "setEnemyDefenseFleet";
  for (const Entity station : enemyStationList) {
    const std::optional<Vec2> at = station.getPosition();
    if (!at) continue;
    for (const Entity ship : spawnEnemies(at->x, at->y, 1.5, station.getFaction().value_or("Radadir"))) {
      ship.orderDefendTarget(station);
    }
  }
  enemyDefenseFleets = "set";
  plot1 = &RavidavuRedodi::threadedPursuit;
}

void RavidavuRedodi::threadedPursuit(double) {
  plot1name = "threadedPursuit";
  // With either station gone the game is decided: the wave step ends it on its first run.
  if (!homeStation.isValid() || !targetEnemyStation.isValid()) {
    plot1 = &RavidavuRedodi::pressureWaves;
    return;
  }
  const std::optional<Entity> closest = closestPlayerTo(*this, targetEnemyStation);
  if (!ef2) {
    if (!closest) return;
    const Vec2 at = offsetFrom(*this, *closest, 20000, 30000);
    ef2 = spawnEnemies(at.x, at.y, 0.8);
    const Vec2 target = closest->getPosition().value_or(Vec2{});
    for (const Entity ship : *ef2) {
      if (diagnostic) ship.setCallSign(ship.getCallSign() + "ef2");
      ship.orderFlyTowards(target.x, target.y);
    }
    plot2 = &RavidavuRedodi::destroyef2;
  }
  if (!ef3) {
    const double r = random(30000, 40000);
    ef3 = vectorOn(homeStation, 0.8, r);
    matchImpulse(*ef3);
    plot3 = &RavidavuRedodi::destroyef3;
  }
  if (!ef4) {
    if (!closest) return;
    const Vec2 at = offsetFrom(*this, *closest, 40000, 50000);
    ef4 = spawnEnemies(at.x, at.y, 1);
    for (const Entity ship : *ef4) ship.orderAttack(*closest);
    plot4 = &RavidavuRedodi::destroyef4;
  }
  helpfulWarningTimer = 90;
  plot5 = &RavidavuRedodi::helpfulWarning;
  waveTimer = interWave;
  if (difficulty() < 1) {
    dangerValue = 0.5;
    dangerIncrement = 0.1;
  } else if (difficulty() > 1) {
    dangerValue = 1;
    dangerIncrement = 0.5;
  } else {
    dangerValue = 0.8;
    dangerIncrement = 0.2;
  }
  plot1 = &RavidavuRedodi::pressureWaves;
}

}  // namespace tarnholm
