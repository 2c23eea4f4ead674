// Independent transports flying among the home station and the Independent stations.
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

constexpr std::size_t kNearStations = 5;

}  // namespace

std::pair<std::optional<Entity>, std::vector<Entity>> RingGaps::nearStations(Entity obj, std::vector<Entity>& list) {
  std::erase_if(list, [](Entity station) { return !station.isValid(); });
  const std::string own = obj.getCallSign();
  std::optional<Entity> nearest;
  double nearest_distance = 0;
  for (const Entity station : list) {
    if (station.getCallSign() == own) continue;
    const double d = distance(station, obj);
    if (!nearest || d < nearest_distance) {
      nearest = station;
      nearest_distance = d;
    }
  }
  std::vector<Entity> others;
  for (const Entity station : list) {
    if (station.getCallSign() != own && station != nearest) others.push_back(station);
  }
  return {nearest, others};
}

std::optional<Entity> RingGaps::randomNearStation5(Entity obj) {
  std::vector<Entity> found;
  auto [nearest, others] = nearStations(obj, stationList);
  for (std::size_t n = 0; nearest && n < kNearStations; ++n) {
    found.push_back(*nearest);
    if (n + 1 < kNearStations) std::tie(nearest, others) = nearStations(obj, others);
  }
  return tableSelectRandom(*this, found);
}

void RingGaps::transportPlot(double delta) {
  if (transportSpawnDelay > 0) transportSpawnDelay -= delta;
  // At exactly 0 the countdown would neither run nor fire again.
  if (transportSpawnDelay > 0) return;
  for (const Entity transport : transportList) {
    if (!transport.isValid()) continue;
    auto& f = *transport.getOrCreate<gaps::TransportFields>();
    if (!transport.isDocked(f.target)) continue;
    if (f.undock_delay > 0) {
      --f.undock_delay;
      continue;
    }
    if (const std::optional<Entity> next = randomNearStation5(transport)) f.target = *next;
    f.undock_delay = irandom(1, 4);
    transport.orderDock(f.target);
  }
  std::erase_if(transportList, [](Entity transport) { return !transport.isValid(); });
  if (transportList.size() < stationList.size()) {
    std::vector<Entity> standing;
    for (const Entity station : stationList) {
      if (station.isValid()) standing.push_back(station);
    }
    if (const std::optional<Entity> target = tableSelectRandom(*this, standing)) {
      const Entity transport =
          randomTransportType(*this, [this](Entity source, Entity ship) { commsShip(source, ship); }).ship;
      transport.setFaction("Independent");
      auto& f = *transport.getOrCreate<gaps::TransportFields>();
      f.target = *target;
      f.undock_delay = irandom(1, 4);
      transport.orderDock(*target);
      const Vec2 at = target->getPosition().value_or(Vec2{});
      const double bearing = random(0, 360);
      const double reach = random(25000, 40000);
      const Vec2 offset = vectorFromAngle(bearing, reach);
      transport.setPosition(at.x + offset.x, at.y + offset.y);
      transportList.push_back(transport);
    }
  }
  const double pause = random(5, 15);
  transportSpawnDelay = delta + pause;
}

}  // namespace tarnholm
