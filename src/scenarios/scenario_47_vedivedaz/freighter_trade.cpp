// What freighters sell to the crew over comms: goods for reputation at a price set by the
// freighter's friendliness and kind, a friendly goods freighter's swaps for luxury, and the list
// of what is aboard.
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kTrade = "trade-comms";
constexpr double kTradeReach = 5000;
constexpr std::string_view kLuxury = "luxury";

CommsData::Map<GoodStock>& stockOf(Entity freighter) { return freighter.getOrCreate<CommsData>()->goods; }

double friendlinessOf(Entity ship) { return ship.getOrCreate<CommsData>()->friendlyness.value_or(0); }

}  // namespace

void ZavareDuzaverod::addFriendlyTrade(Entity p, Entity freighter) {
  if (distance(p, freighter) >= kTradeReach) {
    addCommsReply(_(kTrade, "Do you have cargo you might sell?"), [this](Entity, Entity target) {
      cargoListPage(target);
      backToShip();
    });
    return;
  }
  const double friendliness = friendlinessOf(freighter);
  const bool goods_freighter = isGoodsFreighter(freighter);
  if (friendliness > 66) {
    if (goods_freighter) addLuxuryTrades(p, freighter);
    addBuyReplies(p, freighter, 1);
  } else if (friendliness > 33) {
    addBuyReplies(p, freighter, goods_freighter ? 1 : 2);
  } else if (goods_freighter) {
    addBuyReplies(p, freighter, 2);
  }
}

void ZavareDuzaverod::addNeutralTrade(Entity p, Entity freighter) {
  setCommsMessage(_(kTrade, "Yes?"));
  addCommsReply(_(kTrade, "Do you have cargo you might sell?"), [this](Entity, Entity target) { cargoListPage(target); });
  if (distance(p, freighter) >= kTradeReach) return;
  const double friendliness = friendlinessOf(freighter);
  const bool goods_freighter = isGoodsFreighter(freighter);
  if (friendliness > 66) {
    addBuyReplies(p, freighter, goods_freighter ? 1 : 2);
  } else if (friendliness > 33) {
    addBuyReplies(p, freighter, goods_freighter ? 2 : 3);
  } else if (goods_freighter) {
    addBuyReplies(p, freighter, 3);
  }
}

void ZavareDuzaverod::addBuyReplies(Entity p, Entity freighter, double factor) {
  if (fieldsOf(p).cargo < 1) return;
  for (const auto& [good, stock] : stockOf(freighter)) {
    if (stock.quantity <= 0) continue;
    const double price = stock.cost * factor;
    addCommsReply(format(_(kTrade, "Buy one %s for %i reputation"), goodDesc(good), static_cast<int>(std::floor(price))),
                  [this, good = good, price](Entity source, Entity target) { buyFromFreighter(source, target, good, price); });
  }
}

void ZavareDuzaverod::buyFromFreighter(Entity p, Entity freighter, const std::string& good, double price) {
  PlayerFields& fields = fieldsOf(p);
  GoodStock& stock = stockOf(freighter)[good];
  // A reply left over from a page built before the hold or the stock ran out.
  if (fields.cargo < 1 || stock.quantity < 1) {
    commsShip(p, freighter);
    return;
  }
  if (p.takeReputationPoints(price)) {
    --stock.quantity;
    ++fields.goods[good];
    --fields.cargo;
    setCommsMessage(format(_(kTrade, "Purchased %s from %s"), goodDesc(good), freighter.getCallSign()));
  } else {
    setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
  }
  backToShip();
}

void ZavareDuzaverod::addLuxuryTrades(Entity p, Entity freighter) {
  const auto held = fieldsOf(p).goods.find(kLuxury);
  if (held == fieldsOf(p).goods.end() || held->second < 1) return;
  for (const auto& [good, stock] : stockOf(freighter)) {
    if (good == kLuxury || stock.quantity <= 0) continue;
    addCommsReply(format(_(kTrade, "Trade luxury for %s"), goodDesc(good)), [this, good = good](Entity source, Entity target) {
      PlayerFields& fields = fieldsOf(source);
      GoodStock& offer = stockOf(target)[good];
      int& luxury = fields.goods[std::string(kLuxury)];
      if (offer.quantity < 1 || luxury < 1) {
        commsShip(source, target);
        return;
      }
      --offer.quantity;
      --luxury;
      ++fields.goods[good];
      setCommsMessage(format(_(kTrade, "Traded your luxury for %s from %s"), goodDesc(good), target.getCallSign()));
      backToShip();
    });
  }
}

void ZavareDuzaverod::cargoListPage(Entity freighter) {
  std::string text = _(kTrade, "We've got ");
  bool first = true;
  for (const auto& [good, stock] : stockOf(freighter)) {
    if (stock.quantity <= 0) continue;
    text = format(first ? "%s%s" : "%s, %s", text, goodDesc(good));
    first = false;
  }
  if (first) text = format(_(kTrade, "%snothing"), text);
  setCommsMessage(text);
}

}  // namespace tarnholm
