// The GM's reports on the stations that do not treat the crews as enemies.
#include <type_traits>
#include <vector>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_report_menu.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

void OutpostDefence::stationReports() {
  stationReportMenu(*this, {.stations = &station_list,
                            .stand_in = [this] { return Artifact().setFaction(player_faction); },
                            .report = [this](Entity station) { stationReport(station); },
                            .main_menu = [this] { mission.mainGMButtons(); }});
}

}  // namespace tarnholm

namespace tarnholm {

namespace {

constexpr std::string_view kReport = "stationReport-msgGM";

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

struct MissilePrice {
  std::string_view missile;
  int low;
  int high;
};
// In the order the prices are drawn; the report lists them in its own order.
constexpr MissilePrice kMissilePrices[] = {
    {"Homing", 1, 4}, {"HVLI", 1, 3}, {"Mine", 2, 5}, {"Nuke", 12, 18}, {"EMP", 7, 13}};
constexpr std::string_view kReportMissiles[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

}  // namespace

void OutpostDefence::stationReport(Entity station) {
  CommsData* data = station.get<CommsData>();
  if (!data) return;
  CommsData& record = *data;
  std::string out = format(_(kReport, "%s %s  %s  %s  Friendliness:%s"), station.getSectorName(),
                           station.getCallSign(), station.getTypeName().value_or(""),
                           station.getFaction().value_or(""),
                           record.friendlyness ? numberText(*record.friendlyness) : std::string("nil"));
  out += "\n" + format(_(kReport, "Shares Energy: %s,  Repairs Hull: %s,  Restocks Scan Probes: %s"),
                       flagText(station.getSharesEnergyWithDocked()), flagText(station.getRepairDocked()),
                       flagText(station.getRestocksScanProbes()));
  out += "\n" + format(_(kReport, "Fix Probes: %s,  Fix Hack: %s,  Fix Scan: %s,  Fix Combat Maneuver: %s,  Fix "
                                  "Destruct: %s, Fix Slow Tube: %s"),
                       flagText(record.probe_launch_repair), flagText(record.hack_repair),
                       flagText(record.scan_repair), flagText(record.combat_maneuver_repair),
                       flagText(record.self_destruct_repair), flagText(record.tube_slow_down_repair));
  // Prices drawn here stay with the station, whose restock charges them later.
  for (const MissilePrice& price : kMissilePrices) {
    if (record.weapon_cost.contains(price.missile)) continue;
    record.weapon_cost[std::string(price.missile)] = irandom(price.low, price.high);
  }
  std::vector<std::string> stock;
  for (const std::string_view missile : kReportMissiles) {
    stock.push_back(entryText(record.weapon_available, missile));
    stock.push_back(entryText(record.weapon_cost, missile));
  }
  out += "\n" + format(_(kReport, "Homing: %s %s,   Nuke: %s %s,   Mine: %s %s,   EMP: %s %s,   HVLI: %s %s"),
                       stock[0], stock[1], stock[2], stock[3], stock[4], stock[5], stock[6], stock[7], stock[8],
                       stock[9]);
  out += "\n" + _(kReport, "Services and their costs and availability:");
  for (const auto& [service, cost] : record.service_cost) {
    out += "\n" + format(_(kReport, "      %s: %s %s"), service, cost, entryText(record.service_available, service));
  }
  if (record.jump_overcharge.value_or(false)) out += "\n" + _(kReport, "      jump overcharge: 10");
  if (!record.upgrade_offer.empty()) {
    out += "\n" + _(kReport, "Upgrade paths for player ship types and their max level:");
    for (const auto& [type, systems] : record.upgrade_offer) {
      out += "\n" + format(_(kReport, "      Ship template type: %s"), type);
      for (const auto& [system, level] : systems) out += "\n" + format(_(kReport, "            %s: %s"), system, level);
    }
  }
  if (!record.goods.empty() || record.trade || record.buy) {
    out += "\n" + _(kReport, "Goods:");
    if (!record.goods.empty()) {
      out += "\n" + _(kReport, "    Sell:");
      for (const auto& [good, held] : record.goods) {
        out += "\n" + format(_(kReport, "        %s: Cost:%s   Quantity:%s"), good, held.cost, held.quantity);
      }
    }
    if (record.trade) {
      out += "\n" + _(kReport, "    Trade:");
      const std::pair<std::string_view, bool> trades[] = {
          {"food", record.trade->food}, {"medicine", record.trade->medicine}, {"luxury", record.trade->luxury}};
      for (const auto& [good, taken] : trades) out += "\n" + format(_(kReport, "        %s: %s"), good, flagText(taken));
    }
    if (record.buy) {
      out += "\n" + _(kReport, "    Buy:");
      for (const auto& [good, price] : *record.buy) out += "\n" + format(_(kReport, "        %s: %s"), good, price);
    }
  }
  addGMMessage(out);
  stationReports();
}

}  // namespace tarnholm
