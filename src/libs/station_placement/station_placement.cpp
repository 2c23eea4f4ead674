#include "libs/station_placement/station_placement.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "libs/station_placement/station_pool.h"

namespace tarnholm {

namespace {

// The nine primary systems, in the order their repairs are rolled.
constexpr std::array<std::string_view, 9> kPrimarySystems{"reactor",  "beamweapons", "missilesystem",
                                                          "maneuver", "impulse",     "warp",
                                                          "jumpdrive", "frontshield", "rearshield"};

struct MinorRepair {
  std::optional<bool> CommsData::*flag;
  std::string_view name;
  double base_chance;
};

// Rolled in this order, each passing one priced at once.
constexpr MinorRepair kMinorRepairs[] = {
    {&CommsData::probe_launch_repair, "probe_launch_repair", 20},
    {&CommsData::scan_repair, "scan_repair", 30},
    {&CommsData::hack_repair, "hack_repair", 10},
    {&CommsData::combat_maneuver_repair, "combat_maneuver_repair", 15},
    {&CommsData::self_destruct_repair, "self_destruct_repair", 25},
};

constexpr double kJumpOverchargeChance = 5;
constexpr double kSharesEnergyChance = 50;
constexpr double kRepairsDockedChance = 55;
constexpr double kRestocksProbesChance = 45;
constexpr double kSystemRepairChance = 60;

const MissionState::Map<double> kDefaultTemplateChance{
    {"Small Station", 0}, {"Medium Station", 20}, {"Large Station", 30}, {"Huge Station", 40}};

const MissionState::Map<double> kDefaultFactionServiceChance{
    {"Diver Uvud", 0}, {"Radadir", 0}, {"Independent", 0}, {"Devudored", 0}, {"Ghosts", 0},
    {"Vedodoza", 0},   {"Dizede", 0},  {"TSN", 0},         {"USN", 0},       {"CUF", 0}};

// The picks that draw from every record left in some of the groups.
struct RandomPick {
  std::string_view name;
  std::string_view exhausted;
  bool (*takes)(std::string_view group);
};

constexpr RandomPick kRandomPicks[] = {
    {"Random",
     "place station diagnostic: pick station returned nothing, station selection lists empty, all groups exhausted, "
     "name is Random",
     [](std::string_view) { return true; }},
    {"RandomHumanNeutral",
     "place station diagnostic: pick station returned nothing, station selection lists that are not Generic and not "
     "Sinister are empty, name is RandomHumanNeutral",
     [](std::string_view group) { return group != "Generic" && group != "Sinister"; }},
    {"RandomGenericSinister",
     "place station diagnostic: pick station returned nothing, station selection lists Generic and Sinister are "
     "empty, name is RandomGenericSinister",
     [](std::string_view group) { return group == "Generic" || group == "Sinister"; }},
};

constexpr std::string_view kPriorityExhausted =
    "place station diagnostic: pick station returned nothing, station selection lists empty, all groups exhausted, "
    "name is nil";
constexpr std::string_view kNameNotFound =
    "place station error: Name provided to place station not found in groups or stations, nor is it an accepted "
    "specialized name, like Random, RandomHumanNeutral or RandomGenericSinister";

struct Candidate {
  std::size_t group;
  std::size_t record;
};

void addGroup(const StationPool& pool, std::size_t group, std::vector<Candidate>& out) {
  for (std::size_t record = 0; record < pool[group].records.size(); ++record) out.push_back({group, record});
}

std::optional<std::size_t> findGroup(const StationPool& pool, std::string_view name) {
  for (std::size_t group = 0; group < pool.size(); ++group) {
    if (pool[group].name == name) return group;
  }
  return std::nullopt;
}

std::string tabbed(std::initializer_list<std::string_view> fields) {
  std::string line;
  for (const std::string_view field : fields) {
    if (!line.empty()) line.push_back('\t');
    line += field;
  }
  return line;
}

// The records that a pick may take, or why there are none.
struct Selection {
  std::vector<Candidate> candidates;
  /// The last field of the diagnostic line of a pick that names no group and no station.
  std::string picked_by;
  bool by_group = false;
  std::string failure;
  /// The failure is printed also without diagnostics.
  bool failure_always = false;
};

Selection selectCandidates(const StationPool& pool, const std::optional<std::vector<std::string>>& priority,
                           std::optional<std::string_view> name) {
  Selection selection;
  std::vector<Candidate>& candidates = selection.candidates;
  const auto random_pick = name ? std::ranges::find(kRandomPicks, *name, &RandomPick::name) : std::end(kRandomPicks);
  if (!name) {
    for (const std::string& group_name : priority.value_or(std::vector<std::string>{})) {
      const auto group = findGroup(pool, group_name);
      if (!group || pool[*group].records.empty()) continue;
      addGroup(pool, *group, candidates);
      break;
    }
    selection.picked_by = "name is nil";
    selection.failure = kPriorityExhausted;
  } else if (random_pick != std::end(kRandomPicks)) {
    for (std::size_t group = 0; group < pool.size(); ++group) {
      if (random_pick->takes(pool[group].name)) addGroup(pool, group, candidates);
    }
    selection.picked_by = "name is " + std::string(*name);
    selection.failure = random_pick->exhausted;
  } else if (const auto group = findGroup(pool, *name)) {
    addGroup(pool, *group, candidates);
    selection.by_group = true;
    selection.failure = tabbed(
        {"place station diagnostic: pick station returned nothing, station selection list provided:", *name,
         "...was empty"});
  } else {
    for (std::size_t g = 0; g < pool.size() && candidates.empty(); ++g) {
      const auto& records = pool[g].records;
      const auto it = std::ranges::find(records, *name, &StationRecord::name);
      if (it != records.end()) candidates.push_back({g, static_cast<std::size_t>(it - records.begin())});
    }
    selection.failure = kNameNotFound;
    selection.failure_always = true;
  }
  return selection;
}

std::string handleText(Entity entity) { return format("entity #%d", entity.id().seq); }

// A size or faction that the map does not name counts 0.
double modifierOf(const std::optional<MissionState::Map<double>>& map, std::string_view key) {
  if (!map) return 0.0;
  const auto it = map->find(key);
  return it == map->end() ? 0.0 : it->second;
}

}  // namespace

StationPlacement::StationPlacement(Environment& env, MissionState& mission, StationPlacementDef def)
    : env_(env), mission_(mission), diagnostic_(def.diagnostic) {}

// Here, where the pool's records are complete.
StationPlacement::~StationPlacement() = default;

void StationPlacement::resetStationPool() { station_pool_.reset(); }

const MissionState::Map<double>& StationPlacement::defaultTemplateChance() { return kDefaultTemplateChance; }

const MissionState::Map<double>& StationPlacement::defaultFactionServiceChance() {
  return kDefaultFactionServiceChance;
}

std::optional<Entity> StationPlacement::placeStation(std::optional<double> x, std::optional<double> y,
                                                     std::optional<std::string_view> name,
                                                     std::optional<std::string_view> faction,
                                                     std::optional<std::string_view> size) {
  if (!x) {
    env_.print("The first parameter that the function placeStation expects is an x coordinate. Nil is not valid");
    return std::nullopt;
  }
  if (!y) {
    env_.print("The second parameter that the function placeStation expects is an y coordinate. Nil is not valid");
    return std::nullopt;
  }
  const std::optional<Pick> pick = pickStation(name, size);
  if (!pick) {
    env_.print(tabbed({"place station error: Sub function pick station did not return a group name. Nil is not valid. "
                       "Parameter name passed:",
                       name.value_or("nil")}));
    return std::nullopt;
  }
  const Entity station = pick->station;
  station.setPosition(*x, *y);
  std::string faction_name = "Independent";
  if (faction) {
    faction_name = *faction;
  } else if (mission_.stationFaction) {
    faction_name = *mission_.stationFaction;
  }
  station.setFaction(faction_name);
  rollServices(station, faction_name);
  return station;
}

void StationPlacement::rollServices(Entity station, std::string_view faction) {
  if (!mission_.faction_station_service_chance) mission_.faction_station_service_chance = kDefaultFactionServiceChance;
  const double modifier = modifierOf(mission_.station_template_chance, station.getTypeName().value_or("")) +
                          modifierOf(mission_.faction_station_service_chance, faction);

  CommsData& record = *station.getOrCreate<CommsData>();
  for (const MinorRepair& repair : kMinorRepairs) {
    const bool offered = rollChance(repair.base_chance + modifier);
    record.*repair.flag = offered;
    if (offered) record.service_cost[std::string(repair.name)] = env_.irandom(2, 8);
  }
  record.jump_overcharge = rollChance(kJumpOverchargeChance + modifier);
  station.setSharesEnergyWithDocked(rollChance(kSharesEnergyChance + modifier));
  station.setRepairDocked(rollChance(kRepairsDockedChance + modifier));
  station.setRestocksScanProbes(rollChance(kRestocksProbesChance + modifier));
  CommsData::Map<SystemRepairOffer> system_repair;
  CommsData::Map<bool> coolant_pump_repair;
  for (const std::string_view system : kPrimarySystems) {
    system_repair[std::string(system)].avail = rollChance(kSystemRepairChance + modifier);
    coolant_pump_repair[std::string(system)] = rollChance(kSystemRepairChance + modifier);
  }
  record.system_repair = std::move(system_repair);
  record.coolant_pump_repair = std::move(coolant_pump_repair);
}

bool StationPlacement::rollChance(double chance) { return env_.random(1, 100) <= chance; }

std::optional<StationPlacement::Pick> StationPlacement::pickStation(std::optional<std::string_view> name,
                                                                    std::optional<std::string_view> size) {
  if (!station_pool_) populateStationPool();
  if (!mission_.station_template_chance) mission_.station_template_chance = kDefaultTemplateChance;
  StationPool& pool = *station_pool_;

  const Selection selection = selectCandidates(pool, mission_.station_priority, name);
  const std::vector<Candidate>& candidates = selection.candidates;
  if (candidates.empty()) {
    if (diagnostic_ || selection.failure_always) env_.print(selection.failure);
    return std::nullopt;
  }

  std::size_t chosen = 0;
  if (candidates.size() > 1) {
    const int draw = env_.scriptIrandom(1, static_cast<int>(candidates.size()));
    chosen = static_cast<std::size_t>(draw - 1);
  }
  const Candidate candidate = candidates[chosen];

  const Entity station = env_.SpaceStation();
  setStationTemplate(station, size);
  // After the template, which puts the standard dialogue back.
  if (mission_.commsStation) station.setCommsScript("").setCommsFunction(mission_.commsStation);

  StationGroup& group = pool[candidate.group];
  auto record = group.records.begin() + static_cast<std::ptrdiff_t>(candidate.record);
  station.setCallSign(record->name).setDescription(record->data.description.value_or(""));
  *station.getOrCreate<CommsData>() = std::move(record->data);
  group.records.erase(record);

  if (diagnostic_ && !selection.picked_by.empty()) {
    env_.print(tabbed({"place station diagnostic: pick station returned group:", group.name, "...and station:",
                       handleText(station), station.getCallSign(), selection.picked_by}));
  } else if (diagnostic_ && selection.by_group) {
    env_.print(tabbed({"place station diagnostic: pick station returned group (which was passed in):", group.name,
                       "...and station:", handleText(station), station.getCallSign()}));
  }
  return Pick{group.name, station};
}

void StationPlacement::setStationTemplate(Entity station, std::optional<std::string_view> size) {
  const bool accepted = size && mission_.station_template_chance && mission_.station_template_chance->contains(*size);
  station.setTemplate(accepted ? std::string(*size) : szt());
}

std::string StationPlacement::szt() {
  const double roll = env_.random(1, 100);
  std::string size = "Small Station";
  if (roll <= 8) {
    size = "Huge Station";
  } else if (roll <= 24) {
    size = "Large Station";
  } else if (roll <= 50) {
    size = "Medium Station";
  }
  size_template_ = size;
  return size;
}

}  // namespace tarnholm
