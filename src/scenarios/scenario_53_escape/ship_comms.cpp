// The freighters' dialogue: friends help and trade, enemies taunt, neutrals trade at prices set by
// their friendliness.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/enemy_taunts.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_53_escape/escape.h"
#include "scenarios/scenario_53_escape/records.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr double kTradeRange = 5000;
constexpr std::string_view kMissileOrder[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

bool typeHas(Entity ship, std::string_view part) {
  return ship.getTypeName().value_or("").find(part) != std::string::npos;
}
bool isFreighter(Entity ship) { return typeHas(ship, "Freighter"); }
bool isGoodsFreighter(Entity ship) { return isFreighter(ship) && (typeHas(ship, "Goods") || typeHas(ship, "Equipment")); }

}  // namespace

void Escape::freighterGoods(Entity target) {
  CommsData& record = recordOf(target);
  const auto draw = [&](std::span<const std::string_view> goods) {
    const std::string good(pickFrom(*this, goods));
    const double cost = random(20, 80);
    record.goods[good] = GoodStock{1, cost};
  };
  draw(commonGoods());
  if (!isFreighter(target)) return;
  if (typeHas(target, "Goods")) {
    while (record.goods.size() < 3) draw(commonGoods());
  } else if (typeHas(target, "Equipment")) {
    while (record.goods.size() < 3) draw(componentGoods());
  }
}

bool Escape::commsShip(Entity ship, Entity target) {
  if (!target.isValid() || !ship.isValid()) return false;
  CommsData& record = recordOf(target);
  if (!record.friendlyness) record.friendlyness = random(0, 100);
  if (record.goods.empty()) freighterGoods(target);
  if (ship.isFriendly(target)) return friendlyComms(ship, target);
  if (ship.isEnemy(target) && target.isFriendOrFoeIdentifiedBy(ship)) return enemyComms(ship, target);
  return neutralComms(ship, target);
}

void Escape::cargoQuestion(Entity target) {
  addCommsReply(_("trade-comms", "Do you have cargo you might sell?"), [this, target](Entity, Entity) {
    std::string list;
    for (const auto& [good, stock] : recordOf(target).goods) {
      if (stock.quantity <= 0) continue;
      list += (list.empty() ? "" : ", ") + good;
    }
    setCommsMessage(_("trade-comms", "We've got ") + (list.empty() ? _("trade-comms", "nothing") : list));
  });
}

void Escape::luxuryTrade(Entity ship, Entity target) {
  const auto held = crewOf(ship).goods.find("luxury");
  if (held == crewOf(ship).goods.end() || held->second <= 0) return;
  for (const auto& [good_name, stock] : recordOf(target).goods) {
    if (stock.quantity <= 0) continue;
    const std::string good = good_name;
    addCommsReply(format(_("trade-comms", "Trade luxury for %s"), good), [this, good](Entity source, Entity) {
      CrewShipFields& crew = crewOf(source);
      --crew.goods["luxury"];
      ++crew.goods[good];
      setCommsMessage(_("trade-comms", "Traded"));
      addBackReply(&Escape::commsShip);
    });
  }
}

void Escape::purchases(Entity, Entity target, double factor) {
  for (const auto& [good_name, stock] : recordOf(target).goods) {
    if (stock.quantity <= 0) continue;
    const std::string good = good_name;
    const double price = stock.cost * factor;
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), good, std::floor(price)),
                  [this, good, price](Entity source, Entity freighter) {
                    CrewShipFields& crew = crewOf(source);
                    if (crew.cargo < 1) {
                      setCommsMessage(_("trade-comms", "Insufficient cargo space"));
                    } else if (source.takeReputationPoints(price)) {
                      --recordOf(freighter).goods[good].quantity;
                      ++crew.goods[good];
                      --crew.cargo;
                      setCommsMessage(format(_("trade-comms", "Purchased %s from %s"), good, freighter.getCallSign()));
                    } else {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
                    }
                    addBackReply(&Escape::commsShip);
                  });
  }
}

void Escape::defendWaypointPage(Entity ship, Entity) {
  if (ship.getWaypointCount() < 1) {
    setCommsMessage(_("shipAssist-comms", "No waypoints set. Please set a waypoint first."));
    addBackReply(&Escape::commsShip);
    return;
  }
  setCommsMessage(_("shipAssist-comms", "Which waypoint should we defend?"));
  for (int n = 1; n <= ship.getWaypointCount(); ++n) {
    const int id = ship.getWaypointID(n);
    const Vec2 at = ship.getWaypoint(n);
    addCommsReply(format(_("shipAssist-comms", "Defend WP %d"), id), [this, id, at](Entity, Entity freighter) {
      freighter.orderDefendLocation(at.x, at.y);
      setCommsMessage(format(_("shipAssist-comms", "We are heading to assist at WP %d."), id));
      addBackReply(&Escape::commsShip);
    });
  }
}

std::string Escape::shipStatus(Entity target) const {
  const auto percent = [](double level, double max) { return max > 0 ? std::floor(level / max * 100) : 0.0; };
  std::string text = format(_("shipAssist-comms", "Hull: %d%%\n"), percent(target.getHull(), target.getHullMax()));
  const int segments = target.getShieldCount();
  const auto shield = [&](int n) { return percent(target.getShieldLevel(n), target.getShieldMax(n)); };
  if (segments == 1) {
    text += format(_("shipAssist-comms", "Shield: %d%%\n"), shield(0));
  } else if (segments == 2) {
    text += format(_("shipAssist-comms", "Front Shield: %d%%\n"), shield(0));
    text += format(_("shipAssist-comms", "Rear Shield: %d%%\n"), shield(1));
  } else {
    for (int n = 0; n < segments; ++n) text += format(_("shipAssist-comms", "Shield %s: %d%%\n"), n, shield(n));
  }
  for (const std::string_view type : kMissileOrder) {
    const int max = target.getWeaponStorageMax(type);
    if (max <= 0) continue;
    text += format(_("shipAssist-comms", "%s Missiles: %d/%d\n"), type, target.getWeaponStorage(type), max);
  }
  return text;
}

bool Escape::friendlyComms(Entity ship, Entity target) {
  const CommsData& record = recordOf(target);
  const double friendlyness = record.friendlyness.value_or(0);
  setCommsMessage(friendlyness < 20 ? _("shipAssist-comms", "What do you want?")
                                    : _("shipAssist-comms", "Sir, how can we assist?"));
  if (isFreighter(target)) {
    if (distance(ship, target) > kTradeRange) {
      cargoQuestion(target);
    } else {
      if (!crewOf(ship).goods.empty()) {
        addCommsReply(_("trade-comms", "Jettison cargo"),
                      [this](Entity source, Entity) { jettisonPage(source, &Escape::commsShip); });
      }
      if (isGoodsFreighter(target)) luxuryTrade(ship, target);
      purchases(ship, target, isGoodsFreighter(target) ? 1 : 2);
    }
  }
  addCommsReply(_("shipAssist-comms", "Defend a waypoint"),
                [this](Entity source, Entity freighter) { defendWaypointPage(source, freighter); });
  if (friendlyness > 0.2) {
    addCommsReply(_("shipAssist-comms", "Assist me"), [this](Entity source, Entity freighter) {
      freighter.orderDefendTarget(source);
      setCommsMessage(_("shipAssist-comms", "Heading toward you to assist."));
      addBackReply(&Escape::commsShip);
    });
  }
  addCommsReply(_("shipAssist-comms", "Report status"), [this](Entity, Entity freighter) {
    setCommsMessage(shipStatus(freighter));
    addBackReply(&Escape::commsShip);
  });
  const Vec2 at = target.getPosition().value_or(Vec2{});
  for (const Entity& station : getObjectsInRadius(at.x, at.y, kTradeRange)) {
    if (!isObjectType(station, "SpaceStation") || target.isEnemy(station)) continue;
    addCommsReply(format(_("shipAssist-comms", "Dock at %s"), station.getCallSign()), [this, station](Entity, Entity freighter) {
      freighter.orderDock(station);
      setCommsMessage(format(_("shipAssist-comms", "Docking at %s."), station.getCallSign()));
      addBackReply(&Escape::commsShip);
    });
  }
  return true;
}

bool Escape::enemyComms(Entity ship, Entity target) {
  CommsData& record = recordOf(target);
  if (record.friendlyness.value_or(0) <= 50) return false;
  const EnemyTaunt& words = enemyTauntFor(target.getFaction().value_or(""));
  setCommsMessage(_("shipEnemy-comms", words.greeting));
  const double drop = random(0, 10);
  *record.friendlyness -= drop;
  addCommsReply(_("shipEnemy-comms", words.taunt), [this, ship, &words](Entity, Entity hailed) {
    if (random(0, 100) < 30) {
      hailed.orderAttack(ship);
      setCommsMessage(_("shipEnemy-comms", words.success));
    } else {
      setCommsMessage(_("shipEnemy-comms", words.failure));
    }
  });
  return true;
}

bool Escape::neutralComms(Entity ship, Entity target) {
  const double friendlyness = recordOf(target).friendlyness.value_or(0);
  if (!isFreighter(target)) {
    setCommsMessage(friendlyness > 50
                        ? _("ship-comms", "Sorry, we have no time to chat with you.\nWe are on an important mission.")
                        : _("ship-comms", "We have nothing for you.\nGood day."));
    return true;
  }
  setCommsMessage(_("trade-comms", "Yes?"));
  cargoQuestion(target);
  const bool near = distance(ship, target) < kTradeRange;
  const bool goods = isGoodsFreighter(target);
  const auto jettison = [&] {
    if (crewOf(ship).goods.empty()) return;
    addCommsReply(_("trade-comms", "Jettison cargo"),
                  [this](Entity source, Entity) { jettisonPage(source, &Escape::commsShip); });
  };
  const auto headed = [this](Entity freighter) {
    const Entity bound = recordOn<TrafficFields>(freighter).target;
    setCommsMessage(bound.getCallSign());
    addBackReply(&Escape::commsShip);
  };
  if (friendlyness > 66) {
    addCommsReply(_("trade-comms", "Where are you headed?"), [headed](Entity, Entity freighter) { headed(freighter); });
    if (near) {
      jettison();
      if (goods) luxuryTrade(ship, target);
      purchases(ship, target, goods ? 1 : 2);
    }
  } else if (friendlyness > 33) {
    setCommsMessage(_("shipAssist-comms", "What do you want?"));
    const double price = random(1, 5);
    addCommsReply(format(_("trade-comms", "Where are you headed? (cost: %f reputation)"), price),
                  [this, price, headed](Entity source, Entity freighter) {
                    if (!source.takeReputationPoints(price)) {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                      addBackReply(&Escape::commsShip);
                      return;
                    }
                    headed(freighter);
                  });
    if (near) {
      jettison();
      purchases(ship, target, goods ? 2 : 3);
    }
  } else {
    setCommsMessage(_("trade-comms", "Why are you bothering me?"));
    if (near && goods) purchases(ship, target, 3);
  }
  return true;
}

}  // namespace tarnholm
