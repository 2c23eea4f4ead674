// The docked resources page: repair crew and coolant, and goods bought, sold, traded for food,
// medicine or luxury, or thrown away.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kTrade = "trade-comms";

constexpr std::string_view kExplainGoods =
    "Goods come from stations, from freighters and from other places you may stumble on. They go by one-word names "
    "such as dilithium, optic or warp. Some missions need particular goods, and ships differ in how much cargo "
    "they can carry. You buy goods with reputation, or trade other goods for them, typically food, medicine or "
    "luxury.";

struct TradeGood {
  std::string_view good;
  bool TradeGoods::*marked;
  std::string_view reply;
};
constexpr TradeGood kTradeGoods[] = {
    {"food", &TradeGoods::food, "Trade food for %s"},
    {"medicine", &TradeGoods::medicine, "Trade medicine for %s"},
    {"luxury", &TradeGoods::luxury, "Trade luxury for %s"},
};

int wholeReputation(Entity ship) { return static_cast<int>(std::floor(ship.getReputationPoints().value_or(0))); }

}  // namespace

void OutpostDefence::resources(Entity comms_source, Entity comms_target) {
  setCommsMessage(_("station-comms", "Which of the following are you interested in?"));
  const std::string_view relationship = comms_source.isFriendly(comms_target) ? "friendly" : "neutral";
  getRepairCrewFromStation(comms_source, comms_target, relationship);
  getCoolantFromStation(comms_source, comms_target, relationship);
  if (comms_target.getOrCreate<CommsData>()->goods.empty()) return;
  addCommsReply(_(kTrade, "Buy, sell, trade"), [this](Entity source, Entity target) { goodsTrade(source, target); });
  if (!fieldsOf(comms_source).goods.empty()) {
    addCommsReply(_(kTrade, "Jettison cargo"),
                  [this](Entity source, Entity) { jettisonPage(source, [this] { backToStation(); }); });
  }
  addCommsReply(_("explainGoods-comms", "No tutorial covered goods or cargo. Explain"), [this](Entity, Entity) {
    setCommsMessage(_("explainGoods-comms", kExplainGoods));
    backToStation();
  });
}

void OutpostDefence::goodsTrade(Entity comms_source, Entity comms_target) {
  CommsData& record = *comms_target.getOrCreate<CommsData>();
  PlayerFields& fields = fieldsOf(comms_source);
  std::string text = format(_(kTrade, "Station %s:\nGoods or components available for sale: quantity, cost in "
                                      "reputation\n"),
                            comms_target.getCallSign());
  for (const auto& [good, stock] : record.goods) text += format(_(kTrade, "     %s: %i, %i\n"), good, stock.quantity, stock.cost);
  if (record.buy) {
    text += _(kTrade, "Goods or components station will buy: price in reputation\n");
    for (const auto& [good, price] : *record.buy) text += format(_(kTrade, "     %s: %i\n"), good, price);
  }
  text += format(_(kTrade, "Current cargo aboard %s:\n"), comms_source.getCallSign());
  for (const auto& [good, count] : fields.goods) text += format(_(kTrade, "     %s: %i\n"), good, count);
  if (fields.goods.empty()) text += _(kTrade, "     Empty\n");
  text += format(_(kTrade, "Available Space: %i, Available Reputation: %i\n"), fields.cargo,
                 wholeReputation(comms_source));
  setCommsMessage(text);
  for (const auto& [good_key, stock_now] : record.goods) {
    const std::string good = good_key;
    const double cost = stock_now.cost;
    addCommsReply(format(_(kTrade, "Buy one %s for %i reputation"), good, cost), [this, good, cost](Entity source,
                                                                                                      Entity target) {
      if (!stillDocked(source, target)) return;
      GoodStock& stock = target.getOrCreate<CommsData>()->goods[good];
      PlayerFields& ship = fieldsOf(source);
      std::string result = format(_(kTrade, "Type: %s, Quantity: %i, Rep: %i"), good, stock.quantity, cost);
      if (ship.cargo < 1) {
        result += _(kTrade, "\nInsufficient cargo space for purchase");
      } else if (cost > wholeReputation(source)) {
        result += _("needRep-comms", "\nInsufficient reputation for purchase");
      } else if (stock.quantity < 1) {
        result += _(kTrade, "\nInsufficient station inventory");
      } else if (source.takeReputationPoints(cost)) {
        ship.cargo -= 1;
        stock.quantity -= 1;
        ship.goods[good] += 1;
        result += _(kTrade, "\npurchased");
      } else {
        result += _("needRep-comms", "\nInsufficient reputation for purchase");
      }
      setCommsMessage(result);
      backToStation();
    });
  }
  if (record.buy) {
    for (const auto& [good_key, price] : *record.buy) {
      const auto carried = fields.goods.find(good_key);
      if (carried == fields.goods.end() || carried->second < 1) continue;
      addCommsReply(format(_(kTrade, "Sell one %s for %i reputation"), good_key, price),
                    [this, good = good_key, price = price](Entity source, Entity target) {
                      if (!stillDocked(source, target)) return;
                      PlayerFields& ship = fieldsOf(source);
                      // A page kept from before the hold emptied sells nothing.
                      if (ship.goods[good] < 1) {
                        setCommsMessage(format(_(kTrade, "You have no %s left to sell"), good));
                        backToStation();
                        return;
                      }
                      ship.goods[good] -= 1;
                      source.addReputationPoints(price);
                      ship.cargo += 1;
                      setCommsMessage(format(_(kTrade, "Type: %s,  Reputation price: %i"), good, price) +
                                      _(kTrade, "\nOne sold"));
                      backToStation();
                    });
    }
  }
  const TradeGoods marks = record.trade.value_or(TradeGoods{});
  for (const TradeGood& traded : kTradeGoods) {
    const auto carried = fields.goods.find(traded.good);
    if (!(marks.*traded.marked) || carried == fields.goods.end() || carried->second < 1) continue;
    for (const auto& [good_key, stock_now] : record.goods) {
      addCommsReply(format(_(kTrade, traded.reply), good_key), [this, &traded, good = good_key](Entity source,
                                                                                               Entity target) {
        if (!stillDocked(source, target)) return;
        GoodStock& stock = target.getOrCreate<CommsData>()->goods[good];
        PlayerFields& ship = fieldsOf(source);
        std::string result = format(_(kTrade, "Type: %s,  Quantity: %i"), good, stock.quantity);
        if (stock.quantity < 1) {
          result += _(kTrade, "\nInsufficient station inventory");
        } else if (ship.goods[std::string(traded.good)] < 1) {
          result += format(_(kTrade, "\nNo %s left to trade"), traded.good);
        } else {
          stock.quantity -= 1;
          ship.goods[good] += 1;
          ship.goods[std::string(traded.good)] -= 1;
          result += _(kTrade, "\nTraded");
        }
        setCommsMessage(result);
        backToStation();
      });
    }
  }
  backToStation();
}

void OutpostDefence::jettisonPage(Entity comms_source, std::function<void()> back) {
  PlayerFields& fields = fieldsOf(comms_source);
  setCommsMessage(format(_(kTrade, "Available space: %i\nWhat would you like to jettison?"), fields.cargo));
  for (const auto& [good_key, count] : fields.goods) {
    if (count <= 0) continue;
    addCommsReply(good_key, [this, good = good_key, back](Entity source, Entity) {
      PlayerFields& ship = fieldsOf(source);
      if (ship.goods[good] > 0) {
        ship.goods[good] -= 1;
        ship.cargo += 1;
      }
      setCommsMessage(format(_(kTrade, "One %s jettisoned"), good));
      back();
    });
  }
  back();
}

}  // namespace tarnholm
