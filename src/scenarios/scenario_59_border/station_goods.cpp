// Goods at a docked station: each unit aboard takes a free cargo slot, buying one takes a slot,
// selling or jettisoning one gives it back, and a trade of food, medicine or luxury swaps one unit
// for another.
#include <array>
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

struct Barter {
  std::string_view good;
  bool TradeGoods::*taken;
};
constexpr std::array<Barter, 3> kBarters{
    {{"food", &TradeGoods::food}, {"medicine", &TradeGoods::medicine}, {"luxury", &TradeGoods::luxury}}};

int unitsOf(const PlayerFields& fields, std::string_view good) {
  const auto found = fields.goods.find(good);
  return found == fields.goods.end() ? 0 : found->second;
}

}  // namespace

void BorderWar::goodsTrade(Entity ship, Entity station) {
  CommsData& record = *station.getOrCreate<CommsData>();
  const PlayerFields& fields = fieldsOf(ship);
  std::string text = _("trade-comms", "For sale, units and reputation a unit:");
  for (const auto& [good, stock] : record.goods) text += format("\n    %s: %i, %i", good, stock.quantity, stock.cost);
  if (record.buy && !record.buy->empty()) {
    text += _("trade-comms", "\nWe buy, reputation a unit:");
    for (const auto& [good, price] : *record.buy) text += format("\n    %s: %i", good, price);
  }
  text += format(_("trade-comms", "\nFree cargo slots: %i"), fields.cargo);
  setCommsMessage(text);

  for (const auto& [good, stock] : record.goods) {
    if (stock.quantity <= 0) continue;
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), good, stock.cost),
                  [this, good = good](Entity s, Entity t) {
                    CommsData& seller = *t.getOrCreate<CommsData>();
                    GoodStock& offer = seller.goods[good];
                    PlayerFields& buyer = fieldsOf(s);
                    if (!s.isDocked(t) || offer.quantity <= 0) {
                      setCommsMessage(_("trade-comms", "That is no longer on offer"));
                    } else if (buyer.cargo <= 0) {
                      setCommsMessage(_("trade-comms", "Insufficient cargo space"));
                    } else if (!s.takeReputationPoints(offer.cost)) {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                    } else {
                      --offer.quantity;
                      --buyer.cargo;
                      ++buyer.goods[good];
                      setCommsMessage(format(_("trade-comms", "One %s bought"), good));
                    }
                    addBackToStation();
                  });
  }
  if (record.buy) {
    for (const auto& [good, price] : *record.buy) {
      if (unitsOf(fields, good) <= 0) continue;
      addCommsReply(format(_("trade-comms", "Sell one %s for %i reputation"), good, price),
                    [this, good = good, price = price](Entity s, Entity) {
                      PlayerFields& seller = fieldsOf(s);
                      if (unitsOf(seller, good) > 0) {
                        --seller.goods[good];
                        ++seller.cargo;
                        s.addReputationPoints(price);
                        setCommsMessage(format(_("trade-comms", "One %s sold"), good));
                      }
                      addBackToStation();
                    });
    }
  }
  for (const Barter& barter : kBarters) {
    if (!record.trade || !(*record.trade.*barter.taken) || unitsOf(fields, barter.good) <= 0) continue;
    for (const auto& [good, stock] : record.goods) {
      if (stock.quantity <= 0 || good == barter.good) continue;
      addCommsReply(format(_("trade-comms", "Trade %s for %s"), barter.good, good),
                    [this, given = barter.good, good = good](Entity s, Entity t) {
                      PlayerFields& trader = fieldsOf(s);
                      GoodStock& offer = t.getOrCreate<CommsData>()->goods[good];
                      if (unitsOf(trader, given) > 0 && offer.quantity > 0) {
                        --trader.goods[std::string(given)];
                        ++trader.goods[good];
                        --offer.quantity;
                        setCommsMessage(format(_("trade-comms", "Traded one %s for one %s"), given, good));
                      }
                      addBackToStation();
                    });
    }
  }
  addBackToStation();
}

void BorderWar::jettisonCargo(Entity ship) {
  setCommsMessage(_("trade-comms", "What should we jettison?"));
  for (const auto& [good, units] : fieldsOf(ship).goods) {
    if (units <= 0) continue;
    addCommsReply(format(_("trade-comms", "One %s"), good), [this, good = good](Entity s, Entity) {
      PlayerFields& fields = fieldsOf(s);
      if (unitsOf(fields, good) > 0) {
        --fields.goods[good];
        ++fields.cargo;
      }
      jettisonCargo(s);
    });
  }
  addBackToStation();
}

}  // namespace tarnholm
