// Building the station pool: every record's drawn values, and the goods lists it draws from.
#include <algorithm>
#include <array>
#include <string>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "libs/station_placement/station_placement.h"
#include "libs/station_placement/station_pool.h"
#include "libs/station_placement/station_tables.h"
#include "libs/station_placement/station_texts.h"
#include "libs/trade_goods.h"

namespace tarnholm {

namespace {

using namespace station_tables;

struct MissileRule {
  std::string_view type;
  /// Available when the draw is at most this minus the difficulty.
  double threshold;
  Stock MissileStock::*stock;
};

constexpr MissileRule kMissileRules[] = {
    {"Homing", 8, &MissileStock::homing}, {"HVLI", 9, &MissileStock::hvli}, {"Mine", 7, &MissileStock::mine},
    {"Nuke", 5, &MissileStock::nuke},     {"EMP", 6, &MissileStock::emp},
};

struct ServicePrice {
  std::string_view service;
  int low;
  int high;
};

// Every full record offers these three services to friends.
constexpr ServicePrice kServicePrices[] = {
    {"supplydrop", 80, 120}, {"reinforcements", 125, 175}, {"jumpsupplydrop", 110, 140}};

GroupTable (*const kGroups[])() = {scienceStations,   historyStations, popSciFiStations,
                                  speculativeSciFiStations, genericStations, sinisterStations};

constexpr std::array<std::string_view, 5> kDefaultPriority{"Science", "Pop Sci Fi", "Spec Sci Fi", "History",
                                                           "Generic"};

std::string_view textFor(std::span<const StationText> texts, std::string_view station) {
  for (const StationText& entry : texts) {
    if (entry.station == station) return entry.text;
  }
  return {};
}

// A pool text in the host's language; the empty text stays empty, untranslated.
std::string translated(Environment& env, std::string_view context, std::string_view text) {
  return text.empty() ? std::string() : env._(context, text);
}

int draw(Environment& env, Range range) {
  return range.low == range.high ? range.low : env.irandom(range.low, range.high);
}

bool drawTrade(Environment& env, int chance) {
  if (chance <= 0) return false;
  if (chance >= kAlways) return true;
  return env.random(1, 100) <= chance;
}

}  // namespace

void StationPlacement::populateStationPool() {
  if (!mission_.difficulty) mission_.difficulty = 1;
  StationPool pool;
  for (const auto group_table : kGroups) {
    const GroupTable table = group_table();
    StationGroup& group = pool.emplace_back(StationGroup{std::string(table.name), {}});
    for (const StationRow& station : table.stations) {
      CommsData& record = group.records.emplace_back(StationRecord{std::string(station.name), {}}).data;
      record.description = translated(env_, "scienceDescription-station", station.description);
      record.general = translated(env_, "stationGeneralInfo-comms", textFor(generalTexts(), station.name));
      record.history = translated(env_, "stationStory-comms", textFor(historyTexts(), station.name));
      if (table.full) drawTerms(station, record);
    }
  }
  station_pool_ = std::move(pool);

  if (!mission_.station_priority) {
    mission_.station_priority.emplace(kDefaultPriority.begin(), kDefaultPriority.end());
  }
  std::vector<std::string>& priority = *mission_.station_priority;
  // In pool order, so that every build completes the list alike.
  for (const StationGroup& group : *station_pool_) {
    if (group.name == "Sinister" || std::ranges::find(priority, group.name) != priority.end()) continue;
    priority.push_back(group.name);
  }
}

void StationPlacement::drawTerms(const StationRow& station, CommsData& record) {
  for (const MissileRule& rule : kMissileRules) {
    const Stock stock = station.missiles.*rule.stock;
    bool available = stock == Stock::always;
    if (stock == Stock::rolled) {
      const double roll = env_.random(1, station.missile_roll_top);
      available = roll <= rule.threshold - *mission_.difficulty;
    }
    record.weapon_available[std::string(rule.type)] = available;
  }
  for (const WeaponPriceRow& price : station.weapon_cost) {
    if (!price.missile.empty()) record.weapon_cost[std::string(price.missile)] = draw(env_, price.price);
  }
  for (const ServicePrice& price : kServicePrices) {
    record.services[std::string(price.service)] = "friend";
    record.service_cost[std::string(price.service)] = env_.irandom(price.low, price.high);
  }
  if (station.neutral) record.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", *station.neutral}};
  for (const GoodRow& good : station.goods) {
    if (good.good.empty()) continue;
    const int quantity = draw(env_, good.quantity);
    const double cost = draw(env_, good.cost);
    record.goods[std::string(good.good)] = {quantity, cost};
  }
  TradeGoods& trade = record.trade.emplace();
  trade.food = drawTrade(env_, station.trade.food);
  trade.medicine = drawTrade(env_, station.trade.medicine);
  trade.luxury = drawTrade(env_, station.trade.luxury);
  for (const BuyRow& buy : station.buys) {
    if (buy.kind == BuyKind::none) continue;
    const auto other_than = buy.other_than.empty() ? std::nullopt : std::optional(buy.other_than);
    const std::optional<std::string> good = buy.kind == BuyKind::mineral ? randomMineral() : randomComponent(other_than);
    if (!good) continue;
    if (!record.buy) record.buy.emplace();
    (*record.buy)[*good] = env_.irandom(40, 200);
  }
}

std::optional<std::string> StationPlacement::randomComponent(std::optional<std::string_view> exclude) {
  if (!mission_.componentGoods) mission_.componentGoods = standardComponentGoods();
  return randomGood(*mission_.componentGoods, "randomComponent", "componentGoods", exclude);
}

std::optional<std::string> StationPlacement::randomMineral(std::optional<std::string_view> exclude) {
  if (!mission_.mineralGoods) mission_.mineralGoods = standardMineralGoods();
  return randomGood(*mission_.mineralGoods, "randomMineral", "mineralGoods", exclude);
}

std::optional<std::string> StationPlacement::randomGood(const std::vector<std::string>& list,
                                                        std::string_view function_name, std::string_view list_name,
                                                        std::optional<std::string_view> exclude) {
  // Drawing among the other goods is the same uniform choice as drawing again until the excluded
  // one does not come up, and it cannot loop when nothing else is left.
  std::vector<const std::string*> candidates;
  for (const std::string& good : list) {
    if (!exclude || good != *exclude) candidates.push_back(&good);
  }
  if (candidates.empty()) {
    env_.print(std::string(function_name) + ": no good to choose in " + std::string(list_name) +
               (exclude ? " other than " + std::string(*exclude) : std::string()));
    return std::nullopt;
  }
  const int index = env_.scriptIrandom(1, static_cast<int>(candidates.size()));
  return *candidates[static_cast<std::size_t>(index - 1)];
}

}  // namespace tarnholm
