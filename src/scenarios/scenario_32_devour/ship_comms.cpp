// The dialogue of the mission's CPU ships: a record with goods on first contact, then the
// friendly, enemy or neutral menu by the two ships' relation.
#include <cmath>

#include "host/format.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::recordOf;

constexpr double kNear = 5000;
constexpr std::string_view kAssist = "shipAssist-comms";
constexpr std::size_t kFreighterGoods = 3;

bool isFreighter(Entity ship) { return ship.getTypeName().value_or("").find("Freighter") != std::string::npos; }

}  // namespace

bool RizuriRorurido::isGoodsFreighter(Entity ship) {
  const std::string type = ship.getTypeName().value_or("");
  return isFreighter(ship) && (type.find("Goods") != std::string::npos || type.find("Equipment") != std::string::npos);
}

bool RizuriRorurido::commsShip(Entity ship, Entity target) {
  CommsData* record = target.get<CommsData>();
  if (!record) {
    record = target.getOrCreate<CommsData>();
    if (!record) return false;
    record->friendlyness = random(0, 100);
  }
  if (record->goods.empty()) goodsOnShip(target, *record);
  if (ship.isFriendly(target)) return friendlyComms(ship, target);
  if (ship.isEnemy(target) && target.isFriendOrFoeIdentifiedBy(ship)) return enemyComms(ship, target);
  return neutralComms(ship, target);
}

void RizuriRorurido::goodsOnShip(Entity ship, CommsData& record) {
  record.goods.clear();
  const auto goods = devour::commonGoods();
  const auto drawGood = [&] {
    const int pick = scriptIrandom(1, static_cast<int>(goods.size()));
    record.goods[std::string(goods[static_cast<std::size_t>(pick - 1)])] = {1, random(20, 80)};
  };
  drawGood();
  if (!isGoodsFreighter(ship)) return;
  int draws = 0;
  while (record.goods.size() < kFreighterGoods) {
    if (++draws > mission.max_repeat_loop) {
      print("repeated too many times when setting up goods for freighter");
      return;
    }
    drawGood();
  }
}

bool RizuriRorurido::friendlyComms(Entity ship, Entity target) {
  friendlyOrders(ship, target,
                 {&RizuriRorurido::commsShip, "Defend WP %d", "We are heading to assist at WP %d.", true});
  if (isFreighter(target)) freighterReplies(ship, target, true);
  return true;
}

void RizuriRorurido::friendlyOrders(Entity, Entity target, const FriendlyMenu& menu) {
  const double friendlyness = recordOf(target).friendlyness.value_or(0);
  setCommsMessage(friendlyness < 20 ? _(kAssist, "What do you want?") : _(kAssist, "Sir, how can we assist?"));
  addCommsReply(_(kAssist, "Defend a waypoint"), [this, menu](Entity s, Entity) {
    if (s.getWaypointCount() == 0) {
      setCommsMessage(_(kAssist, "No waypoints set. Please set a waypoint first."));
      addBackReply(menu.back);
      return;
    }
    setCommsMessage(_(kAssist, "Which waypoint should we defend?"));
    for (int n = 1; n <= s.getWaypointCount(); ++n) {
      const int id = s.getWaypointID(n);
      const Vec2 at = s.getWaypoint(n);
      addCommsReply(format(_(kAssist, menu.waypoint_caption), id), [this, menu, id, at](Entity, Entity t) {
        t.orderDefendLocation(at.x, at.y);
        setCommsMessage(format(_(kAssist, menu.waypoint_confirmation), id));
        addBackReply(menu.back);
      });
    }
    addBackReply(menu.back);
  });
  if (friendlyness > 0.2) {
    addCommsReply(_(kAssist, "Assist me"), [this, menu](Entity s, Entity t) {
      t.orderDefendTarget(s);
      setCommsMessage(_(kAssist, "Heading toward you to assist."));
      addBackReply(menu.back);
    });
  }
  addCommsReply(_(kAssist, "Report status"), [this, menu](Entity, Entity t) {
    setCommsMessage(statusReport(t, menu.full_status));
    addBackReply(menu.back);
  });
  if (target.getTypeName() == "Defense platform") return;
  for (const Entity& object : target.getObjectsInRange(kNear)) {
    if (!isObjectType(object, "SpaceStation") || target.isEnemy(object)) continue;
    addCommsReply(format(_(kAssist, "Dock at %s"), object.getCallSign()), [this, menu, object](Entity, Entity t) {
      t.orderDock(object);
      setCommsMessage(format(_(kAssist, "Docking at %s."), object.getCallSign()));
      addBackReply(menu.back);
    });
  }
}

std::string RizuriRorurido::statusReport(Entity target, bool full) const {
  const auto percent = devour::percentOf;
  std::string text = format(_(kAssist, "Hull: %d%%\n"), percent(target.getHull(), target.getHullMax()));
  const int segments = target.getShieldCount();
  if (segments == 1) {
    text = format(_(kAssist, "%sShield: %d%%\n"), text, percent(target.getShieldLevel(0), target.getShieldMax(0)));
  } else if (segments == 2) {
    text = format(_(kAssist, "%sFront Shield: %d%%\n"), text, percent(target.getShieldLevel(0), target.getShieldMax(0)));
    text = format(_(kAssist, "%sRear Shield: %d%%\n"), text, percent(target.getShieldLevel(1), target.getShieldMax(1)));
  } else {
    for (int i = 0; i < segments; ++i) {
      text = format(_(kAssist, "%sShield %s: %d%%\n"), text, i, percent(target.getShieldLevel(i), target.getShieldMax(i)));
    }
  }
  if (!full) return text;
  for (const std::string_view type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) {
    if (target.getWeaponStorageMax(type) <= 0) continue;
    text = format(_(kAssist, "%s%s Missiles: %d/%d\n"), text, type, target.getWeaponStorage(type),
                  target.getWeaponStorageMax(type));
  }
  if (const std::optional<Entity> docked = target.getDockedWith()) {
    return format(_(kAssist, "%s\nDocked with %s"), text, docked->getCallSign());
  }
  if (const std::optional<Entity> heading = devour::dockingTarget(target)) {
    text = format(_(kAssist, "%s\nHeading for %s station %s in %s"), text, heading->getFaction().value_or(""),
                  heading->getCallSign(), heading->getSectorName());
  }
  return text;
}

bool RizuriRorurido::neutralComms(Entity ship, Entity target) {
  if (!isFreighter(target)) {
    setCommsMessage(recordOf(target).friendlyness.value_or(0) > 50
                        ? _("ship-comms", "Sorry, we have no time to chat with you.\nWe are on an important mission.")
                        : _("ship-comms", "We have nothing for you.\nGood day."));
    return true;
  }
  setCommsMessage(_("trade-comms", "Yes?"));
  addCommsReply(_("trade-comms", "Do you have cargo you might sell?"),
                [this](Entity, Entity t) { setCommsMessage(stockList(t, "%snothing")); });
  if (distance(ship, target) < kNear) {
    addCommsReply(_(kAssist, "Where are you going?"), [this](Entity s, Entity t) { whereAreYouGoing(s, t); });
    freighterReplies(ship, target, false);
  }
  return true;
}

void RizuriRorurido::whereAreYouGoing(Entity ship, Entity target) {
  std::string text = format(_(kAssist, "Hi %s,"), ship.getCallSign());
  if (const std::optional<Entity> docked = target.getDockedWith()) {
    text = format(_(kAssist, "%s\nDocked with %s"), text, docked->getCallSign());
  } else if (const std::optional<Entity> heading = devour::dockingTarget(target)) {
    text = format(_(kAssist, "%s\nHeading for %s station %s in sector %s"), text, heading->getFaction().value_or(""),
                  heading->getCallSign(), heading->getSectorName());
  }
  setCommsMessage(text);
  addBackReply(&RizuriRorurido::commsShip);
}

}  // namespace tarnholm
