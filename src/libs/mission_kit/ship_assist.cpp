// What every mission's CPU ships answer alike: a friend's orders and status, an enemy's taunts.
#include "libs/mission_kit/ship_assist.h"

#include <cmath>
#include <string_view>

#include "api/environment.h"
#include "host/format.h"
#include "libs/mission_kit/enemy_taunts.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr std::string_view kEnemy = "shipEnemy-comms";
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};
constexpr double kDockReach = 5000;
constexpr double kAttackReach = 15000;
constexpr std::size_t kMostTargets = 10;

int percent(double level, double max) { return max > 0 ? static_cast<int>(std::floor(level / max * 100)) : 0; }

// The order given through the mission's giver, or as it is.
void giveOrder(const OrderGiver& give, Entity ship, const std::function<void(Entity)>& order) {
  if (give) {
    give(ship, order);
  } else {
    order(ship);
  }
}

void defendWaypointPage(Environment& env, Entity source, Entity target, const std::function<void()>& back,
                        WaypointOrderTexts texts, const OrderGiver& give) {
  if (source.getWaypointCount() == 0) {
    env.setCommsMessage(env._(kAssist, "No waypoints set. Please set a waypoint first."));
    back();
    return;
  }
  env.setCommsMessage(env._(kAssist, "Which waypoint should we defend?"));
  for (int n = 1; n <= source.getWaypointCount(); ++n) {
    const int id = source.getWaypointID(n);
    const Vec2 at = source.getWaypoint(n);
    env.addCommsReply(format(env._(kAssist, texts.defend), id), [&env, target, id, at, back, texts, give] {
      giveOrder(give, target, [at](Entity ship) { ship.orderDefendLocation(at.x, at.y); });
      env.setCommsMessage(format(env._(kAssist, texts.heading), id));
      back();
    });
  }
}

void attackListPage(Environment& env, Entity target, const std::function<void()>& back) {
  std::size_t offered = 0;
  for (const Entity enemy : target.getObjectsInRange(kAttackReach)) {
    if (offered == kMostTargets) break;
    if (!enemy.isEnemy(target)) continue;
    ++offered;
    env.addCommsReply(enemy.getCallSign(), [&env, target, enemy, back] {
      target.orderAttack(enemy);
      env.setCommsMessage(format(env._(kAssist, "Attacking %s"), enemy.getCallSign()));
      back();
    });
  }
  env.setCommsMessage(env._(kAssist, offered > 0 ? "Which enemy target?" : "No enemy targets nearby"));
  back();
}

bool armed(Entity ship) { return ship.getBeamWeaponRange(0) > 0 || ship.getWeaponTubeCount() > 0; }

}  // namespace

bool typeNameHas(Entity ship, std::string_view part) {
  return ship.getTypeName().value_or("").find(part) != std::string::npos;
}

ShipStanding shipStanding(Entity source, Entity target) {
  if (source.isFriendly(target)) return ShipStanding::friendly;
  if (source.isEnemy(target) && target.isFriendOrFoeIdentifiedBy(source)) return ShipStanding::enemy;
  return ShipStanding::neutral;
}

std::string shipStatusReport(Environment& env, Entity ship) {
  std::string text = format(env._(kAssist, "Hull: %d%%\n"), percent(ship.getHull(), ship.getHullMax()));
  const int segments = ship.getShieldCount();
  const auto shield = [&](int n) { return percent(ship.getShieldLevel(n), ship.getShieldMax(n)); };
  if (segments == 1) {
    text += format(env._(kAssist, "Shield: %d%%\n"), shield(0));
  } else if (segments == 2) {
    text += format(env._(kAssist, "Front Shield: %d%%\n"), shield(0));
    text += format(env._(kAssist, "Rear Shield: %d%%\n"), shield(1));
  } else {
    for (int n = 0; n < segments; ++n) text += format(env._(kAssist, "Shield %s: %d%%\n"), n, shield(n));
  }
  for (const std::string_view type : kMissileTypes) {
    const int max = ship.getWeaponStorageMax(type);
    if (max <= 0) continue;
    text += format(env._(kAssist, "%s Missiles: %d/%d\n"), type, ship.getWeaponStorage(type), max);
  }
  return text;
}

std::string friendlyShipGreeting(Environment& env, double friendlyness) {
  return env._(kAssist, friendlyness < 20 ? "What do you want?" : "Sir, how can we assist?");
}

void addShipAssistReplies(Environment& env, Entity source, Entity target, double friendlyness,
                          const std::function<void()>& back, WaypointOrderTexts waypoints, AttackOrders attack,
                          const OrderGiver& give) {
  env.addCommsReply(env._(kAssist, "Defend a waypoint"), [&env, source, target, back, waypoints, give] {
    defendWaypointPage(env, source, target, back, waypoints, give);
  });
  if (friendlyness > 0.2) {
    env.addCommsReply(env._(kAssist, "Assist me"), [&env, source, target, back, give] {
      giveOrder(give, target, [source](Entity ship) { ship.orderDefendTarget(source); });
      env.setCommsMessage(env._(kAssist, "Heading toward you to assist."));
      back();
    });
  }
  env.addCommsReply(env._(kAssist, "Report status"), [&env, target, back] {
    env.setCommsMessage(shipStatusReport(env, target));
    back();
  });
  for (const Entity station : target.getObjectsInRange(kDockReach)) {
    if (!isObjectType(station, "SpaceStation") || station.isEnemy(target)) continue;
    env.addCommsReply(format(env._(kAssist, "Dock at %s"), station.getCallSign()), [&env, target, station, back, give] {
      giveOrder(give, target, [station](Entity ship) { ship.orderDock(station); });
      env.setCommsMessage(format(env._(kAssist, "Docking at %s."), station.getCallSign()));
      back();
    });
  }
  if (attack == AttackOrders::nearby && armed(target)) {
    env.addCommsReply(env._(kAssist, "Attack nearby enemy target"),
                      [&env, target, back] { attackListPage(env, target, back); });
  }
}

bool enemyShipPage(Environment& env, Entity source, Entity target, double& friendlyness, const EnemyTaunt* taunt) {
  if (friendlyness <= 50) return false;
  const EnemyTaunt& words = taunt ? *taunt : enemyTauntFor(target.getFaction().value_or(""));
  env.setCommsMessage(env._(kEnemy, words.greeting));
  const double calmer = env.random(0, 10);
  friendlyness -= calmer;
  env.addCommsReply(env._(kEnemy, words.taunt), [&env, source, target, &words] {
    const double roll = env.random(0, 100);
    if (roll < 30) {
      target.orderAttack(source);
      env.setCommsMessage(env._(kEnemy, words.success));
    } else {
      env.setCommsMessage(env._(kEnemy, words.failure));
    }
  });
  return true;
}

}  // namespace tarnholm
