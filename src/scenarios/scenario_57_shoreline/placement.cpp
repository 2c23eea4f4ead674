// The mission's own station placement over its own pool: a record picked by name, group or at
// random becomes a station, with docking services rolled and rules tied to particular names.
#include <algorithm>
#include <array>

#include "libs/mission_kit/named_station_goods.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_pool_rows.h"
#include "libs/mission_kit/station_sizes.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"
#include "scenarios/scenario_57_shoreline/tables.h"

namespace tarnholm {

namespace {

using RecordPool = shoreline::Map<shoreline::Map<CommsData>>;

/// A record that a pick may take: its group and its name.
struct Candidate {
  std::string_view group;
  std::string_view name;
};

/// The records of the groups that `admits` lets in, in group and name order.
template <class Admits>
std::vector<Candidate> candidates(const RecordPool& pool, Admits admits) {
  std::vector<Candidate> found;
  for (const auto& [group, records] : pool) {
    if (!admits(group)) continue;
    for (const auto& [name, record] : records) found.push_back({group, name});
  }
  return found;
}

}  // namespace

std::optional<Shoreline::Picked> Shoreline::pickStation(std::optional<std::string_view> name) {
  if (!station_pool) populateStationPool();
  RecordPool& pool = *station_pool;
  std::vector<Candidate> choice;
  bool by_name = false;
  if (!name) {
    for (const std::string& group : station_priority) {
      choice = candidates(pool, [&](std::string_view g) { return g == group; });
      if (!choice.empty()) break;
    }
  } else if (*name == "Random") {
    choice = candidates(pool, [](std::string_view) { return true; });
  } else if (*name == "RandomHumanNeutral") {
    choice = candidates(pool, [](std::string_view g) { return g != "Generic" && g != "Sinister"; });
  } else if (*name == "RandomGenericSinister") {
    choice = candidates(pool, [](std::string_view g) { return g == "Generic" || g == "Sinister"; });
  } else if (pool.contains(*name)) {
    choice = candidates(pool, [&](std::string_view g) { return g == *name; });
  } else {
    by_name = true;
    for (const auto& [group, records] : pool) {
      if (records.contains(*name)) choice.push_back({group, *name});
    }
  }
  if (choice.empty()) {
    if (by_name) {
      print("Name provided not found in groups or stations, nor is it an accepted specialized name, like Random, "
            "RandomHumanNeutral or RandomGenericSinister");
    }
    return std::nullopt;
  }
  const Candidate picked = by_name ? choice.front() : pickFrom(*this, choice);
  const std::string group(picked.group);
  auto& records = pool[group];
  const auto record_it = records.find(picked.name);
  const Entity station = SpaceStation();
  station.setCommsScript("");
  station.setCommsFunction([this](Entity source, Entity target) { commsStation(source, target); });
  station.setCallSign(record_it->first);
  station.setDescription(record_it->second.description.value_or(""));
  record(station) = std::move(record_it->second);
  records.erase(record_it);
  return Picked{group, station};
}

std::optional<Entity> Shoreline::placeStation(std::optional<double> x, std::optional<double> y,
                                              std::optional<std::string_view> name,
                                              std::optional<std::string_view> faction,
                                              std::optional<std::string_view> size) {
  if (!x || !y) return std::nullopt;
  const std::optional<Picked> picked = pickStation(name);
  if (!picked) return std::nullopt;
  const Entity station = picked->station;
  station.setPosition(*x, *y);
  station.setFaction(faction ? std::string(*faction) : stationFaction.value_or("Independent"));
  const auto sizes = stationTemplates();
  const bool known_size = size && std::ranges::find(sizes, *size) != sizes.end();
  station.setTemplate(known_size ? std::string(*size) : szt());

  const std::string type = station.getTypeName().value_or("");
  const double size_bonus = type == "Medium Station" ? 20 : type == "Large Station" ? 30 : type == "Huge Station" ? 40 : 0;
  const double bonus = size_bonus + (station.getFaction() == "Diver Uvud" ? 20 : 0);
  const double energy = random(1, 100);
  station.setSharesEnergyWithDocked(energy <= 50 + bonus);
  const double repair = random(1, 100);
  station.setRepairDocked(repair <= 55 + bonus);
  const double probes = random(1, 100);
  station.setRestocksScanProbes(probes <= 45 + bonus);

  const std::string call_sign = station.getCallSign();
  stockNamedStation(*this, record(station), call_sign,
                    {.mining_field = [&] { placeRandomAsteroidsAroundPoint(15, 1, 15000, *x, *y); },
                     .belts = [&] {
                       const BeltArcs belts = drawBeltArcs(*this, call_sign);
                       for (const BeltArc& arc : {belts.first, belts.second}) {
                         createRandomAsteroidAlongArc(30 + arc.sweep, *x + arc.centre_offset.x,
                                                      *y + arc.centre_offset.y, arc.radius, arc.start,
                                                      arc.start + arc.sweep, belts.spread);
                       }
                     }});
  return station;
}

void Shoreline::placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x0, double y0) {
  terrain.placeRandomAsteroidsAroundPoint(amount, dist_min, dist_max, x0, y0);
}

namespace {

struct FactionStations {
  std::string_view faction;
  std::array<std::string_view, 3> stations;
};
constexpr FactionStations kFactionStations[] = {
    {"TSN", {"Velmora", "Tesquith", "Corvanth"}},
    {"CUF", {"Nexus-6", "Dovrakis", "Pellucid"}},
    {"USN", {"Ilsepor", "Marrowen", "Old Harrowgate"}},
    {"Devudored", {"Skandar", "Tokra", "Impala"}},
    {"Ghosts", {"Okun", "Rubis", "Aramanth"}},
    {"Dizede", {"Hassenstadt", "Kaldor", "Stahlstadt"}},
    {"Vedodoza", {"R'lyeh", "Magenta Mesra", "Questa Verde"}},
};
/// How far the spot search for a faction station widens before it takes its last candidate.
constexpr int kMostSpotTries = 2000;

}  // namespace

Vec2 Shoreline::widenedSpot(double clearance, std::string_view what) {
  double radius = 100000;
  Vec2 spot{};
  for (int tries = 0; tries < kMostSpotTries; ++tries) {
    const double angle = random(0, 360);
    const double reach = random(0, radius);
    spot = vectorFromAngle(angle, reach);
    radius += 1000;
    if (farEnough(spot.x, spot.y, clearance)) return spot;
  }
  print("no free spot for", what, "in", kMostSpotTries, "tries; placing it at", spot.x, spot.y);
  return spot;
}

void Shoreline::setStationsFromList() {
  if (patrol_plot_diagnostic) print("top of set stations from list");
  defensive_station_list.clear();
  stationSize.reset();
  std::vector<std::string_view> factions;
  shoreline::Map<std::vector<std::string_view>> names;
  for (const FactionStations& row : kFactionStations) {
    names[std::string(row.faction)] = {row.stations.begin(), row.stations.end()};
  }
  for (int placed = 0; placed < 21; ++placed) {
    if (factions.empty()) {
      for (const FactionStations& row : kFactionStations) factions.push_back(row.faction);
    }
    stationFaction = std::string(*tableRemoveRandom(*this, factions));
    const std::string size = szt();
    const std::optional<std::string_view> name = tableRemoveRandom(*this, names[*stationFaction]);
    const Vec2 spot = widenedSpot(2 * shoreline::stationDefendDist(size), name.value_or(""));
    const std::optional<Entity> station = placeStation(spot.x, spot.y, name, stationFaction, size);
    if (!station) continue;
    terrain.reserve(*station, 2 * shoreline::stationDefendDist(station->getTypeName().value_or("")));
    defensive_station_list.push_back(*station);
    transport_station_list.push_back(*station);
  }
  resetPatrolDelay();
  patrolPlot = &Shoreline::addPatrol;
  patrol_group.clear();
  patrol_depleted.clear();
}

}  // namespace tarnholm
