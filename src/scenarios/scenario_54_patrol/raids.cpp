// The enemy side of the side plots: the pincer of leg 3, the nebula ambushes of legs 4 and 6, the
// raids of legs 5, 7 and 8, the jump start and the half-time ambush of a timed game.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/utils.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

void PatrolDuty::logToAll(const std::string& text, std::string_view colour) {
  for (const Entity ship : slotShips(*this, kSlots)) ship.addToShipLog(text, colour);
}

void PatrolDuty::attack3(double) {
  if (attack3spawned == Marker::ready) {
    attack3spawned = Marker::done;
    // One arm of the pincer: a fleet at a drawn distance and bearing from a point.
    const auto arm = [this](double x, double y, std::array<double, 2> range, double danger, std::string_view faction,
                            std::string_view context, std::string_view warning) {
      const double d = random(range[0], range[1]);
      const double bearing = random(0, 360);
      const Vec2 offset = vectorFromAngle(bearing, d);
      std::vector<Entity> fleet = spawnEnemies(x + offset.x, y + offset.y, danger, faction);
      logToAll(format(_(context, warning), d / 1000), "Magenta");
      return fleet;
    };
    if (const std::optional<Vec2> at = stationVelmora.getPosition()) {
      velmorax = at->x;
      velmoray = at->y;
    }
    attack3list = arm(velmorax, velmoray, {20000, 30000}, 1, "Radadir", "Velmora2-shipLog",
                      "[Velmora] Our sensors show enemies approximately %.2f units away");
    patrol::flyAllTowards(attack3list, velmorax, velmoray);
    if (mission.difficultyLevel() >= 1) {
      const std::vector<Entity> ghosts =
          arm(tesquithx, tesquithy, {35000, 45000}, 0.667, "Ghosts", "Tesquith1-shipLog",
              "[Tesquith] Our long range sensors show enemies approximately %.2f units away");
      patrol::flyAllTowards(ghosts, tesquithx, tesquithy);
      attack3list.insert(attack3list.end(), ghosts.begin(), ghosts.end());
    }
    if (mission.difficultyLevel() >= 2) {
      const std::vector<Entity> hive =
          arm(utopiaPlanitiax, utopiaPlanitiay, {50000, 60000}, 0.5, "Vedodoza", "UPlanitia4-shipLog",
              "[Utopia Planitia] Our long range sensors show enemies approximately %.2f units away");
      attack3list.insert(attack3list.end(), hive.begin(), hive.end());
    }
  }
  if (countValid(attack3list) == 0) plot8 = &PatrolDuty::chooseTubeAddStation;
}

void PatrolDuty::nebulaAmbush(Step& slot, Marker& marker, std::optional<double>& timer, std::vector<Entity>& list,
                              Entity neb, double danger, Step waiting) {
  if (!timer) timer = random(20, 50);
  if (marker != Marker::ready) return;
  marker = Marker::done;
  const Vec2 at = neb.getPosition().value_or(Vec2{});
  list = spawnEnemies(at.x, at.y, danger, "Radadir");
  for (const Entity ship : list) {
    ship.orderStandGround();
    if (mission.difficultyLevel() >= 2) {
      ship.setWarpDrive(true);
      ship.setWarpSpeed(750);
    }
  }
  slot = waiting;
}

void PatrolDuty::nebulaWait(Step& slot, std::optional<double>& timer, std::vector<Entity>& list, Entity neb,
                            double delta, Step pursuit) {
  *timer -= delta;
  if (*timer >= 0) return;
  if (const std::optional<Entity> ship = closestPlayerTo(*this, neb, {.last_slot = kSlots})) {
    const double roll = random(0, 1);
    if (roll > distance(*ship, neb) / 30000) {
      for (const Entity enemy : list) enemy.orderAttack(*ship);
      slot = pursuit;
    } else {
      timer = 10;
    }
  }
  if (countValid(list) == 0) slot = nullptr;
}

void PatrolDuty::attack4(double) {
  nebulaAmbush(plot9, attack4spawned, attack4Timer, attack4list, neb1, 1.6, &PatrolDuty::ambush4);
}
void PatrolDuty::ambush4(double delta) {
  nebulaWait(plot9, attack4Timer, attack4list, neb1, delta, &PatrolDuty::pursue4);
}
void PatrolDuty::pursue4(double) {
  if (countValid(attack4list) == 0) plot9 = nullptr;
}
void PatrolDuty::attack5(double) {
  nebulaAmbush(plot10, attack5spawned, attack5Timer, attack5list, neb2, 1.8, &PatrolDuty::ambush5);
}
void PatrolDuty::ambush5(double delta) {
  nebulaWait(plot10, attack5Timer, attack5list, neb2, delta, &PatrolDuty::pursue5);
}
void PatrolDuty::pursue5(double) {
  if (countValid(attack5list) == 0) plot10 = nullptr;
}

void PatrolDuty::incursion(double delta) {
  const bool skipped = nabbitUpgrade;
  if (incursionSpawned == Marker::ready) {
    incursionSpawned = Marker::done;
    const int dx = irandom(-30000, -20000);
    const int dy = irandom(20000, 30000);
    incursionList = spawnEnemies(utopiaPlanitiax + dx, utopiaPlanitiay + dy, 1, "Ghosts");
  }
  incursionTimer -= delta;
  if (incursionTimer < 0 && !incursionWarned) {
    incursionWarned = true;
    if (const std::optional<Entity> ship = closestOrFirstPlayerTo(stationUtopiaPlanitia)) {
      setHolder(Audio::utopiaSensor, *ship);
      sendAudio(stationUtopiaPlanitia, *ship, Audio::utopiaSensor,
                _("UPlanitia3Audio-shipLog",
                  "[UTPLNT103](Utopia Planitia sensor technician) Our long range sensors show enemies approaching"));
    }
  }
  if (countValid(incursionList) == 0 && !incursionPaid) {
    incursionPaid = true;
    std::optional<Entity> payee;
    if (holder(Audio::utopiaSensor)) payee = holder(Audio::utopiaSensor)->ship;
    if (!payee || !payee->isValid()) payee = getPlayerShip(-1);
    if (payee) payee->addReputationPoints(50);
    plot3 = &PatrolDuty::nabbitRideRequest;
  }
  if (skipped) plot3 = nullptr;
}

void PatrolDuty::attack1(double delta) {
  const bool skipped = lisbonUpgrade;
  if (attack1spawned == Marker::ready) {
    attack1spawned = Marker::done;
    const int dx = irandom(-5000, 5000);
    const int dy = irandom(-45000, -40000);
    attack1list = spawnEnemies(tesquithx + dx, tesquithy + dy, 1.3, "Dizede");
    patrol::flyAllTowards(attack1list, tesquithx, tesquithy);
  }
  attack1Timer -= delta;
  if (attack1Timer < 0 && !attack1Warned) {
    attack1Warned = true;
    logToAll(_("attackTimer-shipLog",
               "[Velmora, Utopia Planitia, Tesquith] Our long range sensors no longer read properly beyond 30U. "
               "Enemy activity seems to be spoiling the readings. Check with these stations from time to time for "
               "enemy activity on their normal sensors."),
             "Magenta");
  }
  if (countValid(attack1list) == 0) plot4 = &PatrolDuty::stowawayMessage;
  if (skipped) plot4 = nullptr;
}

void PatrolDuty::attack2(double) {
  if (attack2spawned == Marker::ready) {
    attack2spawned = Marker::done;
    const int dx = irandom(-45000, -40000);
    const int dy = irandom(-5000, 5000);
    attack2list = spawnEnemies(velmorax + dx, velmoray + dy, 1.6, "Radadir");
    patrol::flyAllTowards(attack2list, velmorax, velmoray);
  }
  if (countValid(attack2list) == 0) plot5 = nullptr;
}

void PatrolDuty::jumpStart(double delta) {
  jumpStartTimer -= delta;
  if (jumpStartTimer >= 0) return;
  const std::optional<Entity> ship = closestPlayerTo(*this, stationVelmora, {.last_slot = kSlots});
  // Without a ship near Velmora the jump start waits for one.
  if (!ship) return;
  const Vec2 at = *ship->getPosition();
  std::optional<Entity> nearest;
  double best = 0;
  for (const Entity object : getObjectsInRadius(at.x, at.y, 30000)) {
    if (!isObjectType(object, "Nebula")) continue;
    const double d = distance(object, *ship);
    if (!nearest || d < best) {
      nearest = object;
      best = d;
    }
  }
  Vec2 spawn;
  if (nearest && best >= 5000) {
    spawn = *nearest->getPosition();
  } else {
    const double bearing = random(0, 360);
    spawn = at + vectorFromAngle(bearing, 15000);
  }
  for (const Entity enemy : spawnEnemies(spawn.x, spawn.y, 0.5)) enemy.orderFlyTowards(velmorax, velmoray);
  for (const Entity enemy : spawnEnemies(spawn.x, spawn.y, 0.5)) enemy.orderAttack(*ship);
  plot11 = nullptr;
}

void PatrolDuty::beforeAmbush(double delta) {
  gameTimeLimit -= delta;
  if (gameTimeLimit < ambushTime.value_or(0)) plot7 = &PatrolDuty::duringAmbush;
}

void PatrolDuty::duringAmbush(double) {
  if (const std::optional<Entity> ship = closestOrFirstPlayerTo(stationVelmora)) {
    const Vec2 at = *ship->getPosition();
    const int dx = irandom(1000, 7000);
    const int dy = irandom(1000, 7000);
    for (const Entity enemy : spawnEnemies(at.x - dx, at.y - dy, 1.5, "Dizede")) enemy.orderAttack(*ship);
  }
  plot7 = &PatrolDuty::afterAmbush;
}

void PatrolDuty::afterAmbush(double delta) {
  gameTimeLimit -= delta;
  if (gameTimeLimit < 0) {
    playSoundFile("audio/scenario/54/sa_54_AuthMBVictory.ogg");
    victory("Diver Uvud");
  }
}

}  // namespace tarnholm
