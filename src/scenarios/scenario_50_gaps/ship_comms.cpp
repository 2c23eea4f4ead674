// The transports' dialogue: a record with a friendliness and a little cargo at the first hail,
// then a friendly, an enemy or a neutral menu by the relation of the two factions.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

#include "libs/mission_kit/ship_assist.h"

namespace tarnholm {

namespace {

constexpr double kTradeReach = 5000;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void RingGaps::commsShip(Entity comms_source, Entity comms_target) {
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (!data.friendlyness) data.friendlyness = random(0, 100);
  if (data.goods.empty()) goodsOnShip(*this, comms_target, data, commonGoods, mission.max_repeat_loop);
  setPlayers();
  showShipPage(
      comms_source, comms_target, [this](Entity s, Entity t) { friendlyComms(s, t); },
      [this](Entity s, Entity t) { enemyComms(s, t); }, [this](Entity s, Entity t) { neutralComms(s, t); });
}

void RingGaps::friendlyComms(Entity comms_source, Entity comms_target) {
  const double friendliness = comms_target.getOrCreate<CommsData>()->friendlyness.value_or(0);
  setCommsMessage(friendlyShipGreeting(*this, friendliness));
  addShipAssistReplies(*this, comms_source, comms_target, friendliness, [this] {
    addCommsReply("Back", [this](Entity source, Entity target) { commsShip(source, target); });
  });
}

void RingGaps::enemyComms(Entity comms_source, Entity comms_target) {
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (!data.friendlyness) return;
  enemyShipPage(*this, comms_source, comms_target, *data.friendlyness);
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
