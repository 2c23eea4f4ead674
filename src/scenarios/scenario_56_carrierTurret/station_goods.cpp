// Goods at a docked station: the trade page with its purchases and swaps, and jettisoning cargo.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

/// Takes one unit of the good off the ship; false, and nothing taken, when none is aboard (a reply
/// of a page shown before it ran out).
bool takeOne(carrier::PlayerFields& fields, std::string_view good) {
  const auto it = fields.goods.find(good);
  if (it == fields.goods.end() || it->second < 1) return false;
  --it->second;
  return true;
}

int held(const carrier::PlayerFields& fields, std::string_view good) {
  const auto it = fields.goods.find(good);
  return it == fields.goods.end() ? 0 : it->second;
}

// What a station takes in exchange for its goods, in the order the trade page offers the swaps.
constexpr std::pair<std::string_view, bool TradeGoods::*> kSwaps[] = {
    {"food", &TradeGoods::food}, {"luxury", &TradeGoods::luxury}, {"medicine", &TradeGoods::medicine}};

}  // namespace

void CarrierFighters::tradePage(Entity comms_source, Entity comms_target) {
  const CommsData& record = recordOf(comms_target);
  const PlayerFields& fields = fieldsOf(comms_source);
  std::string text = format(_("forSaleTrade-comms", "Station %s:\nGoods or components available: quantity, cost in reputation"),
                            comms_target.getCallSign());
  for (const auto& [good, stock] : record.goods) {
    text = format(_("forSaleTrade-comms", "%s\n     %s: %i, %i"), text, goodDesc(good), stock.quantity, stock.cost);
  }
  text = format(_("onBoardTrade-comms", "%s\nCurrent Cargo:"), text);
  bool carried = false;
  for (const auto& [good, count] : fields.goods) {
    if (count <= 0) continue;
    carried = true;
    text = format(_("onBoardTrade-comms", "%s\n     %s: %s"), text, goodDesc(good), count);
  }
  if (!carried) text = format(_("onBoardTrade-comms", "%s\n     Empty"), text);
  text = format(_("trade-comms", "%s\nAvailable Space: %i, Available Reputation: %i\n"), text, fields.cargo.value_or(0),
                std::floor(comms_source.getReputationPoints().value_or(0)));
  setCommsMessage(text);
  for (const auto& [good_name, stock] : record.goods) {
    if (stock.quantity <= 0) continue;
    const std::string good = good_name;
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), goodDesc(good), stock.cost),
                  [this, good](Entity source, Entity target) { buyGood(source, target, good); });
  }
  const TradeGoods trade = record.trade.value_or(TradeGoods{});
  for (const auto& swap : kSwaps) {
    const std::string_view offer = swap.first;
    if (!(trade.*swap.second) || held(fields, offer) <= 0) continue;
    for (const auto& [good_name, stock] : record.goods) {
      if (stock.quantity <= 0) continue;
      const std::string good = good_name;
      addCommsReply(format(_("trade-comms", "Trade " + std::string(offer) + " for %s"), goodDesc(good)),
                    [this, offer, good](Entity source, Entity target) { tradeGood(source, target, offer, good); });
    }
  }
  backToStation();
}

void CarrierFighters::buyGood(Entity comms_source, Entity comms_target, const std::string& good) {
  GoodStock& stock = recordOf(comms_target).goods[good];
  PlayerFields& buyer = fieldsOf(comms_source);
  std::string page = format(_("trade-comms", "Type: %s, Quantity: %i, Reputation: %i"), goodDesc(good), stock.quantity,
                            stock.cost);
  if (buyer.cargo.value_or(0) < 1) {
    page = format(_("trade-comms", "%s\nInsufficient cargo space for purchase"), page);
  } else if (stock.cost > std::floor(comms_source.getReputationPoints().value_or(0))) {
    page = format(_("needRep-comms", "%s\nInsufficient reputation for purchase"), page);
  } else if (stock.quantity < 1) {
    page = format(_("trade-comms", "%s\nInsufficient station inventory"), page);
  } else if (comms_source.takeReputationPoints(stock.cost)) {
    buyer.cargo = buyer.cargo.value_or(0) - 1;
    --stock.quantity;
    ++buyer.goods[good];
    page = format(_("trade-comms", "%s\nOne %s purchased"), page, goodDesc(good));
  } else {
    page = format(_("needRep-comms", "%s\nInsufficient reputation for purchase"), page);
  }
  setCommsMessage(page);
  backToStation();
}

void CarrierFighters::tradeGood(Entity comms_source, Entity comms_target, std::string_view offer,
                                const std::string& good) {
  PlayerFields& trader = fieldsOf(comms_source);
  if (!takeOne(trader, offer)) {
    commsStation(comms_source, comms_target);
    return;
  }
  ++trader.goods[good];
  const GoodStock& stock = recordOf(comms_target).goods[good];
  setCommsMessage(format(_("trade-comms", "%s\nTraded one %s for one %s"),
                         format(_("trade-comms", "Type: %s, Quantity: %i"), goodDesc(good), stock.quantity),
                         goodDesc(offer), goodDesc(good)));
  backToStation();
}

void CarrierFighters::jettisonPage(Entity comms_source, bool with_back) {
  const PlayerFields& fields = fieldsOf(comms_source);
  setCommsMessage(format(_("trade-comms", "Available space: %i\nWhat would you like to jettison?"),
                         fields.cargo.value_or(0)));
  for (const auto& [good_name, count] : fields.goods) {
    if (count <= 0) continue;
    const std::string good = good_name;
    addCommsReply(goodDesc(good), [this, good](Entity source, Entity target) {
      PlayerFields& ship = fieldsOf(source);
      if (!takeOne(ship, good)) {
        commsStation(source, target);
        return;
      }
      ship.cargo = ship.cargo.value_or(0) + 1;
      setCommsMessage(format(_("trade-comms", "One %s jettisoned"), goodDesc(good)));
      backToStation();
    });
  }
  if (with_back) backToStation();
}

}  // namespace tarnholm
