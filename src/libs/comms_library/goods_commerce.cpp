// Goods commerce at a docked ship's station: buying, selling, bartering, jettisoning and donating
// trade goods, one unit per choice, and the ship's cargo slots that each unit takes.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/library_texts.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"

namespace tarnholm {

namespace {

constexpr std::string_view kTrade = "trade-comms";
constexpr int kDefaultCargo = 3;

// The station's call sign.
constexpr Phrasing kNoCommerce[] = {
    {"No commercial options available"},
    {"Commerce options not available"},
    {"No commercial options available at %s"},
    {"%s has no available commercial options"},
};

// The station's call sign.
constexpr Phrasing kBuyEntry[] = {
    {"Buy goods"}, {"Purchase goods"}, {"Buy goods from %s"}, {"Purchase goods from %s"}};
constexpr Phrasing kSellEntry[] = {
    {"Sell goods"}, {"Sell goods for reputation"}, {"Sell goods to %s"}, {"Sell goods to %s for reputation"}};
constexpr Phrasing kTradeEntry[] = {{"Trade goods"}, {"Exchange goods"}, {"Barter goods"}, {"Trade goods with %s"}};
constexpr Phrasing kDonateEntry[] = {
    {"Give goods to station"}, {"Donate goods to station"}, {"Give goods to %s"}, {"Donate goods to %s"}};

// The summary so far.
constexpr Phrasing kCommerceQuestion[] = {
    {"%s\nWhich of these actions related to goods do you wish to take?"},
    {"%s\nWhich of these goods related actions do you want to take?"},
    {"%s\nSelect a goods related action"},
    {"%s\nIn terms of goods, what would you like to do?"},
};

constexpr Phrasing kBuyQuestion[] = {
    {"Which one of these goods would you like to buy?"},
    {"Which one would you like to buy?"},
    {"You can choose to buy one of these."},
    {"What do you want to buy?"},
};

// The station's call sign.
constexpr Phrasing kStockShortage[] = {
    {"Insufficient station inventory"},
    {"Not enough inventory on the station"},
    {"%s does not have enough inventory"},
    {"Not enough inventory on %s"},
};

// The station's call sign, then the ship's.
constexpr Phrasing kStayDockedToBuy[] = {
    {"You need to stay docked for that action."},
    {"You need to stay docked to buy."},
    {"You must stay docked long enough for a sale between %s and %s to be completed."},
    {"You undocked before %s could complete the sale you requested."},
};
// The ship's call sign, then the station's.
constexpr Phrasing kStayDockedToSell[] = {
    {"You need to stay docked for that action."},
    {"You need to stay docked to sell."},
    {"You must stay docked long enough for a sale between %s and %s to be completed."},
    {"You undocked before %s could complete the sale you requested.", {1}},
};

// The good.
constexpr Phrasing kTypeLine[] = {{"Type: %s"}, {"Type of good: %s"}, {"Good type: %s"}, {"Kind of good: %s"}};
// The price.
constexpr Phrasing kPriceLine[] = {
    {"Reputation price: %i"},
    {"Price in reputation points: %i"},
    {"Reputation sale price: %i"},
    {"Priced at %i reputation"},
};
// The quantity, then the station's call sign.
constexpr Phrasing kStockLine[] = {
    {"Quantity: %s"},
    {"How much inventory: %s"},
    {"%s's quantity: %s", {1, 0}},
    {"Quantity on hand: %s"},
};

// The ship's call sign.
constexpr Phrasing kNoCargoSpace[] = {
    {"Insufficient cargo space for purchase"},
    {"You don't have enough room in your cargo hold"},
    {"Insufficient room in %s's cargo hold"},
    {"%s does not have enough available cargo space"},
};

// The station's call sign.
constexpr Phrasing kBoughtOne[] = {{"One bought"}, {"You bought one"}, {"You purchased one from %s"}, {"%s sold one to you"}};
constexpr Phrasing kSoldOne[] = {{"One sold"}, {"You sold one"}, {"You sold one to %s"}, {"%s bought one from you"}};

constexpr Phrasing kSellQuestion[] = {
    {"Which one of these goods would you like to sell?"},
    {"Which one would you like to sell?"},
    {"You may choose from these to sell."},
    {"What do you want to sell?"},
};

// The station's call sign.
constexpr Phrasing kNoLongerBuying[] = {
    {"This station is no longer in the market to buy goods"},
    {"%s is no longer in the market to buy goods"},
    {"%s has left the goods buying market"},
    {"%s no longer wants to buy any goods"},
};

// The good, then the price.
constexpr Phrasing kSellGood[] = {
    {"Sell one %s for %i reputation"},
    {"Sell a %s for %i reputation"},
    {"Sell %s and get %i reputation"},
    {"For %s reputation, sell a %s", {1, 0}},
};

// The station's call sign, then the ship's.
constexpr Phrasing kNothingOfInterest[] = {
    {"You no longer have anything the station is interested in."},
    {"You have nothing %s is interested in."},
    {"%s is not interested in any goods you have."},
    {"[%s purchasing agent]\n'Sorry, %s. You have nothing that interests us.'\nYou hear the sound of a ledger book "
     "closing just before the mic cuts off."},
};

constexpr Phrasing kJettisonQuestion[] = {
    {"What should be jettisoned?"},
    {"You pick it and out the airlock it will go."},
    {"What do you want to chunk out the airlock?"},
    {"What shall we toss out the airlock?"},
};

constexpr Phrasing kNothingToJettison[] = {
    {"No more goods to toss"},
    {"You've got nothing left to jettison"},
    {"Your cargo hold is empty so there's nothing else to get rid of"},
    {"No more goods to jettison"},
};

constexpr Phrasing kDonateQuestion[] = {
    {"What should we give to the station?"},
    {"What should we give to the station out of the goodness of our heart?"},
    {"What should we donate to the station?"},
    {"What can we give the station that will help them the most?"},
};

// The good, then the station's call sign.
constexpr Phrasing kDonated[] = {
    {"One %s donated"},
    {"We gave one %s to %s"},
    {"We donated a %s"},
    {"We provided %s with one %s", {1, 0}},
};

constexpr Phrasing kNothingToDonate[] = {
    {"No more goods to donate"},
    {"There is nothing left in the cargo hold to donate"},
    {"You've got nothing more available to donate"},
    {"Your cargo hold is empty, so you cannot donate anything else"},
};

constexpr Phrasing kTradeQuestion[] = {
    {"Which of our goods would you like in exchange for one of yours?"},
};

// The ship's good, then the station's.
constexpr Phrasing kTraded[] = {
    {"Traded one %s for one %s"},
};

constexpr Phrasing kNothingToTrade[] = {
    {"We have nothing left to trade for the goods you carry."},
};

// The ship's good, then the station's.
constexpr Phrasing kTradeGood[] = {
    {"Trade one %s for one %s"},
};

struct TradeFlag {
  std::string_view good;
  bool TradeGoods::*flag;
};

constexpr TradeFlag kTradeFlags[] = {
    {"food", &TradeGoods::food}, {"medicine", &TradeGoods::medicine}, {"luxury", &TradeGoods::luxury}};

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

/// The goods the ship carries a unit of at least.
std::vector<std::string> goodsAboard(const PlayerShipFields& fields) {
  std::vector<std::string> goods;
  for (const auto& [good, count] : fields.goods) {
    if (count > 0) goods.push_back(good);
  }
  return goods;
}

/// The goods the station takes in exchange for its own, as its trade flags name them.
std::vector<std::string> goodsTakenInTrade(const CommsData& data) {
  std::vector<std::string> goods;
  if (!data.trade) return goods;
  for (const TradeFlag& flag : kTradeFlags) {
    if ((*data.trade).*flag.flag) goods.emplace_back(flag.good);
  }
  return goods;
}

}  // namespace

std::string CommsLibrary::goodName(std::string_view good) const {
  if (config_.good_desc) {
    if (const auto name = entryOf(*config_.good_desc, good)) return *name;
  }
  return std::string(good);
}

void CommsLibrary::goodsCommerce() {
  if (!config_.good_desc) initializeGoodDescription();
  const CommsData* data = stationData();
  PlayerShipFields* fields = shipFields();
  if (!data || !fields) return;
  const std::string station_name = station().getCallSign();

  std::vector<std::string> sale;
  for (const auto& [good, stock] : data->goods) {
    if (stock.quantity > 0) sale.push_back(goodName(good));
  }
  std::vector<std::string> buying;
  if (data->buy) {
    for (const auto& [good, price] : *data->buy) buying.push_back(goodName(good));
  }
  std::vector<std::string> taken;
  for (const std::string& good : goodsTakenInTrade(*data)) taken.push_back(goodName(good));
  std::vector<std::string> hold;
  for (const std::string& good : goodsAboard(*fields)) hold.push_back(goodName(good));
  const bool sells = !sale.empty();
  // A `buy` map makes a buyer, even an empty one.
  const bool buys = data->buy.has_value();
  const bool trades = sells && !taken.empty();
  const bool has_goods = !hold.empty();

  if (!sells && !buys && !has_goods) {
    env_.setCommsMessage(say(kTrade, kNoCommerce, {station_name}));
  } else {
    std::string summary;
    // The first part stands alone, each later one goes on a line of its own.
    const auto add = [&](std::string_view alone, std::string_view after, std::initializer_list<FormatArg> values) {
      if (summary.empty()) {
        summary = formatArgs(env_._(kTrade, alone), values);
      } else {
        std::vector<FormatArg> args{FormatArg(summary)};
        args.insert(args.end(), values);
        summary = formatArgs(env_._(kTrade, after), {args[0], args[1], args[2], args.size() > 3 ? args[3] : FormatArg("")});
      }
    };
    const bool ship_has_key = [&] {
      return buys &&
             std::ranges::any_of(fields->goods, [&](const auto& entry) { return data->buy->contains(entry.first); });
    }();
    if (sells) {
      add("%s sells %s.", "%s\n%s sells %s.", {station_name, joined(sale)});
      reply(say(kTrade, kBuyEntry, {station_name}), [this] { buyGoodsFromStation(); });
    }
    if (buys) {
      add("%s buys %s.", "%s\n%s buys %s.", {station_name, joined(buying)});
      if (has_goods && ship_has_key) {
        reply(say(kTrade, kSellEntry, {station_name}), [this] { sellGoodsToStation(); });
      }
    }
    if (trades) {
      add("%s trades %s for %s.", "%s\n%s trades %s for %s.", {station_name, joined(sale), joined(taken)});
      const bool ship_holds_trade_good = std::ranges::any_of(
          kTradeFlags, [&](const TradeFlag& flag) { return fields->goods.contains(flag.good); });
      if (has_goods && ship_holds_trade_good) {
        reply(say(kTrade, kTradeEntry, {station_name}), [this] { tradeGoodsWithStation(); });
      }
    }
    if (has_goods) {
      add("%s has %s aboard.", "%s\n%s has %s aboard.", {ship().getCallSign(), joined(hold)});
      reply(say(kTrade, comms_texts::kJettisonGoods), [this] { jettisonGoodsFromShip(); });
      reply(say(kTrade, kDonateEntry, {station_name}), [this] { giveGoodsToStation(); });
    }
    env_.setCommsMessage(say(kTrade, kCommerceQuestion, {summary}));
  }
  if (config_.scenarioGoodsCommerce) config_.scenarioGoodsCommerce();
  backReply();
}

void CommsLibrary::buyGoodsFromStation() {
  PlayerShipFields* fields = shipFields();
  const CommsData* data = stationData();
  if (!fields || !data) return;
  if (!fields->cargo) {
    fields->maxCargo = kDefaultCargo;
    fields->cargo = kDefaultCargo;
  }
  const std::string station_name = station().getCallSign();
  if (data->goods.empty()) {
    env_.setCommsMessage(say(kTrade, kStockShortage, {station_name}));
  } else {
    env_.setCommsMessage(say(kTrade, kBuyQuestion));
    for (const auto& [good, stock] : data->goods) {
      const std::string key = good;
      reply(say(kTrade, comms_texts::kBuyGood, {goodName(good), station_name, stock.cost}), [this, key] { buyGood(key); });
    }
  }
  backReply();
}

void CommsLibrary::buyGood(const std::string& good) {
  const std::string station_name = station().getCallSign();
  const std::string ship_name = ship().getCallSign();
  if (!ship().isDocked(station())) {
    env_.setCommsMessage(say(kTrade, kStayDockedToBuy, {station_name, ship_name}));
    return;
  }
  CommsData* data = stationData();
  PlayerShipFields* fields = shipFields();
  if (!data || !fields) return;
  const auto entry = data->goods.find(good);
  const GoodStock stock = entry == data->goods.end() ? GoodStock{} : entry->second;
  const std::string type_line = say(kTrade, kTypeLine, {goodName(good)});
  const std::string price_line = say(kTrade, kPriceLine, {stock.cost});
  const std::string stock_line = say(kTrade, kStockLine, {stock.quantity, station_name});
  std::string report = format("%s\n%s\n%s", type_line, price_line, stock_line);
  const auto refuse = [&](const std::string& reason) { report = format("%s\n%s", report, reason); };
  const double points = ship().getReputationPoints().value_or(0.0);
  if (fields->cargo.value_or(0) < 1) {
    refuse(say(kTrade, kNoCargoSpace, {ship_name}));
  } else if (stock.cost > std::floor(points)) {
    refuse(reputationRefusal());
  } else if (stock.quantity < 1) {
    refuse(say(kTrade, kStockShortage, {station_name}));
  } else if (!pay(stock.cost)) {
    refuse(reputationRefusal());
  } else {
    *fields->cargo -= 1;
    entry->second.quantity -= 1;
    fields->goods[good] += 1;
    refuse(say(kTrade, kBoughtOne, {station_name}));
  }
  env_.setCommsMessage(report);
  reply(env_._(kTrade, "Back to buy goods from station options"), [this] { buyGoodsFromStation(); });
  reply(env_._(kTrade, "Back to commercial options"), [this] { goodsCommerce(); });
  reply(env_._("Back to station communication"), [this] { commsStation(); });
}

void CommsLibrary::sellGoodsToStation() {
  const CommsData* data = stationData();
  const PlayerShipFields* fields = shipFields();
  if (!data || !fields) return;
  const std::string station_name = station().getCallSign();
  if (!data->buy) {
    env_.setCommsMessage(say(kTrade, kNoLongerBuying, {station_name}));
  } else {
    env_.setCommsMessage(say(kTrade, kSellQuestion));
    bool any = false;
    for (const auto& [good, price] : *data->buy) {
      if (entryOr(fields->goods, good, 0) <= 0) continue;
      any = true;
      const std::string key = good;
      const double offered = price;
      reply(say(kTrade, kSellGood, {goodName(good), price}), [this, key, offered] { sellGood(key, offered); });
    }
    if (!any) env_.setCommsMessage(say(kTrade, kNothingOfInterest, {station_name, ship().getCallSign()}));
  }
  backReply();
}

void CommsLibrary::sellGood(const std::string& good, double price) {
  const std::string station_name = station().getCallSign();
  if (!ship().isDocked(station())) {
    env_.setCommsMessage(say(kTrade, kStayDockedToSell, {ship().getCallSign(), station_name}));
    return;
  }
  PlayerShipFields* fields = shipFields();
  if (!fields) return;
  // A unit sold or given away elsewhere since the page was built cannot be sold again.
  int& count = fields->goods[good];
  if (count <= 0) {
    sellGoodsToStation();
    return;
  }
  const std::string type_line = say(kTrade, kTypeLine, {goodName(good)});
  const std::string price_line = say(kTrade, kPriceLine, {price});
  const std::string sold_line = say(kTrade, kSoldOne, {station_name});
  env_.setCommsMessage(formatArgs(env_._(kTrade, "%s, %s\n%s"), {type_line, price_line, sold_line}));
  count -= 1;
  ship().addReputationPoints(price);
  fields->cargo = fields->cargo.value_or(0) + 1;
  reply(env_._(kTrade, "Back to sell to station options"), [this] { sellGoodsToStation(); });
  reply(env_._(kTrade, "Back to commercial options"), [this] { goodsCommerce(); });
  reply(env_._(kTrade, "Back to station communication"), [this] { commsStation(); });
}

void CommsLibrary::jettisonGoodsFromShip() {
  const PlayerShipFields* fields = shipFields();
  if (!fields) return;
  env_.setCommsMessage(say(kTrade, kJettisonQuestion));
  const std::vector<std::string> aboard = goodsAboard(*fields);
  for (const std::string& good : aboard) {
    reply(goodName(good), [this, good] {
      PlayerShipFields* f = shipFields();
      int& count = f->goods[good];
      if (count > 0) {
        count -= 1;
        f->cargo = f->cargo.value_or(0) + 1;
      }
      env_.setCommsMessage(say(kTrade, comms_texts::kJettisoned, {goodName(good)}));
      backReply();
    });
  }
  if (aboard.empty()) env_.setCommsMessage(say(kTrade, kNothingToJettison));
  backReply();
}

void CommsLibrary::giveGoodsToStation() {
  const PlayerShipFields* fields = shipFields();
  if (!fields) return;
  env_.setCommsMessage(say(kTrade, kDonateQuestion));
  const std::vector<std::string> aboard = goodsAboard(*fields);
  for (const std::string& good : aboard) {
    reply(goodName(good), [this, good] {
      PlayerShipFields* f = shipFields();
      CommsData* data = stationData();
      int& count = f->goods[good];
      if (count > 0 && data) {
        count -= 1;
        f->cargo = f->cargo.value_or(0) + 1;
        double gain = 0;
        if (const auto price = data->buy ? entryOf(*data->buy, good) : std::nullopt) {
          gain = *price / 2;
          const double points = std::floor(*price / 2);
          if (points > 0) ship().addReputationPoints(points);
        } else {
          gain = env_.random(3, 9);
        }
        data->friendlyness = std::min(100.0, data->friendlyness.value_or(0.0) + gain);
      }
      env_.setCommsMessage(say(kTrade, kDonated, {goodName(good), station().getCallSign()}));
      backReply();
    });
  }
  if (aboard.empty()) env_.setCommsMessage(say(kTrade, kNothingToDonate));
  backReply();
}

void CommsLibrary::tradeGoodsWithStation() {
  const CommsData* data = stationData();
  const PlayerShipFields* fields = shipFields();
  if (!data || !fields) return;
  env_.setCommsMessage(say(kTrade, kTradeQuestion));
  bool any = false;
  for (const std::string& offered : goodsTakenInTrade(*data)) {
    if (entryOr(fields->goods, offered, 0) <= 0) continue;
    for (const auto& [wanted, stock] : data->goods) {
      if (stock.quantity <= 0) continue;
      any = true;
      const std::string key = wanted;
      reply(say(kTrade, kTradeGood, {goodName(offered), goodName(wanted)}), [this, offered, key] {
        if (!ship().isDocked(station())) {
          env_.setCommsMessage(say(kTrade, kStayDockedToBuy, {station().getCallSign(), ship().getCallSign()}));
          return;
        }
        PlayerShipFields* f = shipFields();
        CommsData* d = stationData();
        const auto stock_entry = d->goods.find(key);
        int& given = f->goods[offered];
        if (given > 0 && stock_entry != d->goods.end() && stock_entry->second.quantity > 0) {
          given -= 1;
          stock_entry->second.quantity -= 1;
          f->goods[key] += 1;
          env_.setCommsMessage(say(kTrade, kTraded, {goodName(offered), goodName(key)}));
        } else {
          env_.setCommsMessage(say(kTrade, kNothingToTrade));
        }
        reply(env_._(kTrade, "Back to commercial options"), [this] { goodsCommerce(); });
        backReply();
      });
    }
  }
  if (!any) env_.setCommsMessage(say(kTrade, kNothingToTrade));
  backReply();
}

}  // namespace tarnholm
