// Goods at a docked station: buying the station's goods, selling what it buys, and trading food,
// medicine or luxury for its goods one for one.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::recordOf;

struct TradeGood {
  std::string_view good;
  bool TradeGoods::*taken;
  std::string_view caption;
};
constexpr TradeGood kTradeGoods[] = {{"food", &TradeGoods::food, "Trade food for %s"},
                                     {"medicine", &TradeGoods::medicine, "Trade medicine for %s"},
                                     {"luxury", &TradeGoods::luxury, "Trade luxury for %s"}};

int heldOf(const devour::PlayerFields& fields, std::string_view good) {
  const auto it = fields.goods.find(good);
  return it == fields.goods.end() ? 0 : it->second;
}

}  // namespace

void RizuriRorurido::stationGoodsTrade(Entity ship, Entity station) {
  const CommsData& record = recordOf(station);
  const devour::PlayerFields& fields = fieldsOf(ship);
  std::string text =
      format(_("trade-comms", "Station %s:\nGoods or components available for sale: quantity, cost in reputation\n"),
             station.getCallSign());
  for (const auto& [good, stock] : record.goods) {
    text = format(_("trade-comms", "%s     %s: %i, %i\n"), text, goodName(good), stock.quantity, stock.cost);
  }
  if (record.buy) {
    text = format(_("trade-comms", "%sGoods or components station will buy: price in reputation\n"), text);
    for (const auto& [good, price] : *record.buy) {
      text = format(_("trade-comms", "%s     %s: %i\n"), text, goodName(good), price);
    }
  }
  text = format(_("trade-comms", "%sCurrent cargo aboard %s:\n"), text, ship.getCallSign());
  for (const auto& [good, count] : fields.goods) text = format(_("trade-comms", "%s     %s: %i\n"), text, goodName(good), count);
  if (fields.goods.empty()) text = format(_("trade-comms", "%s     Empty\n"), text);
  const double points = ship.getReputationPoints().value_or(0);
  text = format(_("trade-comms", "%sAvailable Space: %i, Available Reputation: %i\n"), text, fields.cargo,
                std::floor(points));
  setCommsMessage(text);

  for (const auto& [good, stock] : record.goods) {
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), goodName(good), stock.cost),
                  [this, good = good](Entity s, Entity t) { buyStationGood(s, t, good); });
  }
  for (const auto& [good, price] : record.buy.value_or(CommsData::Map<double>{})) {
    if (heldOf(fields, good) <= 0) continue;
    addCommsReply(format(_("trade-comms", "Sell one %s for %i reputation"), goodName(good), price),
                  [this, good = good, price = price](Entity s, Entity t) {
                    if (!stillDocked(s, t)) return;
                    devour::PlayerFields& held = fieldsOf(s);
                    --held.goods[good];
                    s.addReputationPoints(price);
                    ++held.cargo;
                    const std::string sold =
                        format(_("trade-comms", "Type: %s,  Reputation price: %i"), goodName(good), price);
                    setCommsMessage(format(_("trade-comms", "%s\nOne sold"), sold));
                    addBackReply(&RizuriRorurido::commsStation);
                  });
  }
  for (const TradeGood& offered : kTradeGoods) {
    if (!record.trade || !(*record.trade.*offered.taken) || heldOf(fields, offered.good) <= 0) continue;
    for (const auto& [good, stock] : record.goods) {
      addCommsReply(format(_("trade-comms", offered.caption), goodName(good)),
                    [this, good = good, &offered](Entity s, Entity t) { tradeForStationGood(s, t, offered.good, good); });
    }
  }
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::buyStationGood(Entity ship, Entity station, const std::string& good) {
  if (!stillDocked(ship, station)) return;
  CommsData* record = station.get<CommsData>();
  if (!record || !record->goods.contains(good)) return;
  GoodStock& stock = record->goods.find(good)->second;
  devour::PlayerFields& fields = fieldsOf(ship);
  std::string text =
      format(_("trade-comms", "Type: %s, Quantity: %i, Rep: %i"), goodName(good), stock.quantity, stock.cost);
  if (fields.cargo < 1) {
    text = format(_("trade-comms", "%s\nInsufficient cargo space for purchase"), text);
  } else if (stock.cost > std::floor(ship.getReputationPoints().value_or(0))) {
    text = format(_("needRep-comms", "%s\nInsufficient reputation for purchase"), text);
  } else if (stock.quantity < 1) {
    text = format(_("trade-comms", "%s\nInsufficient station inventory"), text);
  } else if (ship.takeReputationPoints(stock.cost)) {
    --fields.cargo;
    --stock.quantity;
    ++fields.goods[good];
    text = format(_("trade-comms", "%s\npurchased"), text);
  } else {
    text = format(_("needRep-comms", "%s\nInsufficient reputation for purchase"), text);
  }
  setCommsMessage(text);
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::tradeForStationGood(Entity ship, Entity station, std::string_view offered,
                                         const std::string& good) {
  if (!stillDocked(ship, station)) return;
  CommsData* record = station.get<CommsData>();
  if (!record || !record->goods.contains(good)) return;
  GoodStock& stock = record->goods.find(good)->second;
  std::string text = format(_("trade-comms", "Type: %s,  Quantity: %i"), goodName(good), stock.quantity);
  if (stock.quantity < 1) {
    text = format(_("trade-comms", "%s\nInsufficient station inventory"), text);
  } else {
    devour::PlayerFields& fields = fieldsOf(ship);
    --stock.quantity;
    ++fields.goods[good];
    --fields.goods[std::string(offered)];
    text = format(_("trade-comms", "%s\nTraded"), text);
  }
  setCommsMessage(text);
  addBackReply(&RizuriRorurido::commsStation);
}

}  // namespace tarnholm
