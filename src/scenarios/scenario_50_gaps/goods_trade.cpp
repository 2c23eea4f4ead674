// The goods pages of a docked ship: buying for reputation, selling, swapping food, medicine or
// luxury for station goods, jettisoning cargo and what goods are.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

struct TradeGood {
  std::string_view good;
  bool TradeGoods::*flag;
  std::string_view label;
};
constexpr TradeGood kTradeGoods[] = {
    {"food", &TradeGoods::food, "Trade food for %s"},
    {"medicine", &TradeGoods::medicine, "Trade medicine for %s"},
    {"luxury", &TradeGoods::luxury, "Trade luxury for %s"},
};

}  // namespace

std::string RingGaps::goodDesc(std::string_view good) const { return _("trade-comms", good); }

int RingGaps::heldCount(Entity ship, std::string_view good) {
  const auto& goods = fieldsOf(ship).goods;
  if (!goods) return 0;
  const auto entry = goods->find(good);
  return entry == goods->end() ? 0 : entry->second;
}

void RingGaps::giveGood(Entity ship, std::string_view good, int amount) {
  auto& goods = fieldsOf(ship).goods;
  if (!goods) goods.emplace();
  (*goods)[std::string(good)] += amount;
}

void RingGaps::commsGoodsTrade(Entity comms_source, Entity comms_target) {
  const CommsData& data = *comms_target.getOrCreate<CommsData>();
  const gaps::PlayerFields& f = fieldsOf(comms_source);
  std::string text =
      format(_("trade-comms", "Station %s:\nGoods or components available for sale: quantity, cost in reputation\n"),
             comms_target.getCallSign());
  for (const auto& [good, stock] : data.goods) {
    text = format(_("trade-comms", "%s     %s: %i, %i\n"), text, goodDesc(good), stock.quantity, stock.cost);
  }
  if (data.buy) {
    text = format(_("trade-comms", "%sGoods or components station will buy: price in reputation\n"), text);
    for (const auto& [good, price] : *data.buy) text = format(_("trade-comms", "%s     %s: %i\n"), text, goodDesc(good), price);
  }
  text = format(_("trade-comms", "%sCurrent cargo aboard %s:\n"), text, comms_source.getCallSign());
  if (f.goods && !f.goods->empty()) {
    for (const auto& [good, count] : *f.goods) text = format(_("trade-comms", "%s     %s: %i\n"), text, goodDesc(good), count);
  } else {
    text = format(_("trade-comms", "%s     Empty\n"), text);
  }
  const double reputation = std::floor(comms_source.getReputationPoints().value_or(0));
  text = format(_("trade-comms", "%sAvailable Space: %i, Available Reputation: %i\n"), text, f.cargo.value_or(0),
                reputation);
  setCommsMessage(text);
  const auto back = [this] {
    addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
  };
  const auto docked = [this](Entity source, Entity target) {
    if (source.isDocked(target)) return true;
    setCommsMessage(_("station-comms", "You need to stay docked for that action."));
    return false;
  };
  for (const auto& [good, stock] : data.goods) {
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), goodDesc(good), stock.cost),
                  [this, back, docked, good = good](Entity source, Entity target) {
                    if (!docked(source, target)) return;
                    GoodStock& offer = target.getOrCreate<CommsData>()->goods[good];
                    gaps::PlayerFields& ship = fieldsOf(source);
                    std::string result = format(_("trade-comms", "Type: %s, Quantity: %i, Rep: %i"), goodDesc(good),
                                                offer.quantity, offer.cost);
                    const double points = std::floor(source.getReputationPoints().value_or(0));
                    if (ship.cargo.value_or(0) < 1) {
                      result = format(_("trade-comms", "%s\nInsufficient cargo space for purchase"), result);
                    } else if (offer.cost > points) {
                      result = format(_("needRep-comms", "%s\nInsufficient reputation for purchase"), result);
                    } else if (offer.quantity < 1) {
                      result = format(_("trade-comms", "%s\nInsufficient station inventory"), result);
                    } else if (source.takeReputationPoints(offer.cost)) {
                      ship.cargo = ship.cargo.value_or(0) - 1;
                      --offer.quantity;
                      giveGood(source, good, 1);
                      result = format(_("trade-comms", "%s\npurchased"), result);
                    } else {
                      result = format(_("needRep-comms", "%s\nInsufficient reputation for purchase"), result);
                    }
                    setCommsMessage(result);
                    back();
                  });
  }
  if (data.buy) {
    for (const auto& [good, price] : *data.buy) {
      if (heldCount(comms_source, good) < 1) continue;
      addCommsReply(format(_("trade-comms", "Sell one %s for %i reputation"), goodDesc(good), price),
                    [this, back, docked, good = good, price = price](Entity source, Entity target) {
                      if (!docked(source, target)) return;
                      giveGood(source, good, -1);
                      source.addReputationPoints(price);
                      gaps::PlayerFields& ship = fieldsOf(source);
                      ship.cargo = ship.cargo.value_or(0) + 1;
                      const std::string result =
                          format(_("trade-comms", "Type: %s,  Reputation price: %i"), goodDesc(good), price);
                      setCommsMessage(format(_("trade-comms", "%s\nOne sold"), result));
                      back();
                    });
    }
  }
  const TradeGoods trade = data.trade.value_or(TradeGoods{});
  for (const TradeGood& row : kTradeGoods) {
    if (!(trade.*row.flag) || heldCount(comms_source, row.good) < 1) continue;
    for (const auto& [good, stock] : data.goods) {
      addCommsReply(format(_("trade-comms", row.label), goodDesc(good)),
                    [this, back, docked, good = good, given = row.good](Entity source, Entity target) {
                      if (!docked(source, target)) return;
                      GoodStock& offer = target.getOrCreate<CommsData>()->goods[good];
                      std::string result =
                          format(_("trade-comms", "Type: %s,  Quantity: %i"), goodDesc(good), offer.quantity);
                      if (offer.quantity < 1) {
                        result = format(_("trade-comms", "%s\nInsufficient station inventory"), result);
                      } else {
                        --offer.quantity;
                        giveGood(source, good, 1);
                        giveGood(source, given, -1);
                        result = format(_("trade-comms", "%s\nTraded"), result);
                      }
                      setCommsMessage(result);
                      back();
                    });
    }
  }
  back();
}

void RingGaps::commsJettison(Entity comms_source, Entity, void (RingGaps::*back)(Entity, Entity)) {
  const gaps::PlayerFields& f = fieldsOf(comms_source);
  setCommsMessage(
      format(_("trade-comms", "Available space: %i\nWhat would you like to jettison?"), f.cargo.value_or(0)));
  const auto back_reply = [this, back] {
    addCommsReply("Back", [this, back](Entity source, Entity target) { (this->*back)(source, target); });
  };
  if (f.goods) {
    for (const auto& [good, count] : *f.goods) {
      if (count < 1) continue;
      addCommsReply(goodDesc(good), [this, back_reply, good = good](Entity source, Entity) {
        giveGood(source, good, -1);
        gaps::PlayerFields& ship = fieldsOf(source);
        ship.cargo = ship.cargo.value_or(0) + 1;
        setCommsMessage(format(_("trade-comms", "One %s jettisoned"), goodDesc(good)));
        back_reply();
      });
    }
  }
  back_reply();
}

void RingGaps::commsExplainGoods(Entity, Entity) {
  setCommsMessage(_("explainGoods-comms",
                    "Different types of cargo or goods may be obtained from stations, freighters or other sources. "
                    "They go by one word descriptions such as dilithium, optic, warp, etc. Certain mission goals may "
                    "require a particular type or types of cargo. Each player ship differs in cargo carrying "
                    "capacity. Goods may be obtained by spending reputation points or by trading other types of "
                    "cargo (typically food, medicine or luxury)"));
  addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
}

}  // namespace tarnholm
