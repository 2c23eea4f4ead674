// The GM's reports on the stations that are not hostile to the crews: services, repairs, prices
// and goods of each.
#include <algorithm>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_report_menu.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

constexpr std::string_view kReport = "stationReport-msgGM";
constexpr std::string_view kMissiles[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

std::string_view flagText(std::optional<bool> flag) {
  if (!flag) return "nil";
  return *flag ? "true" : "false";
}

std::string_view flagText(bool flag) { return flag ? "true" : "false"; }

}  // namespace

void RizuriRorurido::stationReports() {
  stationReportMenu(*this, {.stations = &station_list,
                            .stand_in = [this] { return createEntity().setFaction(player_faction); },
                            .report = [this](Entity station) { stationReport(station); },
                            .main_menu = [this] { mission.mainGMButtons(); }});
}

void RizuriRorurido::stationReport(Entity station) {
  CommsData* data = station.get<CommsData>();
  if (!data) return;
  CommsData& record = *data;
  std::string out = format(_(kReport, "%s %s  %s  %s  Friendliness:%s"), station.getSectorName(),
                           station.getCallSign(), station.getTypeName().value_or(""),
                           station.getFaction().value_or(""),
                           record.friendlyness ? numberText(*record.friendlyness) : std::string("nil"));
  out = format(_(kReport, "%s\nShares Energy: %s,  Repairs Hull: %s,  Restocks Scan Probes: %s"), out,
               flagText(station.getSharesEnergyWithDocked()), flagText(station.getRepairDocked()),
               flagText(station.getRestocksScanProbes()));
  out = format(_(kReport, "%s\nFix Probes: %s,  Fix Hack: %s,  Fix Scan: %s,  Fix Combat Maneuver: %s,  Fix Destruct: "
                          "%s, Fix Slow Tube: %s"),
               out, flagText(record.probe_launch_repair), flagText(record.hack_repair), flagText(record.scan_repair),
               flagText(record.combat_maneuver_repair), flagText(record.self_destruct_repair),
               flagText(std::optional<bool>()));
  // Prices drawn here stay with the station, which its dialogues then keep.
  const bool priced = std::ranges::all_of(kMissiles, [&](std::string_view m) { return record.weapon_cost.contains(m); });
  if (!priced) {
    for (const auto& [missile, price] : drawWeaponCosts()) record.weapon_cost.try_emplace(missile, price);
  }
  std::vector<std::string> stock;
  for (const std::string_view missile : kMissiles) {
    const auto available = record.weapon_available.find(missile);
    stock.emplace_back(available == record.weapon_available.end() ? "nil" : flagText(available->second));
    stock.push_back(numberText(record.weapon_cost.find(missile)->second));
  }
  out = format(_(kReport, "%s\nHoming: %s %s,   Nuke: %s %s,   Mine: %s %s,   EMP: %s %s,   HVLI: %s %s"), out,
               stock[0], stock[1], stock[2], stock[3], stock[4], stock[5], stock[6], stock[7], stock[8], stock[9]);
  out = format(_(kReport, "%s\nServices and their costs and availability:"), out);
  for (const auto& [service, cost] : record.service_cost) out = format(_(kReport, "%s\n      %s: %s"), out, service, cost);
  if (record.jump_overcharge.value_or(false)) out = format(_(kReport, "%s\n      jump overcharge: 10"), out);
  if (!record.goods.empty() || record.trade || record.buy) {
    out = format(_(kReport, "%s\nGoods:"), out);
    if (!record.goods.empty()) {
      out = format(_(kReport, "%s\n    Sell:"), out);
      for (const auto& [good, stock_of] : record.goods) {
        out = format(_(kReport, "%s\n        %s: Cost:%s   Quantity:%s"), out, good, stock_of.cost, stock_of.quantity);
      }
    }
    if (record.trade) {
      out = format(_(kReport, "%s\n    Trade:"), out);
      const TradeGoods& trade = *record.trade;
      for (const auto& [good, taken] : {std::pair{"food", trade.food}, std::pair{"medicine", trade.medicine},
                                        std::pair{"luxury", trade.luxury}}) {
        out = format(_(kReport, "%s\n        %s: %s"), out, good, flagText(taken));
      }
    }
    if (record.buy) {
      out = format(_(kReport, "%s\n    Buy:"), out);
      for (const auto& [good, price] : *record.buy) out = format(_(kReport, "%s\n        %s: %s"), out, good, price);
    }
  }
  addGMMessage(out);
  stationReports();
}

}  // namespace tarnholm
