// The CPU ships' dialogue: a record with a friendliness and goods at the first hail, then the
// friendly, the enemy or the neutral page by the relation of the two ships. Friendly ships take
// orders; freighters trade and may take on the crew's saboteur.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr std::string_view kTrade = "trade-comms";
constexpr double kNear = 5000;
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

int percent(double level, double max) { return max > 0 ? static_cast<int>(std::floor(level / max * 100)) : 0; }

double friendliness(Entity ship) { return ship.getOrCreate<CommsData>()->friendlyness.value_or(0); }

int carried(const PlayerFields& ship, std::string_view good) {
  const auto found = ship.goods.find(good);
  return found == ship.goods.end() ? 0 : found->second;
}

}  // namespace

void OutpostDefence::commsShip(Entity comms_source, Entity comms_target) {
  CommsData* record = comms_target.getOrCreate<CommsData>();
  if (!record) return;
  if (!record->friendlyness) record->friendlyness = random(0, 100);
  if (record->goods.empty()) goodsOnShip(comms_target, *record);
  if (comms_source.isFriendly(comms_target)) {
    friendlyComms(comms_source, comms_target);
  } else if (comms_source.isEnemy(comms_target) && comms_target.isFriendOrFoeIdentifiedBy(comms_source)) {
    enemyComms(comms_source, comms_target);
  } else {
    neutralComms(comms_source, comms_target);
  }
}

void OutpostDefence::goodsOnShip(Entity ship, CommsData& record) {
  tarnholm::goodsOnShip(*this, ship, record, mission.commonGoods.value_or(std::vector<std::string>{}),
                        mission.max_repeat_loop);
}

void OutpostDefence::backToShip() {
  addCommsReply("Back", [this](Entity source, Entity target) { commsShip(source, target); });
}

std::string OutpostDefence::statusText(Entity target, bool front_rear) const {
  std::string text = format(_(kAssist, "Hull: %d%%\n"), percent(target.getHull(), target.getHullMax()));
  const int shields = target.getShieldCount();
  const auto shield = [&target](int n) { return percent(target.getShieldLevel(n), target.getShieldMax(n)); };
  if (shields == 1) {
    text += format(_(kAssist, "Shield: %d%%\n"), shield(0));
  } else if (shields == 2 && front_rear) {
    text += format(_(kAssist, "Front Shield: %d%%\n"), shield(0));
    text += format(_(kAssist, "Rear Shield: %d%%\n"), shield(1));
  } else {
    for (int n = 0; n < shields; ++n) text += format(_(kAssist, "Shield %s: %d%%\n"), n, shield(n));
  }
  return text;
}

void OutpostDefence::orderReplies(Entity comms_target, void (OutpostDefence::*back)(Entity, Entity), bool missiles) {
  const auto backReply = [this, back] {
    addCommsReply("Back", [this, back](Entity source, Entity target) { (this->*back)(source, target); });
  };
  addCommsReply(_(kAssist, "Defend a waypoint"), [this, backReply](Entity source, Entity) {
    if (source.getWaypointCount() == 0) {
      setCommsMessage(_(kAssist, "No waypoints set. Please set a waypoint first."));
      backReply();
      return;
    }
    setCommsMessage(_(kAssist, "Which waypoint should we defend?"));
    for (int n = 1; n <= source.getWaypointCount(); ++n) {
      const int id = source.getWaypointID(n);
      const Vec2 at = source.getWaypoint(n);
      addCommsReply(format(_(kAssist, "Defend WP %d"), id), [this, backReply, id, at](Entity, Entity target) {
        target.orderDefendLocation(at.x, at.y);
        setCommsMessage(format(_(kAssist, "We are heading to assist at WP %d."), id));
        backReply();
      });
    }
    backReply();
  });
  if (friendliness(comms_target) > 0.2) {
    addCommsReply(_(kAssist, "Assist me"), [this, backReply](Entity source, Entity target) {
      target.orderDefendTarget(source);
      setCommsMessage(_(kAssist, "Heading toward you to assist."));
      backReply();
    });
  }
  addCommsReply(_(kAssist, "Report status"), [this, backReply, missiles](Entity, Entity target) {
    std::string text = statusText(target, true);
    for (const std::string_view type : kMissileTypes) {
      if (!missiles || target.getWeaponStorageMax(type) <= 0) continue;
      text += format(_(kAssist, "%s Missiles: %d/%d\n"), type, target.getWeaponStorage(type),
                     target.getWeaponStorageMax(type));
    }
    setCommsMessage(text);
    backReply();
  });
  for (const Entity object : comms_target.getObjectsInRange(kNear)) {
    if (!isObjectType(object, "SpaceStation") || object.isEnemy(comms_target)) continue;
    addCommsReply(format(_(kAssist, "Dock at %s"), object.getCallSign()), [this, backReply, object](Entity,
                                                                                                   Entity target) {
      target.orderDock(object);
      setCommsMessage(format(_(kAssist, "Docking at %s."), object.getCallSign()));
      backReply();
    });
  }
}

void OutpostDefence::friendlyComms(Entity comms_source, Entity comms_target) {
  const double mood = friendliness(comms_target);
  setCommsMessage(_(kAssist, mood < 20 ? "What do you want?" : "Sir, how can we assist?"));
  orderReplies(comms_target, &OutpostDefence::commsShip, true);
  const std::string type = comms_target.getTypeName().value_or("");
  if (!contains(type, "Freighter")) return;
  if (distance(comms_source, comms_target) >= kNear) {
    cargoQuestion(comms_target, true);
    return;
  }
  deploySaboteur(comms_source, comms_target);
  PlayerFields& fields = fieldsOf(comms_source);
  if (!fields.goods.empty()) {
    addCommsReply(_(kTrade, "Jettison cargo"), [this](Entity source, Entity) { jettisonPage(source, [this] { backToShip(); }); });
  }
  const bool goods_freighter = contains(type, "Goods") || contains(type, "Equipment");
  if (mood > 66 && goods_freighter && carried(fields, "luxury") > 0) {
    for (const auto& [good_key, stock] : comms_target.getOrCreate<CommsData>()->goods) {
      if (good_key == "luxury" || stock.quantity <= 0) continue;
      addCommsReply(format(_(kTrade, "Trade luxury for %s"), good_key), [this, good = good_key](Entity source,
                                                                                              Entity target) {
        GoodStock& offered = target.getOrCreate<CommsData>()->goods[good];
        PlayerFields& ship = fieldsOf(source);
        if (offered.quantity <= 0 || carried(ship, "luxury") <= 0) {
          setCommsMessage(format(_(kTrade, "We have no %s left to trade"), good));
        } else {
          offered.quantity -= 1;
          ship.goods[good] += 1;
          ship.goods["luxury"] -= 1;
          setCommsMessage(format(_(kTrade, "Traded luxury for %s"), good));
        }
        backToShip();
      });
    }
  }
  double multiplier = 0;
  if (mood > 66) {
    multiplier = 1;
  } else if (mood > 33) {
    multiplier = goods_freighter ? 1 : 2;
  } else if (goods_freighter) {
    multiplier = 2;
  }
  freighterTrade(comms_source, comms_target, multiplier);
}

void OutpostDefence::freighterTrade(Entity comms_source, Entity comms_target, double multiplier) {
  if (multiplier <= 0 || fieldsOf(comms_source).cargo <= 0) return;
  for (const auto& [good_key, stock] : comms_target.getOrCreate<CommsData>()->goods) {
    if (stock.quantity <= 0) continue;
    const double price = stock.cost * multiplier;
    addCommsReply(format(_(kTrade, "Buy one %s for %i reputation"), good_key, static_cast<int>(std::floor(price))),
                  [this, good = good_key, price](Entity source, Entity target) {
                    GoodStock& offered = target.getOrCreate<CommsData>()->goods[good];
                    PlayerFields& ship = fieldsOf(source);
                    if (offered.quantity <= 0 || ship.cargo <= 0) {
                      setCommsMessage(format(_(kTrade, "We can no longer sell you %s"), good));
                    } else if (source.takeReputationPoints(price)) {
                      offered.quantity -= 1;
                      ship.goods[good] += 1;
                      ship.cargo -= 1;
                      setCommsMessage(format(_(kTrade, "Purchased %s from %s"), good, target.getCallSign()));
                    } else {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
                    }
                    backToShip();
                  });
  }
}

void OutpostDefence::cargoQuestion(Entity, bool back) {
  addCommsReply(_(kTrade, "Do you have cargo you might sell?"), [this, back](Entity, Entity target) {
    std::string list;
    for (const auto& [good, stock] : target.getOrCreate<CommsData>()->goods) {
      if (stock.quantity <= 0) continue;
      if (!list.empty()) list += ", ";
      list += good;
    }
    setCommsMessage(_(kTrade, "We've got ") + (list.empty() ? _(kTrade, "nothing") : list));
    if (back) backToShip();
  });
}

bool OutpostDefence::neutralComms(Entity comms_source, Entity comms_target) {
  const double mood = friendliness(comms_target);
  const std::string type = comms_target.getTypeName().value_or("");
  if (!contains(type, "Freighter")) {
    setCommsMessage(mood > 50 ? _("ship-comms", "Sorry, we have no time to chat with you.\nWe are on an important mission.")
                              : _("ship-comms", "We have nothing for you.\nGood day."));
    return true;
  }
  setCommsMessage(_(kTrade, "Yes?"));
  cargoQuestion(comms_target, false);
  if (distance_diagnostic) print(format("distance diagnostic: %s and %s", comms_source.getCallSign(), comms_target.getCallSign()));
  if (distance(comms_source, comms_target) >= kNear) return true;
  deploySaboteur(comms_source, comms_target);
  if (!fieldsOf(comms_source).goods.empty()) {
    addCommsReply(_(kTrade, "Jettison cargo"), [this](Entity source, Entity) { jettisonPage(source, [this] { backToShip(); }); });
  }
  const bool goods_freighter = contains(type, "Goods") || contains(type, "Equipment");
  double multiplier = 0;
  if (mood > 66) {
    multiplier = goods_freighter ? 1 : 2;
  } else if (mood > 33) {
    multiplier = goods_freighter ? 2 : 3;
  } else if (goods_freighter) {
    multiplier = 3;
  }
  freighterTrade(comms_source, comms_target, multiplier);
  return true;
}

}  // namespace tarnholm
