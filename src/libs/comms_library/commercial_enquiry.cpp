// What an undocked crew can learn of a station's commerce: what it sells, buys and trades,
// whether passengers or cargo wait, and what it knows of commerce at other stations.
#include <string>
#include <string_view>
#include <vector>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/comms_library/station_fields.h"
#include "libs/mission_kit/random_picks.h"

namespace tarnholm {

namespace {

constexpr std::string_view kContext = "station-comms";

constexpr Phrasing kNoCommerce[] = {
    {"No commerce options here."},
    {"We have no commerce options."},
    {"There is no commerce here."},
    {"Nothing to trade here."},
};
constexpr Phrasing kInterested[] = {
    {"What are you interested in?"},
    {"What would you like to know more about?"},
    {"Which interests you?"},
    {"Anything of interest?"},
};
// The sale list.
constexpr Phrasing kBuyLabel[] = {{"Buy %s"}, {"Purchase %s"}, {"Get %s"}, {"Look at %s for sale"}};
// The purchase list.
constexpr Phrasing kSellLabel[] = {{"Sell %s"}, {"Offer %s"}, {"Trade in %s"}, {"Look at buying %s"}};
// The station's call sign.
constexpr Phrasing kForSaleHeader[] = {
    {"Goods for sale (good name, quantity, reputation cost):"},
    {"Goods for sale on %s:\n(good name, quantity, reputation cost)"},
    {"%s sells these goods:\n(good name, quantity, reputation cost)"},
    {"For sale at %s:\n(good name, quantity, reputation cost)"},
};
constexpr Phrasing kWillBuyHeader[] = {
    {"Goods station %s will buy (good name, reputation):"},
    {"%s buys these goods (good name, reputation):"},
    {"Goods wanted by %s (good name, reputation):"},
    {"%s will pay for these goods (good name, reputation):"},
};
constexpr Phrasing kNoMatch[] = {
    {"You do not have any matching goods in your cargo hold."},
    {"Nothing in your cargo hold matches."},
    {"Your cargo hold holds nothing %s wants."},
    {"You carry none of the goods %s buys."},
};
constexpr Phrasing kMatchLabel[] = {
    {"Matching goods in your cargo hold"},
    {"Goods in your hold that %s buys"},
    {"Your goods that %s wants"},
    {"What %s would take from your hold"},
};
constexpr Phrasing kOtherStations[] = {
    {"What about commerce options at other stations?"},
    {"What do you know of commerce elsewhere?"},
    {"Any commerce at other stations?"},
    {"Tell me about commerce at other stations"},
};
// The hailed station's call sign.
constexpr Phrasing kIgnorance[] = {
    {"I don't know about commerce options at other stations."},
    {"I know nothing of commerce elsewhere."},
    {"%s has no news of commerce at other stations."},
    {"Other stations' commerce is unknown to %s."},
};
constexpr Phrasing kKnownHeader[] = {
    {"This is what I know about commerce options at other stations:"},
    {"Here is what I know of commerce elsewhere:"},
    {"Commerce at other stations, as far as I know:"},
    {"I know this about other stations' commerce:"},
};

}  // namespace

std::string CommsLibrary::joinedGoods(const std::vector<std::string>& goods) {
  if (!config_.good_desc) initializeGoodDescription();
  std::string joined;
  for (const std::string& good : goods) {
    const std::string name = entryOr(*config_.good_desc, good, good);
    joined = joined.empty() ? name : format("%s, %s", joined, name);
  }
  return joined;
}

std::vector<std::string> CommsLibrary::goodsInStock(const CommsData* data) {
  std::vector<std::string> goods;
  if (data) {
    for (const auto& [good, stock] : data->goods) {
      if (stock.quantity > 0) goods.push_back(good);
    }
  }
  return goods;
}

std::vector<std::string> CommsLibrary::goodsInHold(const CommsData::Map<double>& wanted) {
  std::vector<std::string> goods;
  const PlayerShipFields* fields = ship().get<PlayerShipFields>();
  for (const auto& [good, price] : wanted) {
    if (fields && entryOr(fields->goods, good, 0) > 0) goods.push_back(good);
  }
  return goods;
}

void CommsLibrary::commercialEnquiry() {
  const CommsData* data = stationData();
  if (!data) return;
  if (config_.stations_sell_goods && !config_.good_desc) initializeGoodDescription();
  std::string summary;
  const auto sentence = [&](std::string_view alone, std::string_view after, std::optional<std::string> list = {}) {
    if (summary.empty()) {
      summary = list ? format(env_._(kContext, alone), *list) : env_._(kContext, alone);
    } else {
      summary = list ? format(env_._(kContext, after), summary, *list) : format(env_._(kContext, after), summary);
    }
  };
  const std::vector<std::string> on_sale = config_.stations_sell_goods ? goodsInStock(data) : std::vector<std::string>{};
  if (!on_sale.empty()) sentence("We sell goods (%s).", "%s We sell goods (%s).", joinedGoods(on_sale));
  const bool buys = config_.stations_buy_goods && data->buy;
  std::vector<std::string> wanted;
  std::vector<std::string> matching;
  if (data->buy) {
    for (const auto& [good, price] : *data->buy) wanted.push_back(good);
    matching = goodsInHold(*data->buy);
  }
  if (buys) sentence("We buy goods (%s).", "%s We buy goods (%s).", joinedGoods(wanted));
  if (config_.stations_trade_goods && data->trade) {
    std::vector<std::string> traded;
    if (data->trade->food) traded.emplace_back("food");
    if (data->trade->medicine) traded.emplace_back("medicine");
    if (data->trade->luxury) traded.emplace_back("luxury");
    if (!traded.empty()) sentence("We trade our goods for %s.", "%s We trade our goods for %s.", joinedGoods(traded));
  }
  const PlayerShipFields* fields = ship().get<PlayerShipFields>();
  if (config_.stations_support_transport_missions) {
    const bool free = !fields || !fields->transport_mission || !fields->transport_mission->destination.isValid();
    if (!config_.characters) initializeCharacters();
    if (free && !config_.characters->empty()) sentence("We have potential passengers.", "%s We have potential passengers.");
  }
  const StationFields* station_fields = station().get<StationFields>();
  const bool residents = station_fields && station_fields->residents && !station_fields->residents->empty();
  if (config_.stations_support_cargo_missions && residents) {
    const std::optional<CargoMission> cargo = fields ? fields->cargo_mission : std::nullopt;
    const bool free = !cargo || (cargo->loaded ? !cargo->destination.isValid() : !cargo->origin.isValid());
    if (free) {
      std::string names;
      for (const Character& resident : *station_fields->residents) {
        names = names.empty() ? resident.name : format("%s, %s", names, resident.name);
      }
      if (station_fields->residents->size() > 1) {
        sentence("We have residents (%s) wishing to transport cargo.", "%s We have residents (%s) wishing to transport cargo.", names);
      } else {
        sentence("We have a resident (%s) wishing to transport cargo.", "%s We have a resident (%s) wishing to transport cargo.", names);
      }
    }
  }
  if (!on_sale.empty()) {
    reply(say(kContext, kBuyLabel, {joinedGoods(on_sale)}), [this, summary] {
      const CommsData* terms = stationData();
      std::string text = say(kContext, kForSaleHeader, {station().getCallSign()});
      for (const auto& [good, stock] : terms->goods) {
        text = format("%s\n%s, %s, %s", text, entryOr(*config_.good_desc, good, good), stock.quantity, stock.cost);
      }
      env_.setCommsMessage(text);
      commerceReturnReplies(summary);
    });
  }
  if (buys) {
    reply(say(kContext, kSellLabel, {joinedGoods(wanted)}), [this, summary, matching] {
      const CommsData* terms = stationData();
      const std::string call_sign = station().getCallSign();
      std::string text = say(kContext, kWillBuyHeader, {call_sign});
      if (terms && terms->buy) {
        for (const auto& [good, price] : *terms->buy) text = format("%s\n%s, %s", text, entryOr(*config_.good_desc, good, good), price);
      }
      text = matching.empty() ? format("%s\n\n%s", text, say(kContext, kNoMatch, {call_sign}))
                              : format("%s\n\n%s: %s", text, say(kContext, kMatchLabel, {call_sign}), joinedGoods(matching));
      env_.setCommsMessage(text);
      commerceReturnReplies(summary);
    });
  }
  env_.setCommsMessage(summary.empty() ? say(kContext, kNoCommerce)
                                       : format("%s\n%s", summary, say(kContext, kInterested)));
  if (config_.scenarioUndockedCommercialOptions) config_.scenarioUndockedCommercialOptions();
  if (config_.stations_sell_goods || config_.stations_buy_goods) {
    reply(say(kContext, kOtherStations), [this, summary] {
      otherStationCommerce();
      commerceReturnReplies(summary);
    });
  }
}

void CommsLibrary::commerceReturnReplies(const std::string& summary) {
  reply(env_._(kContext, "Back to investigate commercial options"), [this, summary] {
    env_.setCommsMessage(summary);
    commercialOptions();
  });
  reply(env_._(kContext, "Back to station communication"), [this] { commsStation(); });
}

void CommsLibrary::otherStationCommerce() {
  const Entity here = station();
  const std::string here_name = here.getCallSign();
  if (!(friendliness() > 66)) {
    env_.setCommsMessage(say(kContext, kIgnorance, {here_name}));
    return;
  }
  if (!here.getOrCreate<StationFields>()->other_station_commerce) {
    std::vector<Entity> pool;
    for (const Entity other : missionStations()) {
      if (other.isValid() && other != here && !other.isEnemy(ship())) pool.push_back(other);
    }
    std::vector<Entity> known;
    const double f = friendliness();
    for (const double above : {-1.0, 70.0, 80.0, 90.0, 95.0}) {
      if (!(f > above)) continue;
      if (const std::optional<Entity> drawn = tableRemoveRandom(env_, pool)) known.push_back(*drawn);
    }
    here.getOrCreate<StationFields>()->other_station_commerce = std::move(known);
  }
  const std::vector<Entity> known = *here.getOrCreate<StationFields>()->other_station_commerce;
  std::string text;
  for (const Entity other : known) {
    if (!other.isValid()) continue;
    if (text.empty()) text = say(kContext, kKnownHeader);
    const CommsData* data = other.get<CommsData>();
    std::string line;
    if (config_.stations_sell_goods) {
      const std::vector<std::string> sold = goodsInStock(data);
      if (!sold.empty()) {
        line = format(env_._(kContext, "%s in %s sells %s"), other.getCallSign(), other.getSectorName(), joinedGoods(sold));
      }
    }
    if (config_.stations_buy_goods && data && data->buy) {
      std::vector<std::string> bought;
      for (const auto& [good, price] : *data->buy) bought.push_back(good);
      line = line.empty() ? format(env_._(kContext, "%s in %s buys %s"), other.getCallSign(), other.getSectorName(),
                                   joinedGoods(bought))
                          : format(env_._(kContext, "%s and buys %s"), line, joinedGoods(bought));
      const std::vector<std::string> held = goodsInHold(*data->buy);
      line = held.empty() ? format(env_._(kContext, "%s (none in cargo hold)"), line)
                          : format(env_._(kContext, "%s (%s in cargo hold)"), line, joinedGoods(held));
    }
    text = line.empty() ? format(env_._(kContext, "%s\n%s in %s does not buy or sell goods."), text, other.getCallSign(),
                                 other.getSectorName())
                        : format("%s\n%s.", text, line);
  }
  env_.setCommsMessage(text.empty() ? say(kContext, kIgnorance, {here_name}) : text);
}

}  // namespace tarnholm
