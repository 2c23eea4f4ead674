#include "libs/mission_kit/station_report.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"

namespace tarnholm {

namespace {

constexpr std::string_view kReport = "stationReport-msgGM";

struct MissilePrice {
  std::string_view missile;
  int low;
  int high;
};
// In the order the prices are drawn; the report lists them in its own order.
constexpr MissilePrice kMissilePrices[] = {
    {"Homing", 1, 4}, {"HVLI", 1, 3}, {"Mine", 2, 5}, {"Nuke", 12, 18}, {"EMP", 7, 13}};
constexpr std::string_view kReportMissiles[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

std::string flagText(std::optional<bool> flag) {
  if (!flag) return "nil";
  return *flag ? "true" : "false";
}

template <class Map, class Key>
std::string entryText(const Map& map, const Key& key) {
  const auto it = map.find(key);
  if (it == map.end()) return "nil";
  if constexpr (std::is_same_v<typename Map::mapped_type, bool>) {
    return flagText(it->second);
  } else {
    return numberText(it->second);
  }
}

void priceMissiles(Environment& env, CommsData& record, bool all_when_any_missing) {
  const auto priced = [&record](const MissilePrice& price) { return record.weapon_cost.contains(price.missile); };
  if (all_when_any_missing) {
    if (std::ranges::all_of(kMissilePrices, priced)) return;
    std::vector<std::pair<std::string_view, double>> drawn;
    for (const MissilePrice& price : kMissilePrices) {
      const int cost = env.irandom(price.low, price.high);
      drawn.emplace_back(price.missile, cost);
    }
    for (const auto& [missile, cost] : drawn) record.weapon_cost.try_emplace(std::string(missile), cost);
    return;
  }
  for (const MissilePrice& price : kMissilePrices) {
    if (priced(price)) continue;
    record.weapon_cost[std::string(price.missile)] = env.irandom(price.low, price.high);
  }
}

}  // namespace

std::optional<std::string> stationReportText(Environment& env, Entity station, const StationReportDef& def) {
  CommsData* data = station.get<CommsData>();
  if (!data) return std::nullopt;
  CommsData& record = *data;
  std::string out = format(env._(kReport, "%s %s  %s  %s  Friendliness:%s"), station.getSectorName(),
                           station.getCallSign(), station.getTypeName().value_or(""),
                           station.getFaction().value_or(""),
                           record.friendlyness ? numberText(*record.friendlyness) : std::string("nil"));
  out += "\n" + format(env._(kReport, "Shares Energy: %s,  Repairs Hull: %s,  Restocks Scan Probes: %s"),
                       flagText(station.getSharesEnergyWithDocked()), flagText(station.getRepairDocked()),
                       flagText(station.getRestocksScanProbes()));
  out += "\n" + format(env._(kReport, "Fix Probes: %s,  Fix Hack: %s,  Fix Scan: %s,  Fix Combat Maneuver: %s,  Fix "
                                      "Destruct: %s, Fix Slow Tube: %s"),
                       flagText(record.probe_launch_repair), flagText(record.hack_repair),
                       flagText(record.scan_repair), flagText(record.combat_maneuver_repair),
                       flagText(record.self_destruct_repair),
                       flagText(def.tube_repair ? record.tube_slow_down_repair : std::nullopt));
  priceMissiles(env, record, def.price_all_when_any_missing);
  std::vector<std::string> stock;
  for (const std::string_view missile : kReportMissiles) {
    stock.push_back(entryText(record.weapon_available, missile));
    stock.push_back(entryText(record.weapon_cost, missile));
  }
  out += "\n" + format(env._(kReport, "Homing: %s %s,   Nuke: %s %s,   Mine: %s %s,   EMP: %s %s,   HVLI: %s %s"),
                       stock[0], stock[1], stock[2], stock[3], stock[4], stock[5], stock[6], stock[7], stock[8],
                       stock[9]);
  out += "\n" + env._(kReport, "Services and their costs and availability:");
  for (const auto& [service, cost] : record.service_cost) {
    if (def.service_availability) {
      out += "\n" + format(env._(kReport, "      %s: %s %s"), service, cost,
                           entryText(record.service_available, service));
    } else {
      out += "\n" + format(env._(kReport, "      %s: %s"), service, cost);
    }
  }
  if (record.jump_overcharge.value_or(false)) out += "\n" + env._(kReport, "      jump overcharge: 10");
  if (def.upgrade_offers && !record.upgrade_offer.empty()) {
    out += "\n" + env._(kReport, "Upgrade paths for player ship types and their max level:");
    for (const auto& [type, systems] : record.upgrade_offer) {
      out += "\n" + format(env._(kReport, "      Ship template type: %s"), type);
      for (const auto& [system, level] : systems) {
        out += "\n" + format(env._(kReport, "            %s: %s"), system, level);
      }
    }
  }
  if (!record.goods.empty() || record.trade || record.buy) {
    out += "\n" + env._(kReport, "Goods:");
    if (!record.goods.empty()) {
      out += "\n" + env._(kReport, "    Sell:");
      for (const auto& [good, held] : record.goods) {
        out += "\n" + format(env._(kReport, "        %s: Cost:%s   Quantity:%s"), good, held.cost, held.quantity);
      }
    }
    if (record.trade) {
      out += "\n" + env._(kReport, "    Trade:");
      const std::pair<std::string_view, bool> trades[] = {
          {"food", record.trade->food}, {"medicine", record.trade->medicine}, {"luxury", record.trade->luxury}};
      for (const auto& [good, taken] : trades) {
        out += "\n" + format(env._(kReport, "        %s: %s"), good, flagText(taken));
      }
    }
    if (record.buy) {
      out += "\n" + env._(kReport, "    Buy:");
      for (const auto& [good, price] : *record.buy) out += "\n" + format(env._(kReport, "        %s: %s"), good, price);
    }
  }
  return out;
}

}  // namespace tarnholm
