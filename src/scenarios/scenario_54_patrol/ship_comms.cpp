// The freighters' comms: a record on the first hail, then a friendly, an enemy or a neutral
// dialogue by the relation between the two ships.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/ship_assist.h"
#include "libs/utils.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

void PatrolDuty::commsShip(Entity comms_source, Entity comms_target) {
  const Entity target = comms_target;
  CommsData& data = record(target);
  if (!data.friendlyness) data.friendlyness = random(0, 100);
  const std::string type = target.getTypeName().value_or("");
  const bool goods_freighter = type.find("Goods") != std::string::npos;
  const bool equipment_freighter = type.find("Equipment") != std::string::npos;
  if (data.goods.empty()) {
    const auto stock = [&](const std::string& good) {
      const double cost = random(20, 80);
      data.goods[good] = GoodStock{1, cost};
    };
    const double roll = random(1, 100);
    stock(roll < 50 ? randomMineral() : randomComponent());
    if (goods_freighter) {
      for (int tries = 0; tries < 1000; ++tries) {
        const std::size_t count = data.goods.size();
        if (count == 1) stock(randomMineral());
        if (count == 2) stock(randomComponent());
        if (count >= 3) {
          stock(commonGoods[static_cast<std::size_t>(scriptIrandom(1, static_cast<int>(commonGoods.size())) - 1)]);
          break;
        }
      }
    }
    for (int tries = 0; equipment_freighter && tries < 1000; ++tries) {
      stock(randomComponent());
      if (data.goods.size() >= 3) break;
    }
  }
  setPlayers();
  const Entity source = comms_source;
  if (source.isFriendly(target)) {
    friendlyComms(data);
  } else if (source.isEnemy(target) && target.isFriendOrFoeIdentifiedBy(source)) {
    enemyComms(data);
  } else {
    neutralComms(data);
  }
}

void PatrolDuty::friendlyComms(CommsData& data) {
  setCommsMessage(friendlyShipGreeting(*this, *data.friendlyness));
  addShipAssistReplies(*this, comms_source(), comms_target(), *data.friendlyness,
                       [this] { addCommsReply("Back", [this](Entity s, Entity t) { commsShip(s, t); }); });
}

void PatrolDuty::enemyComms(CommsData& data) { enemyShipPage(*this, comms_source(), comms_target(), *data.friendlyness); }

void PatrolDuty::neutralComms(CommsData& data) {
  const Entity target = comms_target();
  const Entity source = comms_source();
  const auto back = [this] { addCommsReply("Back", [this](Entity s, Entity t) { commsShip(s, t); }); };
  const std::string type = target.getTypeName().value_or("");
  if (type.find("Freighter") == std::string::npos) {
    setCommsMessage(_("ship-comms", *data.friendlyness > 50
                                        ? "Sorry, we have no time to chat with you.\nWe are on an important mission."
                                        : "We have nothing for you.\nGood day."));
    return;
  }
  const bool trader = type.find("Goods") != std::string::npos || type.find("Equipment") != std::string::npos;
  const double f = *data.friendlyness;
  setCommsMessage(_("trade-comms", "Yes?"));
  addCommsReply(_("trade-comms", "Do you have cargo you might sell?"), [this, target] {
    const CommsData& rec = record(target);
    std::string list;
    int total = 0;
    for (const auto& [good, stock] : rec.goods) {
      total += stock.quantity;
      if (stock.quantity <= 0) continue;
      if (!list.empty()) list += ", ";
      list += good;
    }
    setCommsMessage(_("trade-comms", "We've got ") + (total == 0 ? _("trade-comms", "nothing") : list));
  });
  const auto destination = [target] {
    const patrol::FreighterFields* fields = target.get<patrol::FreighterFields>();
    return fields && fields->target.isValid() ? fields->target.getCallSign() : std::string("?");
  };
  double multiplier = 3;
  if (f > 66) {
    setCommsMessage(_("trade-comms", "Yes?"));
    addCommsReply(_("trade-comms", "Where are you headed?"), [this, destination, back] {
      setCommsMessage(destination());
      back();
    });
    multiplier = trader ? 1 : 2;
  } else if (f > 33) {
    setCommsMessage(_("shipAssist-comms", "What do you want?"));
    const double price = random(1, 5);
    addCommsReply(format(_("trade-comms", "Where are you headed? (cost: %f reputation)"), price),
                  [this, source, price, destination, back] {
                    setCommsMessage(source.takeReputationPoints(price) ? destination()
                                                                       : _("needRep-comms", "Insufficient reputation"));
                    back();
                  });
    multiplier = trader ? 2 : 3;
  } else {
    setCommsMessage(_("trade-comms", "Why are you bothering me?"));
  }
  if (distance(source, target) >= 5000) return;
  patrol::PatrolShipFields& ship = fieldsOf(source);
  if (f > 33 && ship.goods && !ship.goods->empty()) {
    addCommsReply(_("trade-comms", "Jettison cargo"), [this, source, back] { jettisonPage(source, back); });
  }
  if (f > 66 && trader && ship.cargo.value_or(0) > 0 && heldCount(source, "luxury") > 0) {
    for (const auto& [offered, stock] : data.goods) {
      const std::string good = offered;
      if (stock.quantity <= 0) continue;
      addCommsReply(format(_("trade-comms", "Trade luxury for %s"), good), [this, source, good, back] {
        patrol::PatrolShipFields& fields = fieldsOf(source);
        (*fields.goods)["luxury"] -= 1;
        (*fields.goods)[good] += 1;
        setCommsMessage(_("trade-comms", "Traded"));
        back();
      });
    }
  }
  if (f <= 33 && !trader) return;
  for (const auto& [offered, stock] : data.goods) {
    const std::string good = offered;
    if (stock.quantity <= 0) continue;
    const double price = stock.cost * multiplier;
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), good, std::floor(price)),
                  [this, source, target, good, price, back] {
                    if (source.takeReputationPoints(price)) {
                      record(target).goods[good].quantity -= 1;
                      patrol::PatrolShipFields& fields = fieldsOf(source);
                      if (!fields.goods) fields.goods.emplace();
                      (*fields.goods)[good] += 1;
                      fields.cargo = fields.cargo.value_or(0) - 1;
                      setCommsMessage(format(_("trade-comms", "Purchased %s from %s"), good, target.getCallSign()));
                    } else {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
                    }
                    back();
                  });
  }
}

void PatrolDuty::jettisonPage(Entity source, const std::function<void()>& back) {
  patrol::PatrolShipFields& fields = fieldsOf(source);
  setCommsMessage(
      format(_("trade-comms", "Available space: %i\nWhat would you like to jettison?"), fields.cargo.value_or(0)));
  if (fields.goods) {
    for (const auto& [held, count] : *fields.goods) {
      const std::string good = held;
      if (count <= 0) continue;
      addCommsReply(good, [this, source, good, back] {
        patrol::PatrolShipFields& f = fieldsOf(source);
        (*f.goods)[good] -= 1;
        f.cargo = f.cargo.value_or(0) + 1;
        setCommsMessage(format(_("trade-comms", "One %s jettisoned"), good));
        back();
      });
    }
  }
  back();
}

}  // namespace tarnholm
