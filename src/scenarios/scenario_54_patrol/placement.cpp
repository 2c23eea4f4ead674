// The mission's own station placement: one exact pool row becomes a station, the row itself its
// comms record; the other ways of asking are answered with a log line and no station.
#include <algorithm>
#include <array>

#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_sizes.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

std::optional<Entity> PatrolDuty::placeStation(std::optional<double> x, std::optional<double> y,
                                               std::optional<std::string_view> name,
                                               std::optional<std::string_view> faction,
                                               std::optional<std::string_view> size) {
  if (!x || !y) return std::nullopt;
  const std::optional<Picked> picked = pickStation(name);
  if (!picked) return std::nullopt;
  const Entity station = picked->station;
  station.setPosition(*x, *y);
  if (faction) {
    station.setFaction(*faction);
  } else if (stationFaction) {
    station.setFaction(*stationFaction);
  }
  const auto sizes = stationTemplates();
  const bool known_size = size && std::ranges::find(sizes, *size) != sizes.end();
  station.setTemplate(known_size ? std::string(*size) : szt());
  return station;
}

std::optional<PatrolDuty::Picked> PatrolDuty::pickStation(std::optional<std::string_view> name) {
  if (!name) {
    print("Select random in group priority order not yet implemented");
    return std::nullopt;
  }
  if (*name == "Random") {
    print("Select random across all groups not yet implemented");
    return std::nullopt;
  }
  if (station_pool.contains(*name)) {
    print("Select random from group not yet implemented");
    return std::nullopt;
  }
  for (auto& [group, rows] : station_pool) {
    const auto row = rows.find(*name);
    if (row == rows.end()) continue;
    const Entity station = SpaceStation();
    station.setCommsScript("");
    station.setCommsFunction([this](Entity source, Entity target) { commsStation(source, target); });
    station.setCallSign(*name);
    station.setDescription(row->second.description.value_or(""));
    record(station) = std::move(row->second);
    rows.erase(row);
    return Picked{group, station};
  }
  print("Name provided not found in groups or stations");
  return std::nullopt;
}

std::string PatrolDuty::szt() { return stationSize ? *stationSize : drawStationSize(*this); }

namespace {

std::string drawGood(Environment& env, const std::vector<std::string>& goods, std::optional<std::string_view> exclude) {
  std::string good = goods[randomIndex(env, goods.size())];
  // Bounded: the lists always hold a good other than the excluded one.
  for (int tries = 0; exclude && good == *exclude && tries < 1000; ++tries) {
    good = goods[randomIndex(env, goods.size())];
  }
  return good;
}

}  // namespace

std::string PatrolDuty::randomMineral(std::optional<std::string_view> exclude) {
  return drawGood(*this, mineralGoods, exclude);
}

std::string PatrolDuty::randomComponent(std::optional<std::string_view> exclude) {
  return drawGood(*this, componentGoods, exclude);
}

}  // namespace tarnholm
