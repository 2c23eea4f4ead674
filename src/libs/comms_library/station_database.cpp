// Every station that talks to the players gets a page in the science database, filed as friendly
// or neutral: where it is, what docked ships receive there and what its services cost.
#include <cmath>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/comms_library/station_fields.h"

namespace tarnholm {

namespace {

constexpr std::string_view kContext = "scienceDB";

struct StationSize {
  std::string_view type_name;
  std::string_view size;
  std::string_view model;
};

constexpr StationSize kSizes[] = {
    {"Small Station", "Small", "space_station_4"},
    {"Medium Station", "Medium", "space_station_3"},
    {"Large Station", "Large", "space_station_2"},
    {"Huge Station", "Huge", "space_station_1"},
};

struct MissileRestock {
  std::string_view type;
  std::string_view key;
  int cost_min;
  int cost_max;
};

constexpr MissileRestock kRestocks[] = {
    {"Homing", "Restock Homing", 1, 4}, {"HVLI", "Restock HVLI", 1, 3}, {"Mine", "Restock Mine", 2, 5},
    {"Nuke", "Restock Nuke", 12, 18},   {"EMP", "Restock EMP", 7, 13},
};

struct SecondaryRepair {
  std::optional<bool> CommsData::*offered;
  std::string_view service;
  std::string_view key;
};

constexpr SecondaryRepair kRepairs[] = {
    {&CommsData::scan_repair, "scan_repair", "Repair scanners"},
    {&CommsData::combat_maneuver_repair, "combat_maneuver_repair", "Repair combat maneuver"},
    {&CommsData::hack_repair, "hack_repair", "Repair hacking"},
    {&CommsData::probe_launch_repair, "probe_launch_repair", "Repair probe launch"},
    {&CommsData::tube_slow_down_repair, "tube_slow_down_repair", "Repair slow tube"},
    {&CommsData::self_destruct_repair, "self_destruct_repair", "Repair self destruct"},
};

struct ServiceKey {
  std::string_view service;
  std::string_view key;
};

constexpr ServiceKey kServices[] = {
    {"supplydrop", "Drop supplies"},
    {"jumpsupplydrop", "Jump ship drops supplies"},
    {"flingsupplydrop", "Flinger drops supplies"},
    {"reinforcements", "Standard reinforcements"},
    {"hornet_reinforcements", "Hornet reinforcements"},
    {"phobos_reinforcements", "Phobos reinforcements"},
    {"stalker_reinforcements", "Stalker reinforcements"},
    {"amk8_reinforcements", "Adder8 reinforcements"},
    {"activatedefensefleet", "Activate defense fleet"},
    {"servicejonque", "Provide service jonque"},
};

constexpr ServiceKey kUpgradeSystems[] = {
    {"beam", "Beam weapons"},      {"missiles", "Misslie systems"}, {"shield", "Shield"},
    {"hull", "Hull"},              {"impulse", "Impulse systems"},  {"ftl", "FTL engines"},
    {"sensors", "Sensor systems"},
};

/// The branch entry under "Stations", created with its description when missing.
Entity branch(Environment& env, Entity stations, std::string_view name, std::string_view description) {
  if (const auto found = env.queryScienceDatabase(env._(kContext, "Stations"), env._(kContext, name))) return *found;
  const Entity created = *stations.addEntry(env._(kContext, name));
  created.setLongDescription(env._(kContext, description));
  return created;
}

}  // namespace

void CommsLibrary::addStationToDatabase(Entity station) {
  if (config_.addStationToDatabase) {
    config_.addStationToDatabase(station);
    return;
  }
  fileStationInDatabase(station);
}

void CommsLibrary::fileStationInDatabase(Entity station) {
  const auto tr = [this](std::string_view text) { return env_._(kContext, text); };
  Entity stations;
  if (const auto found = env_.queryScienceDatabase(tr("Stations"))) {
    stations = *found;
  } else {
    stations = env_.ScienceDatabase().setName(tr("Stations"));
  }
  // Asked of the station, towards a stand-in of the players' faction.
  const Entity players = env_.Artifact();
  if (config_.player_faction) players.setFaction(*config_.player_faction);
  const bool friendly = station.isFriendly(players);
  const bool enemy = station.isEnemy(players);
  players.destroy();
  if (enemy && !friendly) return;
  const Entity group =
      friendly ? branch(env_, stations, "Friendly",
                        "Friendly stations share their short range telemetry with your ship on the Relay and Strategic "
                        "Map consoles. These are the known friendly stations.")
               : branch(env_, stations, "Neutral",
                        "Neutral stations don't share their short range telemetry with your ship, but they do allow "
                        "for docking. These are the known neutral stations.");
  const std::string call_sign = station.getCallSign();
  const std::string branch_name = friendly ? "Friendly" : "Neutral";
  std::optional<Entity> page = env_.queryScienceDatabase(tr("Stations"), tr(branch_name), call_sign);
  if (!page) {
    page = group.addEntry(call_sign);
    fillFirstStationPage(station, *page);
  }
  const Entity entry = *page;
  std::string docking;
  int services = 0;
  const auto dock = [&](bool provided, std::string_view first, std::string_view after) {
    if (!provided) return;
    docking = services == 0 ? tr(first) : format(tr(after), docking);
    ++services;
  };
  dock(station.getSharesEnergyWithDocked(), "share energy", "%s, share energy");
  dock(station.getRepairDocked(), "repair hull", "%s, repair hull");
  dock(station.getRestocksScanProbes(), "replenish probes", "%s, replenish probes");
  if (services == 1) entry.setKeyValue(tr("Docking Service"), docking);
  if (services > 1) entry.setKeyValue(tr("Docking Services"), docking);
  CommsData* data = station.get<CommsData>();
  if (!data) return;
  if (!data->weapon_available.empty()) {
    if (data->weapon_cost.empty()) {
      CommsData::Map<double> costs;
      for (const MissileRestock& restock : kRestocks) costs.emplace(restock.type, env_.irandom(restock.cost_min, restock.cost_max));
      station.get<CommsData>()->weapon_cost = std::move(costs);
    }
    data = station.get<CommsData>();
    if (data->reputation_cost_multipliers.empty()) data->reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 3.0}};
    const double friend_factor = entryOr(data->reputation_cost_multipliers, "friend", 1.0);
    for (const MissileRestock& restock : kRestocks) {
      const std::optional<double> cost = entryOf(data->weapon_cost, restock.type);
      if (!entryOr(data->weapon_available, restock.type, false) || !cost) continue;
      entry.setKeyValue(tr(restock.key), format(tr("%i reputation each"), static_cast<int>(std::ceil(*cost * friend_factor))));
    }
  }
  for (const SecondaryRepair& repair : kRepairs) {
    const std::optional<double> cost = entryOf(data->service_cost, repair.service);
    if ((data->*repair.offered).value_or(false) && cost) entry.setKeyValue(tr(repair.key), format(tr("%s reputation"), *cost));
  }
  if (!data->service_available.empty()) {
    for (const ServiceKey& service : kServices) {
      const std::optional<double> cost = entryOf(data->service_cost, service.service);
      if (entryOr(data->service_available, service.service, false) && cost) {
        entry.setKeyValue(tr(service.key), format(tr("%s reputation"), *cost));
      }
    }
  }
  for (const auto& [ship_template, levels] : data->upgrade_offer) {
    for (const ServiceKey& system : kUpgradeSystems) {
      const std::optional<int> level = entryOf(levels, system.service);
      if (!level) continue;
      entry.setKeyValue(format("%s %s", ship_template, tr(system.key)), format(tr("Max upgrade level: %i"), *level));
    }
  }
}

void CommsLibrary::fillFirstStationPage(Entity station, Entity page) {
  const auto tr = [this](std::string_view text) { return env_._(kContext, text); };
  std::string description = station.getDescription();
  if (const CommsData* data = station.get<CommsData>()) {
    const auto add = [&](const std::optional<std::string>& text, std::string_view alone, std::string_view after) {
      if (!text || text->empty()) return;
      description = description.empty() ? format(tr(alone), *text) : format(tr(after), description, *text);
    };
    add(data->general, "General Information: %s", "%s\n\nGeneral Information: %s");
    add(data->history, "History: %s", "%s\n\nHistory: %s");
  }
  if (!description.empty()) page.setLongDescription(description);
  const std::string type_name = station.getTypeName().value_or("");
  for (const StationSize& size : kSizes) {
    if (tr(size.type_name) != type_name) continue;
    if (const auto template_entry = env_.queryScienceDatabase(tr("Stations"), tr(size.type_name))) {
      page.setImage(template_entry->getImage());
    }
    page.setModelDataName(size.model);
    page.setKeyValue(tr("Size"), tr(size.size));
  }
  const std::string faction = station.getFaction().value_or("");
  const StationFields* fields = station.get<StationFields>();
  page.setKeyValue(tr("Location, Faction"), fields && fields->roving ? format(tr("Roving, %s"), faction)
                                                                     : format(tr("%s, %s"), station.getSectorName(), faction));
}

}  // namespace tarnholm
