// What the mission's CPU ships answer: friends take orders, identified enemies may be taunted, and
// neutral freighters tell where they are bound and sell their wares by their friendliness.
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ship_assist.h"
#include "libs/utils.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kTradeReach = 5000;

// The call sign of the station the freighter is bound for.
std::string destinationOf(Entity freighter) {
  const FreighterFields* fields = freighter.get<FreighterFields>();
  return fields ? fields->target.getCallSign() : std::string();
}

}  // namespace

void RavidavuRedodi::addBackToShip() {
  addCommsReply("Back", [this](Entity source, Entity target) { commsShip(source, target); });
}

void RavidavuRedodi::commsShip(Entity comms_source, Entity comms_target) {
  if (!comms_source.isValid() || !comms_target.isValid()) return;
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (!data.friendlyness) data.friendlyness = random(0, 100);
  setPlayers();
  showShipPage(
      comms_source, comms_target, [this](Entity s, Entity t) { friendlyComms(s, t); },
      [this](Entity s, Entity t) { enemyComms(s, t); }, [this](Entity s, Entity t) { neutralComms(s, t); });
}

bool RavidavuRedodi::friendlyComms(Entity comms_source, Entity comms_target) {
  const double friendlyness = comms_target.getOrCreate<CommsData>()->friendlyness.value_or(0);
  setCommsMessage(friendlyShipGreeting(*this, friendlyness));
  addShipAssistReplies(*this, comms_source, comms_target, friendlyness, [this] { addBackToShip(); });
  return true;
}

bool RavidavuRedodi::enemyComms(Entity comms_source, Entity comms_target) {
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  return data.friendlyness && enemyShipPage(*this, comms_source, comms_target, *data.friendlyness);
}

bool RavidavuRedodi::neutralComms(Entity comms_source, Entity comms_target) {
  const double friendlyness = comms_target.getOrCreate<CommsData>()->friendlyness.value_or(0);
  if (!typeNameHas(comms_target, "Freighter")) {
    setCommsMessage(friendlyness > 50
                        ? _("ship-comms", "Sorry, we have no time to chat with you.\nWe are on an important mission.")
                        : _("ship-comms", "We have nothing for you.\nGood day."));
    return true;
  }
  const bool near = distance(comms_source, comms_target) < kTradeReach;
  const bool goods_freighter = typeNameHas(comms_target, "Goods") || typeNameHas(comms_target, "Equipment");
  if (friendlyness > 66) {
    setCommsMessage(_("trade-comms", "Yes?"));
    addCommsReply(_("trade-comms", "Where are you headed?"), [this](Entity, Entity freighter) {
      setCommsMessage(destinationOf(freighter));
      addBackToShip();
    });
    if (near) recordTrades(comms_source, comms_target, goods_freighter);
  } else if (friendlyness > 33) {
    setCommsMessage(_("shipAssist-comms", "What do you want?"));
    const double price = random(1, 5);
    addCommsReply(format(_("trade-comms", "Where are you headed? (cost: %f reputation)"), price),
                  [this, price](Entity source, Entity freighter) {
                    if (!source.isValid() || !freighter.isValid()) return;
                    setCommsMessage(source.takeReputationPoints(price) ? destinationOf(freighter)
                                                                       : _("needRep-comms", "Insufficient reputation"));
                    addBackToShip();
                  });
    if (near) registerPurchases(comms_target, goods_freighter ? 1 : 2);
  } else {
    setCommsMessage(_("trade-comms", "Why are you bothering me?"));
    if (near && goods_freighter) registerPurchases(comms_target, 2);
  }
  return true;
}

void RavidavuRedodi::registerPurchases(Entity comms_target, double factor) {
  const FreighterFields* fields = comms_target.get<FreighterFields>();
  if (!fields) return;
  for (const FreighterOffer& offer : fields->goods) {
    const std::string good = offer.good;
    const int quantity = offer.quantity;
    const double price = offer.cost * factor;
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), good, static_cast<int>(std::floor(price))),
                  [this, good, quantity, price](Entity source, Entity freighter) {
                    if (!source.isValid() || !freighter.isValid()) return;
                    PlayerFields& ship = fieldsOf(source);
                    if (ship.cargo.value_or(0) < 1) {
                      setCommsMessage(_("trade-comms", "Insufficient cargo space for purchase"));
                    } else if (quantity < 1) {
                      setCommsMessage(_("trade-comms", "Insufficient inventory on freighter"));
                    } else if (!source.takeReputationPoints(price)) {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
                    } else {
                      ship.cargo = *ship.cargo - 1;
                      decrementShipGoods(freighter, good);
                      incrementPlayerGoods(source, good);
                      setCommsMessage(_("trade-comms", "Purchased"));
                    }
                    addBackToShip();
                  });
  }
}

void RavidavuRedodi::recordTrades(Entity comms_source, Entity comms_target, bool goods_freighter) {
  PlayerFields& ship = fieldsOf(comms_source);
  if (goods_freighter && !ship.goods_aboard.empty()) {
    addCommsReply(_("trade-comms", "Jettison cargo"), [this](Entity source, Entity) {
      if (!source.isValid()) return;
      PlayerFields& fields = fieldsOf(source);
      setCommsMessage(format(_("trade-comms", "Available space: %i\nWhat would you like to jettison?"),
                             fields.cargo.value_or(0)));
      for (const auto& [held, count] : fields.goods_aboard) {
        if (count <= 0) continue;
        const std::string good = held;
        addCommsReply(good, [this, good](Entity visitor, Entity) {
          if (!visitor.isValid()) return;
          PlayerFields& aboard = fieldsOf(visitor);
          if (aboard.goods_aboard[good] < 1) return;
          --aboard.goods_aboard[good];
          aboard.cargo = aboard.cargo.value_or(0) + 1;
          setCommsMessage(format(_("trade-comms", "One %s jettisoned"), good));
          addBackToShip();
        });
      }
      addBackToShip();
    });
  }
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  if (record.goods.empty()) return;
  const auto luxury = ship.goods_aboard.find("luxury");
  if (goods_freighter && luxury != ship.goods_aboard.end() && luxury->second >= 1) {
    for (const auto& [offered, stock] : record.goods) {
      if (stock.quantity <= 0) continue;
      const std::string good = offered;
      const std::string caption = format(_("trade-comms", "Trade luxury for %s"), good);
      addCommsReply(caption, [this, good](Entity source, Entity freighter) {
        if (!source.isValid() || !freighter.isValid()) return;
        PlayerFields& fields = fieldsOf(source);
        --freighter.getOrCreate<CommsData>()->goods[good].quantity;
        --fields.goods_aboard["luxury"];
        ++fields.goods_aboard[good];
        setCommsMessage(format(_("trade-comms", "Traded luxury for %s"), good));
        addBackToShip();
      });
    }
  }
  if (ship.cargo.value_or(0) < 1) return;
  for (const auto& [offered, stock] : record.goods) {
    if (stock.quantity <= 0) continue;
    const std::string good = offered;
    const double price = stock.cost;
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), good, static_cast<int>(std::floor(price))),
                  [this, good, price](Entity source, Entity freighter) {
                    if (!source.isValid() || !freighter.isValid()) return;
                    if (!source.takeReputationPoints(price)) {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
                    } else {
                      PlayerFields& fields = fieldsOf(source);
                      --freighter.getOrCreate<CommsData>()->goods[good].quantity;
                      ++fields.goods_aboard[good];
                      fields.cargo = fields.cargo.value_or(0) - 1;
                      setCommsMessage(format(_("trade-comms", "Purchased %s from %s"), good, freighter.getCallSign()));
                    }
                    addBackToShip();
                  });
  }
}

}  // namespace tarnholm
