// Trade with freighters: their stock list, goods bought at a price that follows their
// friendliness, luxury traded for goods, and cargo jettisoned.
#include <array>
#include <cmath>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::recordOf;

constexpr double kNear = 5000;

// Price factors by friendliness band (above 66, above 33, the rest) for a goods or equipment
// freighter and for any other; 0 sells nothing.
using PriceBands = std::array<std::array<double, 2>, 3>;
constexpr PriceBands kFriendlyFactors{{{1, 1}, {1, 2}, {2, 0}}};
constexpr PriceBands kNeutralFactors{{{1, 2}, {2, 3}, {3, 0}}};

std::size_t bandOf(double friendlyness) {
  if (friendlyness > 66) return 0;
  if (friendlyness > 33) return 1;
  return 2;
}

}  // namespace

std::string RizuriRorurido::stockList(Entity target, std::string_view ending) const {
  std::string text = _("trade-comms", "We've got ");
  int total = 0;
  bool first = true;
  for (const auto& [good, stock] : recordOf(target).goods) {
    total += stock.quantity;
    if (stock.quantity <= 0) continue;
    text = format(first ? "%s%s" : "%s, %s", text, goodName(good));
    first = false;
  }
  if (total == 0) text = format(_("trade-comms", ending), text);
  return text;
}

void RizuriRorurido::freighterReplies(Entity ship, Entity target, bool friendly) {
  if (friendly && distance(ship, target) >= kNear) {
    addCommsReply(_("trade-comms", "Do you have cargo you might sell?"), [this](Entity, Entity t) {
      setCommsMessage(stockList(t, "%s nothing"));
      addBackReply(&RizuriRorurido::commsShip);
    });
    return;
  }
  if (!fieldsOf(ship).goods.empty()) {
    addCommsReply(_("trade-comms", "Jettison cargo"),
                  [this](Entity s, Entity) { jettisonCargo(s, &RizuriRorurido::commsShip); });
  }
  const double friendlyness = recordOf(target).friendlyness.value_or(0);
  const std::size_t band = bandOf(friendlyness);
  const bool goods_freighter = isGoodsFreighter(target);
  if (friendly && band == 0 && goods_freighter) luxuryTrades(ship, target);
  const double factor = (friendly ? kFriendlyFactors : kNeutralFactors)[band][goods_freighter ? 0 : 1];
  if (factor > 0 && fieldsOf(ship).cargo > 0) purchaseReplies(ship, target, factor);
}

void RizuriRorurido::luxuryTrades(Entity ship, Entity target) {
  const auto& held = fieldsOf(ship).goods;
  const auto luxury = held.find("luxury");
  if (luxury == held.end() || luxury->second <= 0) return;
  for (const auto& [good, stock] : recordOf(target).goods) {
    if (good == "luxury" || stock.quantity <= 0) continue;
    addCommsReply(format(_("trade-comms", "Trade luxury for %s"), goodName(good)), [this, good = good](Entity s, Entity t) {
      if (CommsData* record = t.get<CommsData>(); record && record->goods.contains(good)) {
        --record->goods.find(good)->second.quantity;
      }
      devour::PlayerFields& fields = fieldsOf(s);
      ++fields.goods[good];
      --fields.goods["luxury"];
      setCommsMessage(format(_("trade-comms", "Traded luxury for %s"), goodName(good)));
      addBackReply(&RizuriRorurido::commsShip);
    });
  }
}

void RizuriRorurido::purchaseReplies(Entity, Entity target, double factor) {
  for (const auto& [good, stock] : recordOf(target).goods) {
    if (stock.quantity <= 0) continue;
    const double price = stock.cost * factor;
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), goodName(good), price),
                  [this, good = good, price](Entity s, Entity t) {
                    if (!s.takeReputationPoints(price)) {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
                      addBackReply(&RizuriRorurido::commsShip);
                      return;
                    }
                    if (CommsData* record = t.get<CommsData>(); record && record->goods.contains(good)) {
                      --record->goods.find(good)->second.quantity;
                    }
                    devour::PlayerFields& fields = fieldsOf(s);
                    ++fields.goods[good];
                    --fields.cargo;
                    setCommsMessage(format(_("trade-comms", "Purchased %s from %s"), goodName(good), t.getCallSign()));
                    addBackReply(&RizuriRorurido::commsShip);
                  });
  }
}

}  // namespace tarnholm
