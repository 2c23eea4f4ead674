// The swarm: its placement, the rings of its formation, its gathering around a leader, the
// locusts that pounce on player ships nearby, and the switch to the default combat AI.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/utils.h"
#include "scenarios/scenario_39_locusts/locust_swarm.h"

namespace tarnholm {

namespace {

constexpr int kRings = 7;
constexpr std::size_t kHexPlaces = 6 * kRings * (kRings + 1) / 2;
constexpr double kRingSpacing = 1000.0;
// Each group of six places shares a distance; its angles go round in this order.
constexpr double kGroupTurns[] = {0, 120, 240, 60, 180, 300};

constexpr double kLocustSpeed = 300.0;
constexpr double kLocustTurn = 30.0;
constexpr double kLeaderSpeed = 110.0;
constexpr double kLeaderTurn = 20.0;
constexpr double kLocustClearance = 1500.0;
// The placement draws spots until the swarm is complete; a world too crowded for it stops here.
constexpr int kSwarmPlacementTries = 100000;
constexpr double kGatheredWithin = 10000.0;
constexpr double kLeaderSearch = 500000.0;
constexpr double kPounceRange = 5000.0;

std::array<LocustSwarm::HexPlace, kHexPlaces> buildHexRings() {
  std::array<LocustSwarm::HexPlace, kHexPlaces> places{};
  std::size_t next = 0;
  const auto addGroup = [&](double dist, double base) {
    for (const double turn : kGroupTurns) places[next++] = {base + turn, dist};
  };
  for (int k = 1; k <= kRings; ++k) {
    addGroup(k, 0);
    // The places along the edges, t steps from a corner, grouped by distance, then by angle.
    struct Group {
      double dist;
      double base;
    };
    std::vector<Group> groups;
    for (int t = 1; t < k; ++t) groups.push_back({std::sqrt(k * k - k * t + t * t), 60.0 * t / k});
    std::ranges::sort(
        groups, [](const Group& a, const Group& b) { return a.dist != b.dist ? a.dist < b.dist : a.base < b.base; });
    for (const Group& group : groups) addGroup(group.dist, group.base);
  }
  return places;
}

// The mean position of the valid entries; nothing when there is none.
std::optional<Vec2> meanPosition(const std::vector<Entity>& ships) {
  Vec2 sum;
  int count = 0;
  for (const Entity& ship : ships) {
    const auto at = ship.isValid() ? ship.getPosition() : std::nullopt;
    if (!at) continue;
    sum = sum + *at;
    ++count;
  }
  if (count == 0) return std::nullopt;
  return Vec2{sum.x / count, sum.y / count};
}

// The valid entry nearest `point` and closer than `within`; an empty handle when none.
Entity nearestTo(const std::vector<Entity>& ships, Vec2 point, double within) {
  Entity nearest;
  double best = std::numeric_limits<double>::infinity();
  for (const Entity& ship : ships) {
    if (!ship.isValid()) continue;
    const double d = distance(ship, point.x, point.y);
    if (d < within && d < best) {
      best = d;
      nearest = ship;
    }
  }
  return nearest;
}

}  // namespace

std::span<const LocustSwarm::HexPlace> LocustSwarm::hex_ring_positions() {
  static const std::array<HexPlace, kHexPlaces> places = buildHexRings();
  return places;
}

// ---- placement ----------------------------------------------------------------------------------

Entity LocustSwarm::makeLocust(Vec2 at) {
  return CpuShip()
      .setTemplate(locust_template)
      .setFaction("Dizede")
      .setTypeName("Locust")
      .setImpulseMaxSpeed(kLocustSpeed, kLocustSpeed)
      .setRotationMaxSpeed(kLocustTurn)
      .orderStandGround()
      .onTakingDamage([this](Entity ship, Entity instigator) { organicSystems(ship, instigator); })
      .setPosition(at.x, at.y);
}

void LocustSwarm::placeSwarm() {
  const auto wanted = static_cast<std::size_t>(swarm_slots + 1);
  for (int tries = 0; swarm_ships.size() < wanted; ++tries) {
    if (tries == kSwarmPlacementTries) {
      print(format("placing the swarm stopped after %d tries with %d of %d locusts", kSwarmPlacementTries,
                   swarm_ships.size(), wanted));
      return;
    }
    const double bearing = random(0, 360);
    const double d = random(6000, 200000);
    const Vec2 spot = Vec2{center_x, center_y} + vectorFromAngleNorth(bearing, d);
    if (clearance(spot) > kLocustClearance) swarm_ships.push_back(makeLocust(spot));
  }
}

// ---- gathering ----------------------------------------------------------------------------------

void LocustSwarm::gatherSwarm() {
  switch (swarm_gather) {
    case Gathering::Unset: {
      const auto point = meanPosition(swarm_ships);
      if (!point) return;
      gather_x = point->x;
      gather_y = point->y;
      for (const Entity& locust : swarm_ships) {
        if (locust.isValid()) locust.orderFlyTowards(gather_x, gather_y);
      }
      swarm_gather = Gathering::Started;
      return;
    }
    case Gathering::Started: {
      const Vec2 point{gather_x, gather_y};
      const auto arrived = std::ranges::count_if(swarm_ships, [&](const Entity& locust) {
        return locust.isValid() && distance(locust, point.x, point.y) < kGatheredWithin;
      });
      if (!(static_cast<double>(arrived) > static_cast<double>(swarm_slots) / swarm_rings)) return;
      formUp(nearestTo(swarm_ships, point, kGatheredWithin));
      swarm_gather = Gathering::Gathered;
      return;
    }
    case Gathering::Gathered: {
      if (lead_ship.isValid()) return;
      const auto point = meanPosition(swarm_ships);
      if (!point) return;
      const Entity leader = nearestTo(swarm_ships, *point, kLeaderSearch);
      if (!leader.isValid()) return;
      gather_x = point->x;
      gather_y = point->y;
      formUp(leader);
      return;
    }
  }
}

void LocustSwarm::formUp(Entity leader) {
  lead_ship = leader;
  leader.orderRoaming().setImpulseMaxSpeed(kLeaderSpeed, kLeaderSpeed).setRotationMaxSpeed(kLeaderTurn);
  const std::span<const HexPlace> places = hex_ring_positions();
  std::size_t place = 0;
  for (const Entity& locust : swarm_ships) {
    if (locust == leader) continue;
    const HexPlace& slot = places[place++];
    const Vec2 offset = vectorFromAngle(slot.angle, slot.dist * kRingSpacing);
    locust.orderFlyFormation(leader, offset.x, offset.y);
  }
}

void LocustSwarm::modifyLocustBehavior() {
  if (behavior_modified) return;
  for (const Entity& locust : swarm_ships) {
    if (locust.isValid()) locust.setAI("default");
  }
  behavior_modified = true;
}

// ---- near the player ships ----------------------------------------------------------------------

void LocustSwarm::rouseLocustsNear(Entity p) {
  for (std::size_t i = 0; i < swarm_ships.size(); ++i) {
    const Entity locust = swarm_ships[i];
    if (!locust.isValid()) {
      swarm_ships[i] = swarm_ships.back();
      swarm_ships.pop_back();
      return;
    }
    if (distance(locust, p) < kPounceRange) locust.orderRoaming();
  }
}

}  // namespace tarnholm
