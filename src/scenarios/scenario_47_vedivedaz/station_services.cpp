// The docked ship services: the jump drive overcharge, repairs of lost capabilities, a repair
// crew member, and the buying, selling, trading and jettisoning of goods.
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/capability_repairs.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kTrade = "trade-comms";
constexpr std::string_view kServices = "dockingServices-comms";
constexpr double kOverchargePrice = 10;
constexpr double kRepairPrice = 5;
// A charge above this many U counts as past the safety limit.
constexpr double kKessickLimit = 300;

}  // namespace

void ZavareDuzaverod::addDockedServices(Entity ship, Entity station) {
  const CommsData& terms = *station.get<CommsData>();
  const double step = fieldsOf(ship).max_jump_range.value_or(50000);
  if (terms.jump_overcharge.value_or(false) && ship.hasJumpDrive() && ship.getJumpDriveCharge() >= step) {
    addCommsReply(_(kServices, "Overcharge Jump Drive (10 Rep)"), [this, step](Entity s, Entity) {
      if (s.getJumpDriveCharge() / 1000 > kKessickLimit) {
        setCommsMessage(_(kServices, "Overcharging your jump drive further would exceed the safety protocol "
                                     "established by commisioner Kessick."));
        addCommsReply(_(kServices, "Overcharge Jump Drive anyway (10 Rep)"), [this, step](Entity p, Entity) {
          overchargeJump(p, step, true);
        });
        addCommsReply(_(kServices, "What happens if we overcharge past the Kessick limit?"), [this](Entity, Entity) {
          setCommsMessage(_(kServices, "Unknown. A teenager on his staff wrote a cautionary document that Kessick "
                                       "took to heart. From that information, Kessick established the safety "
                                       "protocol."));
          backToStation();
        });
        backToStation();
        return;
      }
      overchargeJump(s, step, false);
    });
  }
  const auto lacking = [&](const CapabilityRepair& r) { return needsRepair(r, terms, ship); };
  if (std::ranges::any_of(capabilityRepairs(), lacking)) {
    addCommsReply(_(kServices, "Repair ship system"), [this](Entity s, Entity t) {
      setCommsMessage(_(kServices, "What system would you like repaired?"));
      const CommsData& offers = *t.get<CommsData>();
      for (const CapabilityRepair& repair : capabilityRepairs()) {
        if (!needsRepair(repair, offers, s)) continue;
        addCommsReply(_(kServices, repair.reply), [this, &repair](Entity p, Entity) {
          if (p.takeReputationPoints(kRepairPrice)) {
            (p.*repair.set)(true);
            setCommsMessage(_(kServices, repair.done));
          } else {
            setCommsMessage(_(kServices, "Insufficient reputation"));
          }
          backToStation();
        });
      }
      backToStation();
    });
  }
}

void ZavareDuzaverod::overchargeJump(Entity ship, double step, bool past_limit) {
  if (ship.takeReputationPoints(kOverchargePrice)) {
    ship.setJumpDriveCharge(ship.getJumpDriveCharge() + step);
    setCommsMessage(format(_(kServices, "Your jump drive has been overcharged to %ik"),
                           static_cast<int>(std::floor(ship.getJumpDriveCharge() / 1000))));
    if (past_limit) ship.setSystemHealth("jumpdrive", -1);
  } else {
    setCommsMessage(_(kServices, "Insufficient reputation"));
  }
  backToStation();
}

void ZavareDuzaverod::addRepairCrewOffer(Entity ship, Entity station) {
  const int offer = scriptIrandom(1, 5);
  if (offer > 3 - difficulty()) return;
  const bool friendly = ship.isFriendly(station);
  const bool short_handed = ship.getRepairCrewCount() < fieldsOf(ship).maxRepairCrew;
  const int low = friendly ? (short_handed ? 30 : 45) : (short_handed ? 45 : 60);
  const int high = friendly ? (short_handed ? 60 : 90) : (short_handed ? 90 : 120);
  const int price = scriptIrandom(low, high);
  addCommsReply(format(_(kServices, "Recruit repair crew member for %i reputation"), price), [this, price](Entity s, Entity) {
    if (s.takeReputationPoints(price)) {
      s.setRepairCrewCount(s.getRepairCrewCount() + 1);
      setCommsMessage(_(kServices, "Repair crew member hired"));
    } else {
      setCommsMessage(_(kServices, "Insufficient reputation"));
    }
    backToStation();
  });
}

// ---- goods --------------------------------------------------------------------------------------

void ZavareDuzaverod::tradePage(Entity ship, Entity station) {
  const CommsData& terms = *station.get<CommsData>();
  PlayerFields& fields = fieldsOf(ship);
  std::string text = format(_(kTrade, "Station %s:\nGoods or components available for sale: quantity, cost in reputation\n"),
                            station.getCallSign());
  for (const auto& [good, stock] : terms.goods) {
    text += format("     %s: %i, %i\n", goodDesc(good), stock.quantity, static_cast<int>(stock.cost));
  }
  if (terms.buy) {
    text += _(kTrade, "Goods or components station will buy: price in reputation\n");
    for (const auto& [good, price] : *terms.buy) text += format("     %s: %i\n", goodDesc(good), static_cast<int>(price));
  }
  text += format(_(kTrade, "Current cargo aboard %s:\n"), ship.getCallSign());
  for (const auto& [good, count] : fields.goods) text += format("     %s: %i\n", goodDesc(good), count);
  if (fields.goods.empty()) text += _(kTrade, "     Empty\n");
  text += format(_(kTrade, "Available Space: %i, Available Reputation: %i\n"), fields.cargo,
                 static_cast<int>(std::floor(ship.getReputationPoints().value_or(0))));
  setCommsMessage(text);
  const auto holds = [&fields](std::string_view good) {
    const auto it = fields.goods.find(good);
    return it != fields.goods.end() && it->second > 0;
  };
  for (const auto& [good, stock] : terms.goods) {
    addCommsReply(format(_(kTrade, "Buy one %s for %i reputation"), goodDesc(good), static_cast<int>(stock.cost)),
                  [this, good = good](Entity s, Entity t) { buyGood(s, t, good); });
  }
  const TradeGoods trade = terms.trade.value_or(TradeGoods{});
  for (const auto& [given, takes] : {std::pair{"food", trade.food}, {"medicine", trade.medicine}, {"luxury", trade.luxury}}) {
    if (!takes || !holds(given)) continue;
    for (const auto& [good, stock] : terms.goods) {
      addCommsReply(format(_(kTrade, std::string("Trade ") + given + " for %s"), goodDesc(good)),
                    [this, given = std::string(given), good = good](Entity s, Entity t) { tradeGood(s, t, given, good); });
    }
  }
  if (terms.buy) {
    for (const auto& [good, price] : *terms.buy) {
      if (!holds(good)) continue;
      addCommsReply(format(_(kTrade, "Sell one %s for %i reputation"), goodDesc(good), static_cast<int>(price)),
                    [this, good = good, price = price](Entity s, Entity) { sellGood(s, good, price); });
    }
  }
  if (std::ranges::any_of(fields.goods, [](const auto& good) { return good.second > 0; })) {
    addCommsReply(_(kTrade, "Jettison cargo"), [this](Entity s, Entity) { jettisonPage(s); });
  }
  backToStation();
}

void ZavareDuzaverod::buyGood(Entity ship, Entity station, const std::string& good) {
  GoodStock& stock = station.get<CommsData>()->goods[good];
  PlayerFields& fields = fieldsOf(ship);
  std::string text = format(_(kTrade, "Type: %s, Quantity: %i, Rep: %i"), goodDesc(good), stock.quantity,
                            static_cast<int>(stock.cost));
  if (fields.cargo < 1) {
    text += _(kTrade, "\nInsufficient cargo space for purchase");
  } else if (stock.cost > std::floor(ship.getReputationPoints().value_or(0))) {
    text += _(kTrade, "\nInsufficient reputation for purchase");
  } else if (stock.quantity < 1) {
    text += _(kTrade, "\nInsufficient station inventory");
  } else if (ship.takeReputationPoints(stock.cost)) {
    --fields.cargo;
    --stock.quantity;
    ++fields.goods[good];
    text += _(kTrade, "\npurchased");
  } else {
    text += _(kTrade, "\nInsufficient reputation for purchase");
  }
  setCommsMessage(text);
  backToStation();
}

void ZavareDuzaverod::tradeGood(Entity ship, Entity station, const std::string& given, const std::string& good) {
  GoodStock& stock = station.get<CommsData>()->goods[good];
  PlayerFields& fields = fieldsOf(ship);
  std::string text = format(_(kTrade, "Type: %s,  Quantity: %i"), goodDesc(good), stock.quantity);
  if (stock.quantity < 1) {
    text += _(kTrade, "\nInsufficient station inventory");
  } else {
    --stock.quantity;
    ++fields.goods[good];
    --fields.goods[given];
    text += _(kTrade, "\nTraded");
  }
  setCommsMessage(text);
  backToStation();
}

void ZavareDuzaverod::sellGood(Entity ship, const std::string& good, double price) {
  PlayerFields& fields = fieldsOf(ship);
  --fields.goods[good];
  ship.addReputationPoints(price);
  ++fields.cargo;
  setCommsMessage(format(_(kTrade, "Type: %s,  Reputation price: %i"), goodDesc(good), static_cast<int>(price)) +
                  _(kTrade, "\nOne sold"));
  backToStation();
}

void ZavareDuzaverod::jettisonPage(Entity ship) {
  PlayerFields& fields = fieldsOf(ship);
  setCommsMessage(format(_(kTrade, "Available space: %i\nWhat would you like to jettison?"), fields.cargo));
  for (const auto& [good, count] : fields.goods) {
    if (count <= 0) continue;
    addCommsReply(goodDesc(good), [this, good = good](Entity s, Entity) {
      PlayerFields& held = fieldsOf(s);
      --held.goods[good];
      ++held.cargo;
      setCommsMessage(format(_(kTrade, "One %s jettisoned"), goodDesc(good)));
      backToStation();
    });
  }
  backToStation();
}

}  // namespace tarnholm
