#include "libs/mission_kit/station_market.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"

namespace tarnholm {

namespace {

int held(const MarketHold& hold, std::string_view good) {
  const auto it = hold.goods.find(good);
  return it == hold.goods.end() ? 0 : it->second;
}

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

std::string marketText(Environment& env, Entity ship, Entity station, const MarketHold& hold) {
  const CommsData& record = recordOf(station);
  std::string text = format(
      env._("trade-comms", "Station %s:\nGoods or components available for sale: quantity, cost in reputation\n"),
      station.getCallSign());
  for (const auto& [good, stock] : record.goods) {
    text += format(env._("trade-comms", "     %s: %i, %i\n"), good, stock.quantity, stock.cost);
  }
  if (record.buy) {
    text += env._("trade-comms", "Goods or components station will buy: price in reputation\n");
    for (const auto& [good, price] : *record.buy) text += format(env._("trade-comms", "     %s: %i\n"), good, price);
  }
  text += format(env._("trade-comms", "Current cargo aboard %s:\n"), ship.getCallSign());
  for (const auto& [good, count] : hold.goods) text += format(env._("trade-comms", "     %s: %i\n"), good, count);
  if (hold.goods.empty()) text += env._("trade-comms", "     Empty\n");
  text += format(env._("trade-comms", "Available Space: %i, Available Reputation: %i\n"), hold.cargo,
                 std::floor(ship.getReputationPoints().value_or(0)));
  return text;
}

void buyGood(Environment& env, Entity ship, Entity station, const std::string& good, const StationMarketDef& def) {
  if (!ship.isValid() || !station.isValid()) return;
  GoodStock& stock = recordOf(station).goods[good];
  const MarketHold hold = def.hold(ship);
  std::string page = format(env._("trade-comms", "Type: %s, Quantity: %i, Rep: %i"), good, stock.quantity, stock.cost);
  if (hold.cargo < 1) {
    page += env._("trade-comms", "\nInsufficient cargo space for purchase");
  } else if (stock.cost > std::floor(ship.getReputationPoints().value_or(0))) {
    page += env._("trade-comms", "\nInsufficient reputation for purchase");
  } else if (stock.quantity < 1) {
    page += env._("trade-comms", "\nInsufficient station inventory");
  } else if (ship.takeReputationPoints(stock.cost)) {
    --hold.cargo;
    --stock.quantity;
    ++hold.goods[good];
    page += env._("trade-comms", "\npurchased");
  } else {
    page += env._("trade-comms", "\nInsufficient reputation for purchase");
  }
  env.setCommsMessage(page);
  def.back();
}

void sellGood(Environment& env, Entity ship, const std::string& good, double price, const StationMarketDef& def) {
  if (!ship.isValid()) return;
  const MarketHold hold = def.hold(ship);
  // A reply of an older page may name a good that has left the hold since.
  if (held(hold, good) > 0) {
    --hold.goods[good];
    ++hold.cargo;
    ship.addReputationPoints(price);
  }
  env.setCommsMessage(format(env._("trade-comms", "Type: %s,  Reputation price: %i"), good, price) +
                      env._("trade-comms", "\nOne sold"));
  def.back();
}

void barterGood(Environment& env, Entity ship, Entity station, const std::string& offer, const std::string& good,
                const StationMarketDef& def) {
  if (!ship.isValid() || !station.isValid()) return;
  GoodStock& stock = recordOf(station).goods[good];
  const MarketHold hold = def.hold(ship);
  std::string page = format(env._("trade-comms", "Type: %s,  Quantity: %i"), good, stock.quantity);
  if (stock.quantity < 1) {
    page += env._("trade-comms", "\nInsufficient station inventory");
  } else if (held(hold, offer) > 0) {
    --stock.quantity;
    ++hold.goods[good];
    --hold.goods[offer];
    page += env._("trade-comms", "\nTraded");
  }
  env.setCommsMessage(page);
  def.back();
}

}  // namespace

void stationMarketPage(Environment& env, Entity ship, Entity station, const StationMarketDef& def) {
  const CommsData& record = recordOf(station);
  const MarketHold hold = def.hold(ship);
  env.setCommsMessage(marketText(env, ship, station, hold));
  for (const auto& [good_name, stock] : record.goods) {
    env.addCommsReply(format(env._("trade-comms", "Buy one %s for %i reputation"), good_name, stock.cost),
                      [&env, good = good_name, def](Entity source, Entity target) {
                        buyGood(env, source, target, good, def);
                      });
  }
  if (record.buy) {
    for (const auto& [good_name, price] : *record.buy) {
      if (held(hold, good_name) <= 0) continue;
      env.addCommsReply(format(env._("trade-comms", "Sell one %s for %i reputation"), good_name, price),
                        [&env, good = good_name, price = price, def](Entity source, Entity) {
                          sellGood(env, source, good, price, def);
                        });
    }
  }
  const TradeGoods trade = record.trade.value_or(TradeGoods{});
  const std::pair<std::string_view, bool> offered[] = {
      {"food", trade.food}, {"medicine", trade.medicine}, {"luxury", trade.luxury}};
  for (const auto& [offer_name, takes] : offered) {
    if (!takes || held(hold, offer_name) <= 0) continue;
    const std::string offer(offer_name);
    for (const auto& [good_name, stock] : record.goods) {
      env.addCommsReply(format(env._("trade-comms", "Trade " + offer + " for %s"), good_name),
                        [&env, offer, good = good_name, def](Entity source, Entity target) {
                          barterGood(env, source, target, offer, good, def);
                        });
    }
  }
  def.back();
}

void jettisonCargoPage(Environment& env, Entity ship, const StationMarketDef& def) {
  const MarketHold hold = def.hold(ship);
  const std::string question = env._("trade-comms", "What would you like to jettison?");
  env.setCommsMessage(def.jettison_shows_space
                          ? format(env._("trade-comms", "Available space: %i\nWhat would you like to jettison?"),
                                   hold.cargo)
                          : question);
  for (const auto& [good_name, count] : hold.goods) {
    if (count <= 0) continue;
    env.addCommsReply(good_name, [&env, good = good_name, def](Entity source, Entity) {
      if (!source.isValid()) return;
      const MarketHold aboard = def.hold(source);
      if (held(aboard, good) > 0) {
        --aboard.goods[good];
        ++aboard.cargo;
      }
      env.setCommsMessage(format(env._("trade-comms", "One %s jettisoned"), good));
      def.back();
    });
  }
  def.back();
}

}  // namespace tarnholm
