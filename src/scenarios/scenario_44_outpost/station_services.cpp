// Every group of stations forgets the services that placement gave it and starts from one clean
// set; then a pool of 32 services is dealt over it: to the outpost in pairs, to the ring and the
// terrain one station at a time, and there only to stations not hostile to the crews.
#include <vector>

#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

namespace {

enum class Grant { docking_energy, docking_hull, docking_probes, weapon, repair, system, service };

struct Service {
  std::string_view entry;
  Grant grant;
  /// The missile type, system or service flag named; empty where the grant names none.
  std::string_view key = {};
  std::optional<bool> CommsData::*repair = nullptr;
};

constexpr Service kServicePool[] = {
    {"energy", Grant::docking_energy},
    {"hull", Grant::docking_hull},
    {"restock_probes", Grant::docking_probes},
    {"homing", Grant::weapon, "Homing"},
    {"nuke", Grant::weapon, "Nuke"},
    {"emp", Grant::weapon, "EMP"},
    {"mine", Grant::weapon, "Mine"},
    {"hvli", Grant::weapon, "HVLI"},
    {"fix_scan", Grant::repair, {}, &CommsData::scan_repair},
    {"fix_hack", Grant::repair, {}, &CommsData::hack_repair},
    {"fix_probe_launch", Grant::repair, {}, &CommsData::probe_launch_repair},
    {"fix_combat_maneuver", Grant::repair, {}, &CommsData::combat_maneuver_repair},
    {"fix_self_destruct", Grant::repair, {}, &CommsData::self_destruct_repair},
    {"fix_slow_tube", Grant::repair, {}, &CommsData::tube_slow_down_repair},
    {"fix_reactor", Grant::system, "reactor"},
    {"fix_beam", Grant::system, "beamweapons"},
    {"fix_missile", Grant::system, "missilesystem"},
    {"fix_maneuver", Grant::system, "maneuver"},
    {"fix_impulse", Grant::system, "impulse"},
    {"fix_warp", Grant::system, "warp"},
    {"fix_jump", Grant::system, "jumpdrive"},
    {"fix_front_shield", Grant::system, "frontshield"},
    {"fix_rear_shield", Grant::system, "rearshield"},
    {"supply_drop", Grant::service, "supplydrop"},
    {"reinforcements", Grant::service, "reinforcements"},
    {"hornet_reinforcements", Grant::service, "hornet_reinforcements"},
    {"phobos_reinforcements", Grant::service, "phobos_reinforcements"},
    {"amk3_reinforcements", Grant::service, "amk3_reinforcements"},
    {"amk8_reinforcements", Grant::service, "amk8_reinforcements"},
    {"jump_overcharge", Grant::service, "jump_overcharge"},
    {"shield_overcharge", Grant::service, "shield_overcharge"},
    {"jonque", Grant::service, "jonque"},
};

constexpr std::string_view kMissiles[] = {"Homing", "Nuke", "EMP", "Mine", "HVLI"};
constexpr std::string_view kSystems[] = {"reactor", "beamweapons", "missilesystem", "maneuver",  "impulse",
                                         "warp",    "jumpdrive",   "frontshield",   "rearshield"};
constexpr std::string_view kServiceFlags[] = {"supplydrop",          "reinforcements",      "hornet_reinforcements",
                                              "phobos_reinforcements", "amk3_reinforcements", "amk8_reinforcements",
                                              "jump_overcharge",     "shield_overcharge",   "jonque"};

struct PriceRange {
  std::string_view service;
  int low;
  int high;
};
constexpr PriceRange kReinforcementPrices[] = {
    {"supplydrop", 90, 110},           {"reinforcements", 140, 160},      {"hornet_reinforcements", 75, 125},
    {"phobos_reinforcements", 175, 225}, {"amk3_reinforcements", 75, 125}, {"amk8_reinforcements", 150, 200},
};
constexpr std::string_view kRepairPrices[] = {"scan_repair",          "hack_repair",          "probe_launch_repair",
                                              "self_destruct_repair", "tube_slow_down_repair", "combat_maneuver_repair"};
constexpr std::optional<bool> CommsData::*kRepairFlags[] = {
    &CommsData::probe_launch_repair,    &CommsData::scan_repair,          &CommsData::hack_repair,
    &CommsData::combat_maneuver_repair, &CommsData::self_destruct_repair, &CommsData::tube_slow_down_repair};

std::vector<const Service*> freshPool() {
  std::vector<const Service*> pool;
  for (const Service& service : kServicePool) pool.push_back(&service);
  return pool;
}

}  // namespace

void OutpostDefence::resetServices(Entity station) {
  station.setSharesEnergyWithDocked(false).setRepairDocked(false).setRestocksScanProbes(false);
  CommsData& record = *station.getOrCreate<CommsData>();
  for (const std::string_view missile : kMissiles) record.weapon_available[std::string(missile)] = false;
  for (const auto flag : kRepairFlags) record.*flag = false;
  record.system_repair.clear();
  for (const std::string_view system : kSystems) {
    const int cost = irandom(1, 9);
    const double max = random(0.7, 0.99);
    record.system_repair[std::string(system)] = {.avail = false, .cost = cost, .max = max};
  }
  record.service_available.clear();
  for (const std::string_view flag : kServiceFlags) record.service_available[std::string(flag)] = false;
  record.service_cost.clear();
  for (const PriceRange& price : kReinforcementPrices) {
    record.service_cost[std::string(price.service)] = irandom(price.low, price.high);
  }
  const int overcharge_steps = irandom(1, 5);
  record.service_cost["shield_overcharge"] = 5 * overcharge_steps;
  for (const std::string_view repair : kRepairPrices) record.service_cost[std::string(repair)] = irandom(2, 7);
}

void OutpostDefence::grantService(Entity station, std::string_view entry) {
  const Service* service = nullptr;
  for (const Service& candidate : kServicePool) {
    if (candidate.entry == entry) service = &candidate;
  }
  if (!service) return;
  CommsData& record = *station.getOrCreate<CommsData>();
  switch (service->grant) {
    case Grant::docking_energy:
      station.setSharesEnergyWithDocked(true);
      break;
    case Grant::docking_hull:
      station.setRepairDocked(true);
      break;
    case Grant::docking_probes:
      station.setRestocksScanProbes(true);
      break;
    case Grant::weapon:
      record.weapon_available[std::string(service->key)] = true;
      break;
    case Grant::repair:
      record.*service->repair = true;
      break;
    case Grant::system:
      record.system_repair[std::string(service->key)].avail = true;
      break;
    case Grant::service:
      record.service_available[std::string(service->key)] = true;
      break;
  }
}

void OutpostDefence::dealServicesInPairs(const std::vector<Entity>& group) {
  for (const Entity station : group) resetServices(station);
  std::vector<const Service*> services = freshPool();
  std::vector<Entity> stations;
  while (const std::optional<const Service*> service = tableRemoveRandom(*this, services)) {
    for (int pick = 0; pick < 2; ++pick) {
      if (stations.empty()) stations = group;
      if (const std::optional<Entity> station = tableRemoveRandom(*this, stations)) {
        grantService(*station, (*service)->entry);
      }
    }
  }
}

void OutpostDefence::dealServicesSingly(const std::vector<Entity>& group) {
  for (const Entity station : group) resetServices(station);
  // The headquarters is of the crews' faction: whoever is hostile to it is hostile to them.
  std::vector<Entity> eligible;
  for (const Entity station : group) {
    if (station.isValid() && !station.isEnemy(station_regional_hq)) eligible.push_back(station);
  }
  std::vector<const Service*> services = freshPool();
  std::vector<Entity> stations;
  while (const std::optional<const Service*> service = tableRemoveRandom(*this, services)) {
    if (stations.empty()) stations = eligible;
    if (const std::optional<Entity> station = tableRemoveRandom(*this, stations)) {
      grantService(*station, (*service)->entry);
    }
  }
}

}  // namespace tarnholm
