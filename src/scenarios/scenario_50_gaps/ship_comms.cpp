// The transports' dialogue: a record with a friendliness and a little cargo at the first hail,
// then a friendly, an enemy or a neutral menu by the relation of the two factions.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

#include "libs/mission_kit/enemy_taunts.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr std::string_view kEnemy = "shipEnemy-comms";
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};
constexpr double kDockReach = 5000;
constexpr double kTradeReach = 5000;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// "Hull: 50%" and the like: a share of its maximum, rounded down.
int percent(double level, double max) { return max > 0 ? static_cast<int>(std::floor(level / max * 100)) : 0; }

}  // namespace

void RingGaps::commsShip(Entity comms_source, Entity comms_target) {
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (!data.friendlyness) data.friendlyness = random(0, 100);
  if (data.goods.empty()) goodsOnShip(*this, comms_target, data, commonGoods, mission.max_repeat_loop);
  setPlayers();
  if (comms_source.isFriendly(comms_target)) {
    friendlyComms(comms_source, comms_target);
  } else if (comms_source.isEnemy(comms_target) && comms_target.isFriendOrFoeIdentifiedBy(comms_source)) {
    enemyComms(comms_source, comms_target);
  } else {
    neutralComms(comms_source, comms_target);
  }
}

void RingGaps::friendlyComms(Entity, Entity comms_target) {
  const double friendliness = comms_target.getOrCreate<CommsData>()->friendlyness.value_or(0);
  const auto back = [this] { addCommsReply("Back", [this](Entity source, Entity target) { commsShip(source, target); }); };
  setCommsMessage(_(kAssist, friendliness < 20 ? "What do you want?" : "Sir, how can we assist?"));
  addCommsReply(_(kAssist, "Defend a waypoint"), [this, back](Entity source, Entity target) {
    if (source.getWaypointCount() == 0) {
      setCommsMessage(_(kAssist, "No waypoints set. Please set a waypoint first."));
      back();
      return;
    }
    setCommsMessage(_(kAssist, "Which waypoint should we defend?"));
    for (int n = 1; n <= source.getWaypointCount(); ++n) {
      const int id = source.getWaypointID(n);
      const Vec2 at = source.getWaypoint(n);
      addCommsReply(format(_(kAssist, "Defend WP %d"), id), [this, back, target, id, at] {
        target.orderDefendLocation(at.x, at.y);
        setCommsMessage(format(_(kAssist, "We are heading to assist at WP %d."), id));
        back();
      });
    }
  });
  if (friendliness > 0.2) {
    addCommsReply(_(kAssist, "Assist me"), [this, back](Entity source, Entity target) {
      target.orderDefendTarget(source);
      setCommsMessage(_(kAssist, "Heading toward you to assist."));
      back();
    });
  }
  addCommsReply(_(kAssist, "Report status"), [this, back](Entity, Entity target) {
    std::string text = format(_(kAssist, "Hull: %d%%\n"), percent(target.getHull(), target.getHullMax()));
    const int shields = target.getShieldCount();
    const auto shield = [&target](int n) { return percent(target.getShieldLevel(n), target.getShieldMax(n)); };
    if (shields == 1) {
      text = format(_(kAssist, "%sShield: %d%%\n"), text, shield(0));
    } else if (shields == 2) {
      text = format(_(kAssist, "%sFront Shield: %d%%\n"), text, shield(0));
      text = format(_(kAssist, "%sRear Shield: %d%%\n"), text, shield(1));
    } else {
      for (int n = 0; n < shields; ++n) text = format(_(kAssist, "%sShield %s: %d%%\n"), text, n, shield(n));
    }
    for (const std::string_view type : kMissileTypes) {
      if (target.getWeaponStorageMax(type) <= 0) continue;
      text = format(_(kAssist, "%s%s Missiles: %d/%d\n"), text, type, target.getWeaponStorage(type),
                    target.getWeaponStorageMax(type));
    }
    setCommsMessage(text);
    back();
  });
  for (const Entity object : comms_target.getObjectsInRange(kDockReach)) {
    if (!isObjectType(object, "SpaceStation") || object.isEnemy(comms_target)) continue;
    addCommsReply(format(_(kAssist, "Dock at %s"), object.getCallSign()), [this, back, object](Entity, Entity target) {
      target.orderDock(object);
      setCommsMessage(format(_(kAssist, "Docking at %s."), object.getCallSign()));
      back();
    });
  }
}

void RingGaps::enemyComms(Entity, Entity comms_target) {
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (data.friendlyness.value_or(0) <= 50) return;
  const std::string faction = comms_target.getFaction().value_or("");
  const EnemyTaunt* taunt = &enemyTauntFor(faction);
  setCommsMessage(_(kEnemy, taunt->greeting));
  const double calmer = random(0, 10);
  data.friendlyness = *data.friendlyness - calmer;
  addCommsReply(_(kEnemy, taunt->taunt), [this, taunt](Entity source, Entity target) {
    const double roll = random(0, 100);
    if (roll < 30) {
      target.orderAttack(source);
      setCommsMessage(_(kEnemy, taunt->success));
    } else {
      setCommsMessage(_(kEnemy, taunt->failure));
    }
  });
}

void RingGaps::neutralComms(Entity comms_source, Entity comms_target) {
  const CommsData& data = *comms_target.getOrCreate<CommsData>();
  const double friendliness = data.friendlyness.value_or(0);
  const std::string type = comms_target.getTypeName().value_or("");
  if (!contains(type, "Freighter")) {
    setCommsMessage(_("ship-comms", friendliness > 50
                                        ? "Sorry, we have no time to chat with you.\nWe are on an important mission."
                                        : "We have nothing for you.\nGood day."));
    return;
  }
  const bool goods_freighter = contains(type, "Goods") || contains(type, "Equipment");
  const bool near = distance(comms_source, comms_target) < kTradeReach;
  const auto back = [this] { addCommsReply("Back", [this](Entity source, Entity target) { commsShip(source, target); }); };
  const auto destination = [this, back](Entity target) {
    const Entity station = target.getOrCreate<gaps::TransportFields>()->target;
    setCommsMessage(station.getCallSign());
    back();
  };
  // Purchases at the cost (rounded down) times `factor`, for each good the freighter still has.
  const auto purchases = [&](double factor) {
    for (const auto& [good, stock] : data.goods) {
      if (stock.quantity <= 0) continue;
      const int price = static_cast<int>(std::floor(stock.cost * factor));
      addCommsReply(format("Buy one %s for %i reputation", goodDesc(good), price),
                    [this, back, good = good, price](Entity source, Entity target) {
                      gaps::PlayerFields& ship = fieldsOf(source);
                      GoodStock& offer = target.getOrCreate<CommsData>()->goods[good];
                      if (ship.cargo.value_or(0) < 1) {
                        setCommsMessage(_("trade-comms", "Insufficient cargo space for purchase"));
                      } else if (offer.quantity < 1) {
                        setCommsMessage(_("trade-comms", "Insufficient inventory on freighter"));
                      } else if (source.takeReputationPoints(price)) {
                        ship.cargo = ship.cargo.value_or(0) - 1;
                        giveGood(source, good, 1);
                        --offer.quantity;
                        setCommsMessage(_("trade-comms", "Purchased"));
                      } else {
                        setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
                      }
                      back();
                    });
    }
  };
  const auto jettison = [&] {
    const auto& goods = fieldsOf(comms_source).goods;
    if (!goods || std::ranges::none_of(*goods, [](const auto& held) { return held.second > 0; })) return;
    addCommsReply(_("trade-comms", "Jettison cargo"), [this](Entity source, Entity target) {
      commsJettison(source, target, &RingGaps::commsShip);
    });
  };
  if (friendliness > 66) {
    setCommsMessage(_("trade-comms", "Yes?"));
    addCommsReply(_("trade-comms", "Where are you headed?"), [destination](Entity, Entity target) { destination(target); });
    if (!near) return;
    jettison();
    if (!goods_freighter) {
      purchases(1);
      return;
    }
    if (heldCount(comms_source, "luxury") < 1) return;
    for (const auto& [good, stock] : data.goods) {
      if (good == "luxury" || stock.quantity <= 0) continue;
      addCommsReply(format(_("trade-comms", "Trade luxury for %s"), goodDesc(good)),
                    [this, back, good = good](Entity source, Entity target) {
                      GoodStock& offer = target.getOrCreate<CommsData>()->goods[good];
                      if (offer.quantity < 1) {
                        setCommsMessage(_("trade-comms", "Insufficient inventory on freighter for trade."));
                      } else if (heldCount(source, "luxury") < 1) {
                        setCommsMessage(_("trade-comms", "Insufficient inventory on your ship for trade."));
                      } else {
                        giveGood(source, "luxury", -1);
                        giveGood(source, good, 1);
                        --offer.quantity;
                        setCommsMessage(_("trade-comms", "Traded"));
                      }
                      back();
                    });
    }
    return;
  }
  if (friendliness > 33) {
    setCommsMessage(_("shipAssist-comms", "What do you want?"));
    const int price = irandom(1, 5);
    addCommsReply(format(_("trade-comms", "Where are you headed? (cost: %i reputation)"), price),
                  [this, back, destination, price](Entity source, Entity target) {
                    if (!source.takeReputationPoints(price)) {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                      back();
                      return;
                    }
                    destination(target);
                  });
    if (near) purchases(goods_freighter ? 1 : 2);
    return;
  }
  setCommsMessage(_("trade-comms", "Why are you bothering me?"));
  if (near && goods_freighter) purchases(2);
}

}  // namespace tarnholm
