// Goods at a docked station: buying, selling and trading, and jettisoning cargo.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "scenarios/scenario_53_escape/escape.h"
#include "scenarios/scenario_53_escape/records.h"

namespace tarnholm {

using namespace escape;

namespace {


int held(const CrewShipFields& crew, std::string_view good) {
  const auto it = crew.goods.find(good);
  return it == crew.goods.end() ? 0 : it->second;
}

}  // namespace

bool Escape::takeGood(Entity ship, std::string_view good) {
  CrewShipFields& crew = crewOf(ship);
  const auto it = crew.goods.find(good);
  if (it == crew.goods.end() || it->second < 1) return false;
  --it->second;
  ++crew.cargo;
  return true;
}

void Escape::tradePage(Entity ship, Entity station) {
  CommsData& record = recordOf(station);
  const CrewShipFields& crew = crewOf(ship);
  std::string text = format(
      _("trade-comms", "Station %s:\nGoods or components available for sale: quantity, cost in reputation\n"),
      station.getCallSign());
  for (const auto& [good, stock] : record.goods) {
    text += format(_("trade-comms", "     %s: %i, %i\n"), good, stock.quantity, stock.cost);
  }
  if (record.buy && !record.buy->empty()) {
    text += _("trade-comms", "Goods or components station will buy: price in reputation\n");
    for (const auto& [good, price] : *record.buy) text += format(_("trade-comms", "     %s: %i\n"), good, price);
  }
  text += format(_("trade-comms", "Current cargo aboard %s:\n"), ship.getCallSign());
  for (const auto& [good, count] : crew.goods) text += format(_("trade-comms", "     %s: %i\n"), good, count);
  if (crew.goods.empty()) text += _("trade-comms", "     Empty\n");
  text += format(_("trade-comms", "Available Space: %i, Available Reputation: %i\n"), crew.cargo,
                 std::floor(ship.getReputationPoints().value_or(0)));
  setCommsMessage(text);
  for (const auto& [good_name, stock_row] : record.goods) {
    const std::string good = good_name;
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), good, stock_row.cost),
                  [this, good](Entity source, Entity target) {
                    CommsData& terms = recordOf(target);
                    GoodStock& stock = terms.goods[good];
                    CrewShipFields& buyer = crewOf(source);
                    std::string page = format(_("trade-comms", "Type: %s, Quantity: %i, Rep: %i"), good,
                                              stock.quantity, stock.cost);
                    if (buyer.cargo < 1) {
                      page += _("trade-comms", "\nInsufficient cargo space for purchase");
                    } else if (stock.cost > std::floor(source.getReputationPoints().value_or(0))) {
                      page += _("trade-comms", "\nInsufficient reputation for purchase");
                    } else if (stock.quantity < 1) {
                      page += _("trade-comms", "\nInsufficient station inventory");
                    } else if (source.takeReputationPoints(stock.cost)) {
                      --buyer.cargo;
                      --stock.quantity;
                      ++buyer.goods[good];
                      page += _("trade-comms", "\npurchased");
                    } else {
                      page += _("trade-comms", "\nInsufficient reputation for purchase");
                    }
                    setCommsMessage(page);
                    addBackToStation();
                  });
  }
  if (record.buy) {
    for (const auto& [good_name, price_value] : *record.buy) {
      if (held(crew, good_name) <= 0) continue;
      const std::string good = good_name;
      const double price = price_value;
      addCommsReply(format(_("trade-comms", "Sell one %s for %i reputation"), good, price),
                    [this, good, price](Entity source, Entity) {
                      takeGood(source, good);
                      source.addReputationPoints(price);
                      setCommsMessage(format(_("trade-comms", "Type: %s,  Reputation price: %i"), good, price) +
                                      _("trade-comms", "\nOne sold"));
                      addBackToStation();
                    });
    }
  }
  const TradeGoods trade = record.trade.value_or(TradeGoods{});
  const std::pair<std::string_view, bool> offered[] = {
      {"food", trade.food}, {"medicine", trade.medicine}, {"luxury", trade.luxury}};
  for (const auto& [offer_name, takes] : offered) {
    if (!takes || held(crew, offer_name) <= 0) continue;
    const std::string offer(offer_name);
    for (const auto& [good_name, stock_row] : record.goods) {
      const std::string good = good_name;
      addCommsReply(format(_("trade-comms", "Trade " + offer + " for %s"), good),
                    [this, offer, good](Entity source, Entity target) {
                      GoodStock& stock = recordOf(target).goods[good];
                      std::string page = format(_("trade-comms", "Type: %s,  Quantity: %i"), good, stock.quantity);
                      if (stock.quantity < 1) {
                        page += _("trade-comms", "\nInsufficient station inventory");
                      } else {
                        CrewShipFields& trader = crewOf(source);
                        --stock.quantity;
                        ++trader.goods[good];
                        --trader.goods[offer];
                        page += _("trade-comms", "\nTraded");
                      }
                      setCommsMessage(page);
                      addBackToStation();
                    });
    }
  }
  addBackToStation();
}

void Escape::jettisonPage(Entity ship, CommsEntry back) {
  const CrewShipFields& crew = crewOf(ship);
  setCommsMessage(format(_("trade-comms", "Available space: %i\nWhat would you like to jettison?"), crew.cargo));
  for (const auto& [good_name, count] : crew.goods) {
    if (count <= 0) continue;
    const std::string good = good_name;
    addCommsReply(good, [this, good, back](Entity source, Entity) {
      takeGood(source, good);
      setCommsMessage(format(_("trade-comms", "One %s jettisoned"), good));
      addBackReply(back);
    });
  }
  addBackReply(back);
}

}  // namespace tarnholm
