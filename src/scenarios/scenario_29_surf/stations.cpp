// The stations of the wave defence: where they stand, how the fourteen services are split among
// them, why the friendly ones lack what they lack, and the goods for improvement missions.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/station_fields.h"
#include "libs/utils.h"
#include "scenarios/scenario_29_surf/tables.h"
#include "scenarios/scenario_29_surf/wave_defence.h"

namespace tarnholm {

namespace {

constexpr std::string_view kServices[] = {
    "energy",         "hull",          "restock_probes",        "homing",
    "nuke",           "emp",           "mine",                  "hvli",
    "supply_drop",    "reinforcements", "hornet_reinforcements", "phobos_reinforcements",
    "amk3_reinforcements", "amk8_reinforcements",
};
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "EMP", "Mine", "HVLI"};
// Service key to the missile type it sells.
struct MissileService {
  std::string_view service;
  std::string_view type;
};
constexpr MissileService kMissileServices[] = {
    {"homing", "Homing"}, {"nuke", "Nuke"}, {"emp", "EMP"}, {"mine", "Mine"}, {"hvli", "HVLI"}};
constexpr std::string_view kServiceFlags[] = {"supplydrop", "reinforcements", "hornet_reinforcements",
                                              "phobos_reinforcements", "amk3_reinforcements", "amk8_reinforcements"};
struct PriceRange {
  std::string_view service;
  int low;
  int high;
};
constexpr PriceRange kServicePrices[] = {
    {"supplydrop", 90, 110},           {"reinforcements", 140, 160},      {"hornet_reinforcements", 75, 125},
    {"phobos_reinforcements", 175, 225}, {"amk3_reinforcements", 75, 125}, {"amk8_reinforcements", 150, 200},
};
constexpr std::string_view kMissileMissionGoods[] = {"nickel",    "platinum", "gold",    "dilithium",
                                                     "tritanium", "cobalt",   "circuit", "filament"};

/// Every station without services; `fresh_missiles` gives it a new missile table.
void resetServices(WaveDefence& scenario, Entity station, bool fresh_missiles) {
  station.setSharesEnergyWithDocked(false).setRepairDocked(false).setRestocksScanProbes(false);
  CommsData& data = *station.getOrCreate<CommsData>();
  if (fresh_missiles) data.weapon_available.clear();
  for (const std::string_view type : kMissileTypes) data.weapon_available[std::string(type)] = false;
  data.service_available.clear();
  for (const std::string_view flag : kServiceFlags) data.service_available[std::string(flag)] = false;
  data.service_cost.clear();
  for (const PriceRange& price : kServicePrices) {
    data.service_cost[std::string(price.service)] = scenario.irandom(price.low, price.high);
  }
}

void switchOn(Entity station, std::string_view service) {
  if (service == "energy") {
    station.setSharesEnergyWithDocked(true);
    return;
  }
  if (service == "hull") {
    station.setRepairDocked(true);
    return;
  }
  if (service == "restock_probes") {
    station.setRestocksScanProbes(true);
    return;
  }
  CommsData& data = *station.getOrCreate<CommsData>();
  for (const MissileService& missile : kMissileServices) {
    if (missile.service == service) {
      data.weapon_available[std::string(missile.type)] = true;
      return;
    }
  }
  data.service_available[service == "supply_drop" ? std::string("supplydrop") : std::string(service)] = true;
}

}  // namespace

void WaveDefence::constructEnvironment() {
  // The friendly stations near the origin.
  const double a = random(0, 360);
  const double first_range = random(2000, 5000);
  const Vec2 first_at = vectorFromAngle(a, first_range);
  const std::optional<std::string> first_group = tableRemoveRandom(*this, name_categories);
  if (const std::optional<Entity> first = placement.placeStation(first_at.x, first_at.y, first_group, "Diver Uvud")) {
    setReinforcements(*first);
    friendly_stations.push_back(*first);
    station_list.push_back(*first);
  }
  const double offset_angle = random(-60, 60);
  const double second_range = random(2000, 5000);
  const Vec2 second_at = first_at + vectorFromAngle(a + offset_angle, second_range);
  const std::optional<std::string> second_group = tableRemoveRandom(*this, name_categories);
  std::optional<Entity> second = placement.placeStation(second_at.x, second_at.y, second_group, "Diver Uvud");
  if (second) {
    setReinforcements(*second);
    friendly_stations.push_back(*second);
  }
  spreadServiceToStations(friendly_stations);
  if (second) station_list.push_back(*second);

  // Reasons for the docking services that each friendly station lacks.
  struct DockingLack {
    std::string_view service;
    bool (Entity::*offered)() const;
    std::optional<std::string> StationFields::*reason;
  };
  static constexpr DockingLack kLacks[] = {
      {"restock_probes", &Entity::getRestocksScanProbes, &StationFields::probe_fail_reason},
      {"hull", &Entity::getRepairDocked, &StationFields::repair_fail_reason},
      {"energy", &Entity::getSharesEnergyWithDocked, &StationFields::energy_fail_reason},
  };
  for (const Entity station : friendly_stations) {
    for (const DockingLack& lack : kLacks) {
      StationFields& fields = *station.getOrCreate<StationFields>();
      if ((station.*lack.offered)() || fields.*lack.reason) continue;
      const std::span<const FailReason> reasons = wave_defence::missionReasons(lack.service);
      const std::size_t pick = randomIndex(*this, reasons.size());
      fields.*lack.reason = _("situationReport-comms", reasons[pick].reason);
      mission_goods[std::string(lack.service)] = {reasons[pick].goods.begin(), reasons[pick].goods.end()};
    }
  }

  // Nebulae.
  const double nebula_angle = random(0, 360);
  const Vec2 nebula_centre = vectorFromAngle(nebula_angle, 15000);
  for (int i = 0; i < 5; ++i) {
    const double angle = random(0, 360);
    const double range = random(2500, 10000);
    const Vec2 at = nebula_centre + vectorFromAngle(angle, range);
    Nebula().setPosition(at.x, at.y);
  }

  // Asteroid belts.
  const double belt_count = random(2, 7);
  for (int cnt = 1; cnt <= belt_count; ++cnt) {
    const double major = random(0, 360);
    const double minor = random(0, 360);
    const double belt_range = random(3000, 15000 + 5000 * cnt);
    const Vec2 centre = vectorFromAngle(major, belt_range);
    const auto place = [&](Entity asteroid, double width) {
      const double across = random(-width, width);
      const double along = random(-10000, 10000);
      const Vec2 at = centre + vectorFromAngle(minor, across) + vectorFromAngle(minor + 90, along);
      const double s1 = random(4, 300);
      const double s2 = random(4, 300);
      const double s3 = random(4, 300);
      asteroid.setPosition(at.x, at.y).setSize(s1 + s2 + s3);
    };
    for (int i = 0; i < 25; ++i) place(Asteroid(), 1000);
    for (int i = 0; i < 50; ++i) place(VisualAsteroid(), 1500);
  }

  // The neutral stations farther out.
  for (int i = 0; i < 6; ++i) {
    std::optional<std::string> group = tableRemoveRandom(*this, name_categories);
    if (!group) group = "RandomHumanNeutral";
    const std::optional<Entity> station = placement.placeStation(0.0, 0.0, group, "Independent");
    if (!station) continue;
    const double angle = random(0, 360);
    const double range = random(15000, 30000);
    setCirclePos(*station, 0, 0, angle, range);
    neutral_stations.push_back(*station);
    station_list.push_back(*station);
  }
  spreadServiceToStationPairs(neutral_stations);
  setImprovementMissions();
}

void WaveDefence::setReinforcements(Entity station) { *station.getOrCreate<CommsData>() = CommsData{}; }

void WaveDefence::spreadServiceToStations(const std::vector<Entity>& stations) {
  for (const Entity station : stations) resetServices(*this, station, true);
  std::vector<std::string_view> services(std::begin(kServices), std::end(kServices));
  std::vector<Entity> pool;
  while (const std::optional<std::string_view> service = tableRemoveRandom(*this, services)) {
    if (pool.empty()) pool = stations;
    if (const std::optional<Entity> station = tableRemoveRandom(*this, pool)) switchOn(*station, *service);
  }
}

void WaveDefence::spreadServiceToStationPairs(const std::vector<Entity>& stations) {
  for (const Entity station : stations) resetServices(*this, station, false);
  std::vector<std::string_view> services(std::begin(kServices), std::end(kServices));
  std::vector<Entity> pool;
  while (const std::optional<std::string_view> service = tableRemoveRandom(*this, services)) {
    for (int pick = 0; pick < 2; ++pick) {
      if (pool.empty()) pool = stations;
      if (const std::optional<Entity> station = tableRemoveRandom(*this, pool)) switchOn(*station, *service);
    }
  }
}

void WaveDefence::setImprovementMissions() {
  for (const std::string_view type : kMissileTypes) {
    std::vector<std::string> goods(std::begin(kMissileMissionGoods), std::end(kMissileMissionGoods));
    if (type == "Homing" || type == "Nuke" || type == "EMP") goods.emplace_back("sensor");
    mission_goods[std::string(type)] = std::move(goods);
  }

  // Mission to the neutral stations that sell any of its goods, with those goods.
  std::map<std::string, std::vector<std::pair<Entity, std::vector<std::string>>>, std::less<>> matches;
  for (const Entity station : neutral_stations) {
    const CommsData* data = station.get<CommsData>();
    if (!data) continue;
    for (const auto& [good, stock] : data->goods) {
      for (const auto& [name, candidates] : mission_goods) {
        if (std::find(candidates.begin(), candidates.end(), good) == candidates.end()) continue;
        auto& stations = matches[name];
        if (stations.empty() || stations.back().first != station) stations.push_back({station, {}});
        stations.back().second.push_back(good);
      }
    }
  }

  std::set<Entity> taken_stations;
  std::set<std::string, std::less<>> taken_goods;
  for (auto& [name, stations] : matches) {
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < stations.size(); ++i) {
      if (!taken_stations.contains(stations[i].first)) free.push_back(i);
    }
    const std::optional<std::size_t> chosen = tableRemoveRandom(*this, free);
    if (!chosen) continue;
    const auto& [station, goods] = stations[*chosen];
    taken_stations.insert(station);
    const std::optional<std::string> good = tableSelectRandom(*this, goods);
    if (!good || taken_goods.contains(*good)) continue;
    mission_good[name] = {*good, station};
    mission_goods[name] = {*good};
    taken_goods.insert(*good);
    station.getOrCreate<StationFields>()->selected_mission_good = *good;
  }

  for (auto& [name, candidates] : mission_goods) {
    if (candidates.size() <= 1) continue;
    std::vector<std::string> untaken;
    for (const std::string& good : candidates) {
      if (!taken_goods.contains(good)) untaken.push_back(good);
    }
    if (untaken.empty()) {
      mission_good[name] = {*tableSelectRandom(*this, candidates), std::nullopt};
      continue;
    }
    const std::string good = *tableSelectRandom(*this, untaken);
    mission_good[name] = {good, std::nullopt};
    taken_goods.insert(good);
  }

  for (auto& [name, record] : mission_good) {
    if (record.station) continue;
    for (const Entity station : neutral_stations) {
      StationFields& fields = *station.getOrCreate<StationFields>();
      if (fields.selected_mission_good) continue;
      const int quantity = irandom(3, 8);
      const int cost = irandom(40, 80);
      station.getOrCreate<CommsData>()->goods[record.good] = {quantity, static_cast<double>(cost)};
      fields.selected_mission_good = record.good;
      record.station = station;
      break;
    }
  }
}

}  // namespace tarnholm
