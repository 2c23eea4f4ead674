#include "libs/mission_kit/station_pool_rows.h"

#include <cstddef>

#include "api/environment.h"

namespace tarnholm {

namespace {

constexpr std::array<std::string_view, 5> kMissiles{"Homing", "HVLI", "Mine", "Nuke", "EMP"};
/// The standard roll's threshold by missile, before the difficulty is taken off.
constexpr std::array<double, 5> kMissileThresholds{8, 9, 7, 5, 6};

constexpr std::array<std::string_view, 12> kSinister{"Aramanth",     "Empok Nor",       "Gandala",    "Hassenstadt",
                                                     "Kaldor",       "Magenta Mesra",   "Mos Eisley", "Questa Verde",
                                                     "R'lyeh",       "Scarlet Citadel", "Stahlstadt", "Ticonderoga"};

}  // namespace

std::span<const std::string_view> sinisterPoolNames() { return kSinister; }

CommsData poolRecord(Environment& env, const PoolRow& row, const PoolRecordDef& def) {
  CommsData data;
  for (std::size_t i = 0; i < kMissiles.size(); ++i) {
    bool available = row.weapons[i] == 'Y';
    if (row.weapons[i] == 'R') {
      const double roll = env.random(1, row.roll_top);
      available = roll <= kMissileThresholds[i] - def.difficulty;
    }
    data.weapon_available[std::string(kMissiles[i])] = available;
  }
  data.services = {{"supplydrop", "friend"}, {"reinforcements", "friend"}};
  data.service_cost["supplydrop"] = env.scriptIrandom(80, 120);
  data.service_cost["reinforcements"] = env.scriptIrandom(125, 175);
  if (def.jump_supply_drop) {
    data.services["jumpsupplydrop"] = "friend";
    data.service_cost["jumpsupplydrop"] = env.scriptIrandom(110, 140);
  }
  if (row.neutral > 0) data.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", row.neutral}};
  for (const PoolGood& good : row.goods) {
    if (good.name.empty()) continue;
    GoodStock stock;
    stock.quantity = good.quantity > 0 ? good.quantity : env.scriptIrandom(5, 10);
    stock.cost = good.cost_lo == good.cost_hi ? good.cost_lo : env.scriptIrandom(good.cost_lo, good.cost_hi);
    data.goods[std::string(good.name)] = stock;
  }
  std::array<bool, 3> trades{};
  for (std::size_t i = 0; i < trades.size(); ++i) {
    trades[i] = row.trade[i] == kAlwaysTrades;
    if (row.trade[i] > 0 && row.trade[i] < kAlwaysTrades) {
      const double roll = env.random(1, 100);
      trades[i] = row.trade_at_most[i] ? roll <= row.trade[i] : roll < row.trade[i];
    }
  }
  data.trade = TradeGoods{trades[0], trades[1], trades[2]};
  const std::string own = std::string(row.goods[0].name);
  const auto buyOne = [&](const std::string& good) {
    if (!data.buy) data.buy.emplace();
    (*data.buy)[good] = env.scriptIrandom(40, 200);
  };
  switch (row.buy) {
    case PoolBuy::none: break;
    case PoolBuy::mineral: buyOne(def.mineral(std::nullopt)); break;
    case PoolBuy::component: buyOne(def.component(std::nullopt)); break;
    case PoolBuy::component_but_own: buyOne(def.component(own)); break;
    case PoolBuy::mineral_and_other_component:
      buyOne(def.mineral(std::nullopt));
      buyOne(def.component(own));
      break;
  }
  data.description = row.description.empty() ? std::string() : env._("scienceDescription-station", row.description);
  data.general = row.general.empty() ? std::string() : env._("stationGeneralInfo-comms", row.general);
  data.history = row.history.empty() ? std::string() : env._("stationStory-comms", row.history);
  return data;
}

CommsData emptyPoolRecord() {
  CommsData data;
  data.description = "";
  data.general = "";
  data.history = "";
  return data;
}

}  // namespace tarnholm
