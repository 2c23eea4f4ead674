// The freighters' dialogue: friends help and trade, enemies taunt, neutrals trade at prices set by
// their friendliness.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/ship_assist.h"
#include "libs/utils.h"
#include "scenarios/scenario_53_escape/escape.h"
#include "scenarios/scenario_53_escape/records.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr double kTradeRange = 5000;

bool isFreighter(Entity ship) { return typeNameHas(ship, "Freighter"); }
bool isGoodsFreighter(Entity ship) {
  return isFreighter(ship) && (typeNameHas(ship, "Goods") || typeNameHas(ship, "Equipment"));
}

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
  if (typeNameHas(target, "Goods")) {
    while (record.goods.size() < 3) draw(commonGoods());
  } else if (typeNameHas(target, "Equipment")) {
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

bool Escape::friendlyComms(Entity ship, Entity target) {
  const CommsData& record = recordOf(target);
  const double friendlyness = record.friendlyness.value_or(0);
  setCommsMessage(friendlyShipGreeting(*this, friendlyness));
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
  addShipAssistReplies(*this, ship, target, friendlyness, [this] { addBackReply(&Escape::commsShip); });
  return true;
}

bool Escape::enemyComms(Entity ship, Entity target) {
  CommsData& record = recordOf(target);
  if (!record.friendlyness) return false;
  return enemyShipPage(*this, ship, target, *record.friendlyness);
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
