#include "libs/mission_kit/goods_trade.h"

#include <cmath>

#include "api/environment.h"
#include "host/format.h"

namespace tarnholm {

namespace {

constexpr std::string_view kTrade = "trade-comms";

// The three goods a station may take in exchange for its own, and their replies.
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

std::string labelOf(const GoodsTradeDef& def, std::string_view good) {
  return def.label ? def.label(good) : std::string(good);
}

int heldCount(const TradeHold& hold, std::string_view good) {
  const auto found = hold.goods.find(good);
  return found == hold.goods.end() ? 0 : found->second;
}

void change(TradeHold& hold, std::string_view good, int by) {
  const auto found = hold.goods.find(good);
  if (found == hold.goods.end()) {
    hold.goods.emplace(std::string(good), by);
  } else {
    found->second += by;
  }
}

// Whether a reply may act: both still there, and docked where the mission asks it.
bool mayTrade(Environment& env, Entity ship, Entity station, const GoodsTradeDef& def) {
  if (!ship.isValid() || !station.isValid()) return false;
  if (!def.stay_docked || ship.isDocked(station)) return true;
  env.setCommsMessage(env._("station-comms", "You need to stay docked for that action."));
  return false;
}

void back(const GoodsTradeDef& def) {
  if (def.back) def.back();
}

void buyReply(Environment& env, const GoodsTradeDef& def, const std::string& good, const GoodStock& stock) {
  env.addCommsReply(format(env._(kTrade, "Buy one %s for %i reputation"), labelOf(def, good), stock.cost),
                    [&env, def, good](Entity source, Entity target) {
                      if (!mayTrade(env, source, target, def)) return;
                      GoodStock& offer = target.getOrCreate<CommsData>()->goods[good];
                      TradeHold hold = def.hold(source);
                      std::string page = format(env._(kTrade, "Type: %s, Quantity: %i, Rep: %i"), labelOf(def, good),
                                                offer.quantity, offer.cost);
                      if (hold.cargo.value_or(0) < 1) {
                        page += env._(kTrade, "\nInsufficient cargo space for purchase");
                      } else if (offer.cost > std::floor(source.getReputationPoints().value_or(0))) {
                        page += env._("needRep-comms", "\nInsufficient reputation for purchase");
                      } else if (offer.quantity < 1) {
                        page += env._(kTrade, "\nInsufficient station inventory");
                      } else if (source.takeReputationPoints(offer.cost)) {
                        hold.cargo = hold.cargo.value_or(0) - 1;
                        --offer.quantity;
                        change(hold, good, 1);
                        page += env._(kTrade, "\npurchased");
                      } else {
                        page += env._("needRep-comms", "\nInsufficient reputation for purchase");
                      }
                      env.setCommsMessage(page);
                      back(def);
                    });
}

void sellReply(Environment& env, const GoodsTradeDef& def, const std::string& good, double price) {
  env.addCommsReply(format(env._(kTrade, "Sell one %s for %i reputation"), labelOf(def, good), price),
                    [&env, def, good, price](Entity source, Entity target) {
                      if (!mayTrade(env, source, target, def)) return;
                      TradeHold hold = def.hold(source);
                      if (heldCount(hold, good) < 1) return;
                      change(hold, good, -1);
                      hold.cargo = hold.cargo.value_or(0) + 1;
                      source.addReputationPoints(price);
                      env.setCommsMessage(format(env._(kTrade, "Type: %s,  Reputation price: %i"), labelOf(def, good),
                                                 price) +
                                          env._(kTrade, "\nOne sold"));
                      back(def);
                    });
}

void swapReply(Environment& env, const GoodsTradeDef& def, const TradeGood& given, const std::string& good) {
  env.addCommsReply(format(env._(kTrade, given.label), labelOf(def, good)),
                    [&env, def, good, offered = given.good](Entity source, Entity target) {
                      if (!mayTrade(env, source, target, def)) return;
                      GoodStock& stock = target.getOrCreate<CommsData>()->goods[good];
                      TradeHold hold = def.hold(source);
                      std::string page =
                          format(env._(kTrade, "Type: %s,  Quantity: %i"), labelOf(def, good), stock.quantity);
                      if (stock.quantity < 1) {
                        page += env._(kTrade, "\nInsufficient station inventory");
                      } else if (heldCount(hold, offered) > 0) {
                        --stock.quantity;
                        change(hold, good, 1);
                        change(hold, offered, -1);
                        page += env._(kTrade, "\nTraded");
                      }
                      env.setCommsMessage(page);
                      back(def);
                    });
}

}  // namespace

void goodsTradePage(Environment& env, Entity ship, Entity station, const GoodsTradeDef& def) {
  if (!ship.isValid() || !station.isValid()) return;
  const CommsData& record = *station.getOrCreate<CommsData>();
  const TradeHold hold = def.hold(ship);
  std::string text = format(env._(kTrade, "Station %s:\nGoods or components available for sale: quantity, cost in reputation\n"),
                            station.getCallSign());
  for (const auto& [good, stock] : record.goods) {
    text += format(env._(kTrade, "     %s: %i, %i\n"), labelOf(def, good), stock.quantity, stock.cost);
  }
  if (record.buy) {
    text += env._(kTrade, "Goods or components station will buy: price in reputation\n");
    for (const auto& [good, price] : *record.buy) text += format(env._(kTrade, "     %s: %i\n"), labelOf(def, good), price);
  }
  text += format(env._(kTrade, "Current cargo aboard %s:\n"), ship.getCallSign());
  for (const auto& [good, count] : hold.goods) text += format(env._(kTrade, "     %s: %i\n"), labelOf(def, good), count);
  if (hold.goods.empty()) text += env._(kTrade, "     Empty\n");
  text += format(env._(kTrade, "Available Space: %i, Available Reputation: %i\n"), hold.cargo.value_or(0),
                 std::floor(ship.getReputationPoints().value_or(0)));
  env.setCommsMessage(text);
  for (const auto& [good, stock] : record.goods) buyReply(env, def, good, stock);
  if (record.buy) {
    for (const auto& [good, price] : *record.buy) {
      if (heldCount(hold, good) > 0) sellReply(env, def, good, price);
    }
  }
  const TradeGoods takes = record.trade.value_or(TradeGoods{});
  for (const TradeGood& given : kTradeGoods) {
    if (!(takes.*given.flag) || heldCount(hold, given.good) < 1) continue;
    for (const auto& [good, stock] : record.goods) swapReply(env, def, given, good);
  }
  back(def);
}

void jettisonPage(Environment& env, Entity ship, const GoodsTradeDef& def) {
  if (!ship.isValid()) return;
  const TradeHold hold = def.hold(ship);
  env.setCommsMessage(format(env._(kTrade, "Available space: %i\nWhat would you like to jettison?"), hold.cargo.value_or(0)));
  for (const auto& [good, count] : hold.goods) {
    if (count < 1) continue;
    env.addCommsReply(labelOf(def, good), [&env, def, good = good](Entity source, Entity) {
      if (!source.isValid()) return;
      TradeHold from = def.hold(source);
      if (heldCount(from, good) < 1) return;
      change(from, good, -1);
      from.cargo = from.cargo.value_or(0) + 1;
      env.setCommsMessage(format(env._(kTrade, "One %s jettisoned"), labelOf(def, good)));
      back(def);
    });
  }
  back(def);
}

void explainGoodsPage(Environment& env, const std::function<void()>& back_reply) {
  env.setCommsMessage(env._("explainGoods-comms",
                            "Different types of cargo or goods may be obtained from stations, freighters or other "
                            "sources. They go by one word descriptions such as dilithium, optic, warp, etc. Certain "
                            "mission goals may require a particular type or types of cargo. Each player ship differs "
                            "in cargo carrying capacity. Goods may be obtained by spending reputation points or by "
                            "trading other types of cargo (typically food, medicine or luxury)"));
  if (back_reply) back_reply();
}

}  // namespace tarnholm
