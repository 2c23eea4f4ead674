#include "libs/mission_kit/ship_pages.h"

#include <cmath>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr std::string_view kEnemy = "shipEnemy-comms";
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};
constexpr double kDockReach = 5000;

// "Hull: 50%" and the like: a share of its maximum, rounded down.
int percent(double level, double max) { return max > 0 ? static_cast<int>(std::floor(level / max * 100)) : 0; }

std::string statusReport(Environment& env, Entity ship) {
  std::string text = format(env._(kAssist, "Hull: %d%%\n"), percent(ship.getHull(), ship.getHullMax()));
  const int shields = ship.getShieldCount();
  const auto shield = [&ship](int n) { return percent(ship.getShieldLevel(n), ship.getShieldMax(n)); };
  if (shields == 1) {
    text += format(env._(kAssist, "Shield: %d%%\n"), shield(0));
  } else if (shields == 2) {
    text += format(env._(kAssist, "Front Shield: %d%%\n"), shield(0));
    text += format(env._(kAssist, "Rear Shield: %d%%\n"), shield(1));
  } else {
    for (int n = 0; n < shields; ++n) text += format(env._(kAssist, "Shield %s: %d%%\n"), n, shield(n));
  }
  for (const std::string_view type : kMissileTypes) {
    if (ship.getWeaponStorageMax(type) <= 0) continue;
    text += format(env._(kAssist, "%s Missiles: %d/%d\n"), type, ship.getWeaponStorage(type),
                   ship.getWeaponStorageMax(type));
  }
  return text;
}

}  // namespace

void friendlyShipPage(Environment& env, Entity ship, const FriendlyShipPageDef& def) {
  const double friendliness = ship.getOrCreate<CommsData>()->friendlyness.value_or(0);
  const std::function<void()> back = def.back;
  env.setCommsMessage(env._(kAssist, friendliness < 20 ? "What do you want?" : "Sir, how can we assist?"));
  env.addCommsReply(env._(kAssist, "Defend a waypoint"), [&env, def](Entity source, Entity target) {
    if (source.getWaypointCount() == 0) {
      env.setCommsMessage(env._(kAssist, "No waypoints set. Please set a waypoint first."));
      def.back();
      return;
    }
    env.setCommsMessage(env._(kAssist, "Which waypoint should we defend?"));
    for (int n = 1; n <= source.getWaypointCount(); ++n) {
      const int id = source.getWaypointID(n);
      const Vec2 at = source.getWaypoint(n);
      env.addCommsReply(format(env._(kAssist, def.defend_waypoint), id), [&env, def, target, id, at] {
        target.orderDefendLocation(at.x, at.y);
        env.setCommsMessage(format(env._(kAssist, def.heading_to), id));
        def.back();
      });
    }
  });
  if (friendliness > 0.2) {
    env.addCommsReply(env._(kAssist, "Assist me"), [&env, back](Entity source, Entity target) {
      target.orderDefendTarget(source);
      env.setCommsMessage(env._(kAssist, "Heading toward you to assist."));
      back();
    });
  }
  env.addCommsReply(env._(kAssist, "Report status"), [&env, back](Entity, Entity target) {
    env.setCommsMessage(statusReport(env, target));
    back();
  });
  for (const Entity object : ship.getObjectsInRange(kDockReach)) {
    if (!isObjectType(object, "SpaceStation") || object.isEnemy(ship)) continue;
    env.addCommsReply(format(env._(kAssist, "Dock at %s"), object.getCallSign()),
                      [&env, back, object](Entity, Entity target) {
                        target.orderDock(object);
                        env.setCommsMessage(format(env._(kAssist, "Docking at %s."), object.getCallSign()));
                        back();
                      });
  }
}

bool enemyTauntPage(Environment& env, Entity ship, const EnemyTaunt& taunt) {
  CommsData& data = *ship.getOrCreate<CommsData>();
  if (data.friendlyness.value_or(0) <= 50) return false;
  env.setCommsMessage(env._(kEnemy, taunt.greeting));
  const double calmer = env.random(0, 10);
  data.friendlyness = *data.friendlyness - calmer;
  env.addCommsReply(env._(kEnemy, taunt.taunt), [&env, taunt](Entity source, Entity target) {
    const double roll = env.random(0, 100);
    if (roll < 30) {
      target.orderAttack(source);
      env.setCommsMessage(env._(kEnemy, taunt.success));
    } else {
      env.setCommsMessage(env._(kEnemy, taunt.failure));
    }
  });
  return true;
}

}  // namespace tarnholm
