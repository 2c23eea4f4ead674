// The first plot line: the briefing, a defence fleet at every enemy station, three pursuit fleets,
// then waves of rising danger until the target station is destroyed, which wins the game.
#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

void CarrierFighters::initialOrders(double) {
  plot1name = "initialOrders";
  if (getScenarioTime() <= initialOrderTimer || initialOrdersMsg) return;
  initialOrdersMsg = true;
  const std::string text = openingOrders("goal-shipLog");
  for (const Entity p : getActivePlayerShips()) p.addToShipLog(text, kHeadquarters);
  primaryOrders = format(_("orders-comms", "Destroy %s"), targetEnemyStation.getCallSign());
  plot1 = &CarrierFighters::setEnemyDefenseFleet;
}

void CarrierFighters::setEnemyDefenseFleet(double) {
  plot1name = "setEnemyDefenseFleet";
  for (std::size_t n = 0; n < enemyStationList.size(); ++n) {
    const Entity station = enemyStationList[n];
    if (!station.isValid()) continue;
    const Vec2 at = station.getPosition().value_or(Vec2{});
    const double danger = n + 1 == enemyStationList.size() ? 2 : 1;
    for (const Entity ship : spawnEnemies(at.x, at.y, danger, station.getFaction().value_or("Vedodoza"))) {
      ship.orderDefendTarget(station);
    }
  }
  enemyDefenseFleets = true;
  plot1 = &CarrierFighters::threadedPursuit;
}

void CarrierFighters::threadedPursuit(double) {
  plot1name = "threadedPursuit";
  // Without a player ship to pursue, the two fleets sent at one are not sent at all.
  const std::optional<Entity> p = closestPlayerTo(*this, targetEnemyStation, {.within = std::nullopt});
  const auto mark = [this](std::vector<Entity>& fleet, std::string_view tag) {
    if (!fleet_id_diagnostic) return;
    for (const Entity ship : fleet) ship.setCallSign(ship.getCallSign() + std::string(tag));
  };
  const auto around = [this](Vec2 centre, double low, double high) {
    const double angle = random(0, 360);
    const double length = random(low, high);
    return centre + vectorFromAngle(angle, length);
  };
  if (p) {
    const Vec2 at = p->getPosition().value_or(Vec2{});
    if (!ef2) {
      const Vec2 origin = around(at, 20000, 30000);
      ef2 = spawnEnemies(origin.x, origin.y, 0.8);
      for (const Entity ship : *ef2) ship.orderFlyTowards(at.x, at.y);
      mark(*ef2, "ef2");
      plot2name = "destroyef2";
      plot2 = &CarrierFighters::destroyef2;
    }
  }
  if (!ef3 && homeStation.isValid()) {
    const Vec2 home = homeStation.getPosition().value_or(Vec2{});
    const Vec2 origin = around(home, 30000, 40000);
    ef3 = spawnEnemies(origin.x, origin.y, 0.8);
    for (const Entity ship : *ef3) ship.orderFlyTowards(home.x, home.y);
    mark(*ef3, "ef3");
    plot3 = &CarrierFighters::destroyef3;
  }
  if (p && !ef4) {
    const Vec2 at = p->getPosition().value_or(Vec2{});
    const Vec2 origin = around(at, 40000, 50000);
    ef4 = spawnEnemies(origin.x, origin.y, 1);
    for (const Entity ship : *ef4) ship.orderAttack(*p);
    mark(*ef4, "ef4");
    plot4 = &CarrierFighters::destroyef4;
  }
  waveTimer = getScenarioTime() + interWave;
  dangerValue = 0.5;
  dangerIncrement = 0.2;
  plot1 = &CarrierFighters::pressureWaves;
}

void CarrierFighters::pressureWaves(double) {
  plot1name = "pressureWaves";
  if (!targetEnemyStation.isValid()) {
    missionVictory = true;
    ++mission_milestones;
    endStatistics();
    victory("Diver Uvud");
    return;
  }
  if (getScenarioTime() > waveTimer) sendWave();
}

void CarrierFighters::sendWave() {
  const double danger_before = dangerValue.value_or(0.5);
  const double pause = random(1, 60);
  waveTimer = getScenarioTime() + interWave + 10 * danger_before + pause;
  dangerValue = danger_before + dangerIncrement;
  const double danger = *dangerValue;
  const std::string target_faction = targetEnemyStation.getFaction().value_or("Vedodoza");
  const Vec2 target_at = targetEnemyStation.getPosition().value_or(Vec2{});

  for (const Entity station : std::vector<Entity>(enemyStationList)) {
    if (!station.isValid()) continue;
    const double chance = random(1, 5);
    if (chance > 1) continue;
    const Vec2 at = station.getPosition().value_or(Vec2{});
    const std::vector<Entity> group = spawnEnemies(at.x, at.y, danger, station.getFaction().value_or("Vedodoza"));
    const double orders = random(1, 5);
    const std::optional<Entity> nearest =
        orders <= 3 ? closestPlayerTo(*this, station, {.within = std::nullopt}) : std::nullopt;
    for (const Entity ship : group) {
      if (orders > 3) {
        ship.orderDefendTarget(station);
      } else if (nearest) {
        ship.orderAttack(*nearest);
      }
    }
  }

  const double midpoint = random(1, 5);
  if (midpoint <= 2) {
    const std::vector<Entity> group = spawnEnemies(mnx, mny, danger, target_faction);
    const double orders = random(1, 5);
    if (orders >= 4 && homeStation.isValid()) {
      for (const Entity ship : group) ship.orderAttack(homeStation);
    }
  }

  const double intercept = random(1, 5);
  if (intercept <= 3) {
    // Without a player ship to meet there is no point halfway to it: no intercept group.
    if (const std::optional<Entity> q = closestPlayerTo(*this, targetEnemyStation, {.within = std::nullopt})) {
      const Vec2 at = q->getPosition().value_or(Vec2{});
      const std::vector<Entity> group =
          spawnEnemies((target_at.x + at.x) / 2, (target_at.y + at.y) / 2, danger, target_faction);
      const double orders = random(1, 5);
      if (orders <= 2) {
        for (const Entity ship : group) ship.orderAttack(*q);
      }
    }
  }

  const double approach = random(1, 5);
  if (approach <= 1) {
    const bool home = homeStation.isValid();
    const Vec2 centre = home ? homeStation.getPosition().value_or(Vec2{}) : target_at;
    const double angle = random(0, 360);
    const double length = random(30000, 40000);
    const Vec2 origin = centre + vectorFromAngle(angle, length);
    const std::vector<Entity> group = spawnEnemies(origin.x, origin.y, danger, target_faction);
    const double orders = random(1, 5);
    if (orders <= 3 && home) {
      for (const Entity ship : group) ship.orderFlyTowards(centre.x, centre.y);
    }
  }
}

}  // namespace tarnholm
