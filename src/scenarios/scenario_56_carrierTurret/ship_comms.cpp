// The dialogue of the traffic's freighters and of the stations' defence ships: orders and status
// from friends, taunts from identified enemies, and trade by the freighter's mood and distance.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/ship_assist.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

using carrier::FreighterFields;

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr std::string_view kTrade = "trade-comms";
// A hailing ship nearer than this may trade.
constexpr double kTradeReach = 5000;

bool goodsFreighter(Entity ship) { return typeNameHas(ship, "Goods") || typeNameHas(ship, "Equipment"); }

void neutralMessage(Environment& env, double friendliness) {
  env.setCommsMessage(env._("ship-comms", friendliness > 50
                                              ? "Sorry, we have no time to chat with you.\nWe are on an important mission."
                                              : "We have nothing for you.\nGood day."));
}

double& friendlinessOf(Entity ship) {
  std::optional<double>& mood = ship.getOrCreate<CommsData>()->friendlyness;
  return mood ? *mood : mood.emplace(0);
}

}  // namespace

void CarrierFighters::commsShip(Entity comms_source, Entity comms_target) {
  // A ship without a record is drawn a mood from 0, a freighter's record without one from 1.
  if (!comms_target.get<CommsData>()) comms_target.getOrCreate<CommsData>()->friendlyness = random(0, 100);
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (!data.friendlyness) data.friendlyness = random(1, 100);
  if (data.goods.empty()) {
    goodsOnShip(*this, comms_target, data, commonGoods, mission.max_repeat_loop,
                {.most_units = 3, .overflow_line = "exceeded max repeat loop when counting goods in commsShip function"});
  }
  setPlayers();
  showShipPage(
      comms_source, comms_target, [this](Entity source, Entity target) { friendlyComms(source, target); },
      [this](Entity source, Entity target) { enemyShipPage(*this, source, target, friendlinessOf(target)); },
      [this](Entity source, Entity target) { neutralComms(source, target); });
}

void CarrierFighters::friendlyComms(Entity comms_source, Entity comms_target) {
  if (typeNameHas(comms_target, "Freighter")) {
    freighterComms(comms_source, comms_target);
    return;
  }
  const double friendliness = friendlinessOf(comms_target);
  setCommsMessage(friendlyShipGreeting(*this, friendliness));
  addShipAssistReplies(
      *this, comms_source, comms_target, friendliness, [this] { shipBack(&CarrierFighters::commsShip); }, {},
      AttackOrders::nearby);
}

void CarrierFighters::neutralComms(Entity comms_source, Entity comms_target) {
  if (typeNameHas(comms_target, "Freighter")) {
    freighterComms(comms_source, comms_target);
    return;
  }
  neutralMessage(*this, friendlinessOf(comms_target));
}

void CarrierFighters::shipBack(void (CarrierFighters::*page)(Entity, Entity)) {
  addCommsReply("Back", [this, page](Entity source, Entity target) { (this->*page)(source, target); });
}

void CarrierFighters::freighterComms(Entity comms_source, Entity comms_target) {
  const double friendliness = friendlinessOf(comms_target);
  const bool goods = goodsFreighter(comms_target);
  const bool near = distance(comms_source, comms_target) < kTradeReach;
  const auto destination = [this](Entity target) {
    setCommsMessage(target.getOrCreate<FreighterFields>()->target.getCallSign());
    shipBack(&CarrierFighters::commsShip);
  };
  if (friendliness > 66) {
    setCommsMessage(_(kTrade, "Yes?"));
    addCommsReply(_(kTrade, "Where are you headed?"), [destination](Entity, Entity target) { destination(target); });
    if (near && goods) {
      luxuryTrades(comms_source, comms_target);
    } else if (near) {
      freighterPurchases(comms_target, 1, true, true);
    } else if (goods) {
      cargoList(comms_target);
    }
    return;
  }
  if (friendliness > 33) {
    setCommsMessage(_(kAssist, "What do you want?"));
    const int price = irandom(1, 5);
    addCommsReply(format(_(kTrade, "Where are you headed? (cost: %i reputation)"), price),
                  [this, destination, price](Entity source, Entity target) {
                    if (!source.takeReputationPoints(price)) {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                      shipBack(&CarrierFighters::commsShip);
                      return;
                    }
                    destination(target);
                  });
    if (near) {
      freighterPurchases(comms_target, goods ? 1 : 2, goods, false);
    } else if (goods) {
      cargoList(comms_target);
    }
    return;
  }
  setCommsMessage(_(kTrade, "Why are you bothering me?"));
  if (near && goods) {
    freighterPurchases(comms_target, 2, false, false);
  } else if (!near && goods) {
    cargoList(comms_target);
  }
}

void CarrierFighters::luxuryTrades(Entity comms_source, Entity comms_target) {
  const auto held = fieldsOf(comms_source).goods.find("luxury");
  if (held == fieldsOf(comms_source).goods.end() || held->second < 1) return;
  for (const auto& [good, stock] : comms_target.getOrCreate<CommsData>()->goods) {
    if (stock.quantity <= 0) continue;
    addCommsReply(format("Trade luxury for %s", goodDesc(good)), [this, good = good](Entity source, Entity target) {
      GoodStock& offer = target.getOrCreate<CommsData>()->goods[good];
      auto& mine = fieldsOf(source).goods;
      --offer.quantity;
      --mine["luxury"];
      ++mine[good];
      setCommsMessage(format("Traded a luxury for a %s", goodDesc(good)));
      shipBack(&CarrierFighters::commsShip);
    });
  }
}

void CarrierFighters::freighterPurchases(Entity comms_target, double factor, bool with_back, bool top_band) {
  for (const auto& [good, stock] : comms_target.getOrCreate<CommsData>()->goods) {
    if (stock.quantity <= 0) continue;
    const double price = stock.cost * factor;
    const std::string shown = format(top_band ? _(kTrade, "Buy one %s for %i reputation") : "Buy one %s for %i reputation",
                                     goodDesc(good), static_cast<int>(std::floor(price)));
    addCommsReply(shown, [this, good = good, price, with_back, top_band](Entity source, Entity target) {
      PlayerFields& ship = fieldsOf(source);
      GoodStock& offer = target.getOrCreate<CommsData>()->goods[good];
      if (ship.cargo.value_or(0) < 1) {
        setCommsMessage(_(kTrade, "Insufficient cargo space for purchase"));
      } else if (source.takeReputationPoints(price)) {
        ship.cargo = *ship.cargo - 1;
        --offer.quantity;
        ++ship.goods[good];
        setCommsMessage(top_band ? format(_(kTrade, "One %s purchased"), goodDesc(good))
                                 : format("One %s purchased.", goodDesc(good)));
      } else {
        setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
      }
      if (with_back) shipBack(&CarrierFighters::commsShip);
    });
  }
}

void CarrierFighters::cargoList(Entity comms_target) {
  const auto& goods = comms_target.getOrCreate<CommsData>()->goods;
  if (std::ranges::none_of(goods, [](const auto& entry) { return entry.second.quantity > 0; })) return;
  addCommsReply(_(kTrade, "What kind of cargo are you carrying?"), [this](Entity, Entity target) {
    std::string text = _(kTrade, "Goods aboard:");
    for (const auto& [good, stock] : target.getOrCreate<CommsData>()->goods) {
      if (stock.quantity > 0) text = format("%s\n%s", text, goodDesc(good));
    }
    setCommsMessage(text);
    shipBack(&CarrierFighters::commsShip);
  });
}

void CarrierFighters::commsDefendShip(Entity comms_source, Entity comms_target) {
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (!data.friendlyness) data.friendlyness = random(0, 100);
  showShipPage(
      comms_source, comms_target,
      [this](Entity, Entity target) {
        setCommsMessage(friendlyShipGreeting(*this, friendlinessOf(target)));
        addCommsReply(_(kAssist, "Report status"), [this](Entity, Entity ship) {
          setCommsMessage(shipStatusReport(*this, ship));
          shipBack(&CarrierFighters::commsDefendShip);
        });
      },
      [this](Entity source, Entity target) { enemyShipPage(*this, source, target, friendlinessOf(target)); },
      [this](Entity, Entity target) { neutralMessage(*this, friendlinessOf(target)); });
}

}  // namespace tarnholm
