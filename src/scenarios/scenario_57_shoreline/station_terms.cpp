// A named station as its placer builds it: the station, its comms record with the standard terms
// or the station's exceptions, its own goods draws, the faction rule and its asteroids.
#include <array>
#include <cstddef>

#include "scenarios/scenario_57_shoreline/named_station.h"

namespace tarnholm {

namespace {

using shoreline::NamedStation;
using shoreline::OwnDraw;
using shoreline::Ordnance;
using shoreline::Trade;
using shoreline::TradeEffect;

constexpr std::array<std::string_view, 5> kMissiles{"Homing", "HVLI", "Mine", "Nuke", "EMP"};
constexpr std::array<double, 5> kStockBases{8, 9, 7, 5, 6};

bool& flag(CommsData& data, Trade trade) {
  TradeGoods& goods = *data.trade;
  if (trade == Trade::food) return goods.food;
  if (trade == Trade::medicine) return goods.medicine;
  return goods.luxury;
}

/// One entry of the outpost mineral roll and the mining roll: `low` is the roll it starts at.
struct MineralRow {
  double low;
  std::array<std::string_view, 3> minerals;
};
constexpr MineralRow kMiningRoll[] = {
    {90, {"gold"}},
    {80, {"gold", "dilithium"}},
    {70, {"gold", "tritanium"}},
    {60, {"tritanium"}},
    {50, {"platinum"}},
    {40, {"dilithium"}},
    {30, {"tritanium", "dilithium"}},
    {20, {"platinum", "dilithium"}},
    {10, {"platinum", "tritanium"}},
    {0, {"platinum", "tritanium", "dilithium"}},
};

/// The ranges of a mining station's two asteroid arms: the outward and the return radius, and the
/// spread.
struct BeltArms {
  double p_lo, p_hi, q_lo, q_hi, s_lo, s_hi;
};
constexpr BeltArms kGrapArms{10000, 60000, 10000, 60000, 4000, 7000};
constexpr BeltArms kGrupArms{30000, 60000, 10000, 30000, 5000, 8000};

}  // namespace

Entity Shoreline::placeNamed(const NamedStation& row) {
  const Entity station = SpaceStation().setTemplate(szt()).setFaction(stationFaction.value_or("Independent"));
  this->*row.handle = station;
  if (row.bare) {
    station.setPosition(psx, psy).setCallSign(row.call_sign);
    return station;
  }
  station.setCommsScript("");
  station.setCommsFunction([this](Entity source, Entity target) { commsStation(source, target); });
  station.setPosition(psx, psy).setCallSign(row.call_sign);
  if (!row.description.empty()) station.setDescription(_("scienceDescription-station", row.description));

  CommsData& data = record(station);
  data.friendlyness = random(0, 100);
  data.weapons = {{"Homing", "neutral"}, {"HVLI", "neutral"}, {"Mine", "neutral"}, {"Nuke", "friend"}, {"EMP", "friend"}};
  if (row.ordnance == Ordnance::drawn_standings) {
    static constexpr std::array<std::string_view, 2> kStandings{"friend", "neutral"};
    for (const std::string_view type : {"Homing", "Nuke", "EMP"}) {
      data.weapons[std::string(type)] = kStandings[static_cast<std::size_t>(scriptIrandom(1, 2) - 1)];
    }
  }
  if (row.ordnance == Ordnance::all_neutral) {
    for (const std::string_view type : kMissiles) data.weapons[std::string(type)] = "neutral";
  }
  for (std::size_t i = 0; i < kMissiles.size(); ++i) {
    bool stocked = true;
    if (row.ordnance != Ordnance::all_stocked) {
      const double roll = random(1, 10);
      stocked = roll <= kStockBases[i] - difficulty;
    }
    data.weapon_available[std::string(kMissiles[i])] = stocked;
  }
  if (row.prices == shoreline::OwnPrices::zefram) {
    data.weapon_cost["Homing"] = 2;
    data.weapon_cost["HVLI"] = scriptIrandom(1, 3);
    data.weapon_cost["Mine"] = scriptIrandom(1, 4);
    data.weapon_cost["Nuke"] = scriptIrandom(10, 15);
    data.weapon_cost["EMP"] = 10;
  } else if (row.prices == shoreline::OwnPrices::emory) {
    data.weapon_cost["Homing"] = scriptIrandom(1, 3);
    data.weapon_cost["HVLI"] = scriptIrandom(1, 2);
    data.weapon_cost["Mine"] = scriptIrandom(2, 4);
    data.weapon_cost["Nuke"] = scriptIrandom(12, 18);
    data.weapon_cost["EMP"] = scriptIrandom(7, 10);
  }
  data.service_cost["supplydrop"] = scriptIrandom(80, 120);
  data.service_cost["reinforcements"] = scriptIrandom(125, 175);
  data.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", row.neutral}};
  data.max_weapon_refill_amount = {{"friend", 1.0}, {"neutral", 0.5}};
  const auto addGood = [&](const PoolGood& good) {
    const int cost = good.cost_lo == good.cost_hi ? good.cost_lo : scriptIrandom(good.cost_lo, good.cost_hi);
    data.goods[std::string(good.name)] = GoodStock{good.quantity, static_cast<double>(cost)};
  };
  for (const PoolGood& good : row.goods) {
    if (!good.name.empty()) addGood(good);
  }
  data.trade = TradeGoods{};
  for (std::size_t i = 0; i < row.trade.size(); ++i) {
    bool& trades = flag(data, static_cast<Trade>(i));
    trades = row.trade[i] == kAlwaysTrades;
    if (row.trade[i] > 0 && row.trade[i] < kAlwaysTrades) {
      const double roll = random(1, 100);
      trades = roll < row.trade[i];
    }
  }
  const auto buyOne = [&](const std::string& good) {
    if (!data.buy) data.buy.emplace();
    (*data.buy)[good] = scriptIrandom(40, 200);
  };
  if (row.buy == PoolBuy::mineral) buyOne(randomMineral());
  if (row.buy == PoolBuy::component) buyOne(randomComponent());
  if (row.buy == PoolBuy::component_but_own) buyOne(randomComponent(row.goods[0].name));
  if (!row.general.empty()) data.general_information = _("stationGeneralInfo-comms", row.general);
  if (!row.history.empty()) data.history = _("stationStory-comms", row.history);
  stationFieldsOf(station).public_relations = !row.general.empty() || !row.history.empty();

  switch (row.draw) {
    case OwnDraw::none: break;
    case OwnDraw::single_good: addGood(row.choices[static_cast<std::size_t>(scriptIrandom(1, 3) - 1)]); break;
    case OwnDraw::outpost_mineral: {
      const double r = random(1, 100);
      if (r < 40) addGood({"gold", 5, 22, 30});
      if (r < 20 || (r >= 40 && r < 60)) addGood({"cobalt", 4, 45, 55});
      if (r >= 60) addGood(row.call_sign == "Outpost-15" ? PoolGood{"platinum", 4, 55, 65} : PoolGood{"dilithium", 4, 45, 55});
      break;
    }
    case OwnDraw::grap_mining:
    case OwnDraw::grup_mining: {
      const double r = random(1, 100);
      const bool grup = row.draw == OwnDraw::grup_mining;
      for (const MineralRow& roll : kMiningRoll) {
        if (r < roll.low) continue;
        for (const std::string_view mineral : roll.minerals) {
          if (mineral.empty()) continue;
          if (!grup) {
            const int fixed = mineral == "platinum" ? 70 : mineral == "dilithium" ? 52 : 50;
            addGood({mineral, 5, fixed, fixed});
          } else {
            addGood(mineral == "platinum" ? PoolGood{mineral, 5, 65, 75} : PoolGood{mineral, 5, 45, 55});
          }
        }
        break;
      }
      break;
    }
  }

  const shoreline::FactionRule& rule = row.rule;
  const auto apply = [&](const TradeEffect& effect) {
    if (effect.flag == Trade::none) return;
    bool outcome = true;
    if (effect.below != kAlwaysTrades) {
      const double roll = random(1, 100);
      outcome = roll < effect.below;
    }
    flag(data, effect.flag) = outcome;
  };
  if (rule.present && stationFaction == "Diver Uvud") {
    addGood({"food", scriptIrandom(5, 10), 1, 1});
    // A real draw passes only on exactly 1, so in practice the failing branch runs.
    const double medicine = random(1, 5);
    if (medicine <= 1) {
      addGood({"medicine", 5, 5, 5});
      apply(rule.pass);
    } else if (rule.cavor) {
      const double roll = random(1, 100);
      flag(data, roll < 50 ? Trade::medicine : Trade::luxury) = true;
    } else {
      for (const TradeEffect& effect : rule.fail) apply(effect);
    }
  } else if (rule.present && rule.cavor) {
    const double r = random(1, 100);
    flag(data, r < 33 ? Trade::medicine : r > 66 ? Trade::food : Trade::luxury) = true;
  } else if (rule.present) {
    for (const TradeEffect& effect : rule.other) apply(effect);
  }

  if (row.draw == OwnDraw::outpost_mineral) {
    placeRandomAroundPoint(*this, [this] { return Asteroid(); }, 15, 1, 15000, psx, psy);
  }
  if (row.draw == OwnDraw::grap_mining || row.draw == OwnDraw::grup_mining) {
    const BeltArms& arms = row.draw == OwnDraw::grap_mining || row.grap_arms ? kGrapArms : kGrupArms;
    const double a = random(0, 360);
    const double p = random(arms.p_lo, arms.p_hi);
    const double q = random(arms.q_lo, arms.q_hi);
    const double s = random(arms.s_lo, arms.s_hi);
    const Vec2 first = Vec2{psx, psy} + vectorFromAngle(a, p);
    const double e1 = random(30, 70);
    createRandomAsteroidAlongArc(30 + e1, first.x, first.y, p, a + 180, a + 180 + e1, s);
    const Vec2 second = Vec2{psx, psy} + vectorFromAngle(a + 180, q);
    const double e2 = random(40, 80);
    createRandomAsteroidAlongArc(30 + e2, second.x, second.y, q, a, a + e2, s);
  }
  return station;
}

Entity Shoreline::placeKrak() { return placeNamed(shoreline::namedStation("Krak")); }

Entity Shoreline::placeKruk() { return placeNamed(shoreline::namedStation("Kruk")); }

}  // namespace tarnholm
