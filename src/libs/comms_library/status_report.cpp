// The station's status report: hull and shields, its docking services, and as the scenario
// configures, the systems it repairs, its goods, its upgrades and its improvement missions.
#include <cmath>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm {

namespace {

struct SystemName {
  std::string_view key;
  std::string_view name;
};

// The report's names of the major systems.
constexpr SystemName kMajorSystems[] = {
    {"reactor", "reactor"},          {"beamweapons", "beam weapons"}, {"missilesystem", "missile system"},
    {"maneuver", "maneuver"},        {"impulse", "impulse"},          {"warp", "warp drive"},
    {"jumpdrive", "jump drive"},     {"frontshield", "front shield"}, {"rearshield", "rear shield"},
};

struct MinorSystem {
  std::optional<bool> CommsData::*repairs;
  std::string_view name;
};

constexpr MinorSystem kMinorSystems[] = {
    {&CommsData::scan_repair, "scanners"},
    {&CommsData::combat_maneuver_repair, "combat maneuver"},
    {&CommsData::hack_repair, "hacking"},
    {&CommsData::probe_launch_repair, "probe launch"},
    {&CommsData::tube_slow_down_repair, "slow tube"},
    {&CommsData::self_destruct_repair, "self destruct"},
};

int percent(double level, double max) { return max > 0 ? static_cast<int>(std::floor(level / max * 100)) : 0; }

}  // namespace

void CommsLibrary::statusReport() {
  const Entity station = this->station();
  const auto tr = [this](std::string_view text) { return env_._("situationReport-comms", text); };
  std::string report = format(tr("Hull:%s%%"), percent(station.getHull(), station.getHullMax()));
  const int shields = station.getShieldCount();
  if (shields == 1) {
    report = format(tr("%s\nShield:%s%%"), report, percent(station.getShieldLevel(0), station.getShieldMax(0)));
  } else {
    report = format(tr("%s\nShields:"), report);
    for (int i = 0; i < shields; ++i) {
      report = format(tr("%s   %s:%s%%"), report, i, percent(station.getShieldLevel(i), station.getShieldMax(i)));
    }
  }
  auto [with_services, improvements] = catalogImprovements(report);
  report = std::move(with_services);
  const CommsData* data = stationData();
  // Appends "header name, name." as a line when any name qualifies.
  const auto repairLine = [&](std::string_view header, const auto& systems, const auto& repaired) {
    std::string line = tr(header);
    bool any = false;
    for (const auto& system : systems) {
      if (!repaired(system)) continue;
      line = format(any ? "%s, %s" : "%s %s", line, tr(system.name));
      any = true;
    }
    if (any) report = format("%s\n%s.", report, line);
  };
  if (config_.include_major_systems_repair_in_status && data) {
    repairLine("Repair these major systems:", kMajorSystems,
               [&](const SystemName& s) { return entryOr(data->system_repair, s.key, SystemRepairOffer{}).avail; });
  }
  if (config_.include_minor_systems_repair_in_status && data) {
    repairLine("Repair these minor systems:", kMinorSystems,
               [&](const MinorSystem& s) { return (data->*s.repairs).value_or(false); });
  }
  if (!config_.good_desc) initializeGoodDescription();
  if (config_.include_goods_for_sale_in_status && data) {
    std::string line;
    for (const auto& [good, stock] : data->goods) {
      if (stock.quantity <= 0) continue;
      if (line.empty()) line = format(tr("%s\nGoods or components available:"), report);
      line = format(tr("%s %s@%s"), line, entryOr(*config_.good_desc, good, good), stock.cost);
    }
    if (!line.empty()) report = std::move(line);
  }
  if (config_.include_goods_wanted_in_status && data && data->buy) {
    std::string line;
    for (const auto& [good, price] : *data->buy) {
      if (price <= 0) continue;
      if (line.empty()) line = format(tr("%s\nWill buy these goods:"), report);
      line = format(tr("%s %s@%s"), line, entryOr(*config_.good_desc, good, good), price);
    }
    if (!line.empty()) report = std::move(line);
  }
  env_.setCommsMessage(report);
  if (config_.upgrade_button_in_status) reply(tr("Can your station perform upgrades on our ship?"), [this] { upgradeQuestion(); });
  if (config_.station_improvement_button_in_status && !improvements.empty() &&
      (friendliness() > 33 || ship().isDocked(station))) {
    improveStationService(improvements);
  }
  backReply();
}

void CommsLibrary::upgradeQuestion() {
  const auto tr = [this](std::string_view text) { return env_._("dockingServicesStatus-comms", text); };
  const CommsData* data = stationData();
  const std::string type_name = ship().getTypeName().value_or("");
  const auto offer = data ? data->upgrade_offer.find(type_name) : CommsData::Map<CommsData::Map<int>>::const_iterator{};
  if (!data || data->upgrade_offer.empty()) {
    env_.setCommsMessage(tr("No ship upgrades available"));
  } else if (offer == data->upgrade_offer.end()) {
    env_.setCommsMessage(tr("No ship upgrades available for your ship"));
  } else {
    const upgrades::TemplateUpgradePath* path = upgradePathOf(ship());
    const PlayerShipFields* fields = ship().get<PlayerShipFields>();
    std::string lines;
    for (const auto& [offered, highest] : offer->second) {
      const std::string system = offered;
      const std::optional<int> level = fields && fields->upgrade_levels ? entryOf(*fields->upgrade_levels, system)
                                                                        : std::nullopt;
      if (!path || !level || !(highest > *level)) continue;
      std::optional<std::string> desc;
      upgrades::forEachSystem(*path, [&](upgrades::UpgradeSystem key, const auto& list) {
        if (upgrades::systemKey(key) != system) return;
        if (const auto* next = list.level(*level + 1)) desc = next->desc;
      });
      if (desc) lines = format("%s\n        %s: %s", lines, system, *desc);
    }
    env_.setCommsMessage(lines.empty() ? tr("No more ship upgrades available for your ship")
                                       : format("%s%s", tr("We can provide the following upgrades:\n    system: description"),
                                                lines));
  }
  reply(env_._("dockingServicesStatus-comms", "Explain ship upgrade categories"), [this] { explainShipUpgrades(); });
  backReply();
}

}  // namespace tarnholm
