// The faction patrols: each of the seven factions keeps at most one small fleet travelling
// between its stations, a leader and its followers in formation. The steps follow each other one
// a tick, and a destroyed ship or station met in a list is pruned, one a call, ending the step.
#include <array>
#include <limits>

#include "host/components/all.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

/// A follower's slot: its bearing from the patrol heading and its distance from the leader.
struct FormationPlace {
  double bearing;
  double distance;
};
using Variant = std::vector<FormationPlace>;
/// For two to seven followers, the four variants of their places.
const std::array<std::array<Variant, 4>, 6>& patrolFormations() {
  static const std::array<std::array<Variant, 4>, 6> kFormations{{
      {{{{60, 800}, {300, 800}}, {{120, 800}, {240, 800}}, {{60, 800}, {240, 800}}, {{120, 800}, {300, 800}}}},
      {{{{60, 800}, {180, 800}, {300, 800}},
        {{0, 800}, {120, 800}, {240, 800}},
        {{180, 800}, {120, 800}, {240, 800}},
        {{0, 800}, {60, 800}, {300, 800}}}},
      {{{{60, 800}, {300, 800}, {60, 1600}, {300, 1600}},
        {{120, 800}, {240, 800}, {120, 1600}, {240, 1600}},
        {{60, 800}, {300, 800}, {120, 800}, {240, 800}},
        {{30, 800}, {330, 800}, {150, 800}, {210, 800}}}},
      {{{{45, 800}, {315, 800}, {90, 800}, {270, 800}, {0, 1600}},
        {{60, 800}, {300, 800}, {60, 1600}, {300, 1600}, {0, 1600}},
        {{120, 800}, {240, 800}, {120, 1600}, {240, 1600}, {180, 1600}},
        {{10, 800}, {82, 800}, {154, 800}, {226, 800}, {298, 800}}}},
      {{{{60, 800}, {300, 800}, {120, 800}, {240, 800}, {30, 1600}, {330, 1600}},
        {{30, 800}, {330, 800}, {90, 800}, {270, 800}, {150, 800}, {210, 800}},
        {{60, 800}, {300, 800}, {120, 800}, {240, 800}, {60, 1600}, {300, 1600}},
        {{90, 800}, {270, 800}, {75, 1600}, {105, 1600}, {285, 1600}, {255, 1600}}}},
      {{{{60, 800}, {300, 800}, {120, 800}, {240, 800}, {60, 1600}, {300, 1600}, {0, 1600}},
        {{60, 800}, {300, 800}, {120, 800}, {240, 800}, {90, 1600}, {270, 1600}, {0, 1600}},
        {{60, 800}, {300, 800}, {120, 800}, {240, 800}, {60, 1600}, {300, 1600}, {180, 1600}},
        {{45, 800}, {135, 800}, {225, 800}, {315, 800}, {0, 1600}, {90, 1600}, {270, 1600}}}},
  }};
  return kFormations;
}

shoreline::PatrolFields& patrolFieldsOf(Entity ship) {
  return Shoreline::orScratch(ship.getOrCreate<shoreline::PatrolFields>());
}

}  // namespace

void Shoreline::resetPatrolDelay() { patrol_delay = random(10, 20); }

bool Shoreline::patrolDelayRunsOut(double delta) {
  patrol_delay -= delta;
  if (patrol_delay >= 0) return false;
  resetPatrolDelay();
  patrolPlot = &Shoreline::addPatrol;
  return true;
}

std::optional<Shoreline::PatrolLeg> Shoreline::pickPatrolPoint(std::string_view faction,
                                                                std::optional<Entity> start_station) {
  std::vector<Entity> candidates;
  for (std::size_t i = 0; i < defensive_station_list.size(); ++i) {
    const Entity station = defensive_station_list[i];
    if (!station.isValid()) {
      removeSwappingLast(defensive_station_list, i);
      return std::nullopt;
    }
    if (station.getFaction() == faction && !(start_station && station == *start_station)) candidates.push_back(station);
  }
  if (candidates.size() >= 2) {
    const Entity start = start_station ? *start_station : *tableRemoveRandom(*this, candidates);
    const Entity finish = *tableRemoveRandom(*this, candidates);
    return PatrolLeg{finish, start};
  }
  // A marker of the faction, far off the map, asks the stations whether they are its enemies.
  const Entity marker = VisualAsteroid().setFaction(faction).setPosition(600000, 600000);
  const auto done = [&marker](std::optional<PatrolLeg> leg) {
    marker.destroy();
    return leg;
  };
  if (candidates.size() == 1 && start_station) return done(PatrolLeg{candidates.front(), *start_station});
  std::vector<Entity> fallback;
  for (std::size_t i = 0; i < transport_station_list.size(); ++i) {
    const Entity station = transport_station_list[i];
    if (!station.isValid()) {
      removeSwappingLast(transport_station_list, i);
      return done(std::nullopt);
    }
    if (!station.isEnemy(marker) && !(start_station && station == *start_station)) fallback.push_back(station);
  }
  if (fallback.size() >= 2) {
    const Entity start = start_station ? *start_station : *tableRemoveRandom(*this, fallback);
    const Entity finish = *tableRemoveRandom(*this, fallback);
    return done(PatrolLeg{finish, start});
  }
  if (fallback.size() == 1 && start_station) return done(PatrolLeg{fallback.front(), *start_station});
  return done(std::nullopt);
}

void Shoreline::addPatrol(double) {
  std::optional<std::string> faction;
  for (std::size_t i = 0; i < defensive_station_list.size(); ++i) {
    const Entity station = defensive_station_list[i];
    if (!station.isValid()) {
      removeSwappingLast(defensive_station_list, i);
      return;
    }
    const std::string name = station.getFaction().value_or("");
    const std::vector<Entity>& group = patrol_group[name];
    if (group.empty() && !patrol_depleted.contains(name)) {
      faction = name;
      break;
    }
  }
  const std::optional<PatrolLeg> leg = faction ? pickPatrolPoint(*faction) : std::nullopt;
  if (!leg) {
    resetPatrolDelay();
    patrolPlot = &Shoreline::checkPatrol;
    return;
  }
  const Vec2 start = *leg->start.getPosition();
  const Vec2 finish = *leg->finish.getPosition();
  const double heading = angleFromVectorNorth(finish.x, finish.y, start.x, start.y);
  const Vec2 spawn = start + vectorFromAngleNorth(heading, 1000);
  std::vector<Entity> fleet = spawnEnemies(spawn.x, spawn.y, 1, *faction);
  std::optional<std::size_t> slowest;
  double slowest_speed = 999;
  for (std::size_t i = 0; i < fleet.size(); ++i) {
    const Entity ship = fleet[i];
    if (ship.hasJumpDrive() || ship.hasWarpDrive()) continue;
    const double speed = ship.getImpulseMaxSpeed().forward;
    if (speed < slowest_speed) {
      slowest_speed = speed;
      slowest = i;
    }
  }
  if (!slowest) {
    print("Slowest ship not identified. All in patrol fleet have warp or jump");
    slowest = 0;
  }
  while (fleet.size() < 3) {
    const Entity hornet = CpuShip().setFaction(*faction).setTemplate("MU52 Hornet").setPosition(spawn.x, spawn.y);
    hornet.setCommsScript("");
    hornet.setCommsFunction([this](Entity source, Entity target) { altShipComms(source, target); });
    fleet.push_back(hornet);
  }
  std::vector<Entity>& group = patrol_group[*faction];
  const Entity leader = fleet[*slowest];
  fleet.erase(fleet.begin() + static_cast<std::ptrdiff_t>(*slowest));
  leader.setPosition(spawn.x, spawn.y).setHeading(heading);
  maskedOrder(leader, [finish](Entity e) { e.orderFlyTowards(finish.x, finish.y); });
  patrolFieldsOf(leader) = {true, leg->finish};
  group.push_back(leader);
  if (fleet.size() > 7) print("-----     Patrol fleet larger than available formations");
  const auto& variants = patrolFormations()[std::min<std::size_t>(fleet.size(), 7) - 2];
  const Variant& places = variants[static_cast<std::size_t>(scriptIrandom(1, 4) - 1)];
  for (std::size_t k = 0; k < fleet.size(); ++k) {
    // Followers beyond the table's seven take its places again, a ring of 800 further out.
    const FormationPlace& slot = places[k % places.size()];
    const double reach = slot.distance + 800 * static_cast<double>(k / places.size());
    const Vec2 at = spawn + vectorFromAngleNorth(std::fmod(heading + slot.bearing, 360), reach);
    const Entity follower = fleet[k];
    follower.setPosition(at.x, at.y).setHeading(heading);
    const Vec2 offset = vectorFromAngle(slot.bearing, reach);
    maskedOrder(follower, [leader, offset](Entity e) { e.orderFlyFormation(leader, offset.x, offset.y); });
    patrolFieldsOf(follower) = {false, leg->finish};
    group.push_back(follower);
  }
  resetPatrolDelay();
  patrolPlot = &Shoreline::checkPatrol;
}

std::optional<Entity> Shoreline::patrolLeader(std::vector<Entity>& group, bool& pruned) {
  pruned = false;
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (!group[i].isValid()) {
      removeSwappingLast(group, i);
      pruned = true;
      return std::nullopt;
    }
    if (patrolFieldsOf(group[i]).leader) return group[i];
  }
  return std::nullopt;
}

void Shoreline::checkPatrol(double delta) {
  if (patrolDelayRunsOut(delta)) return;
  for (auto& [faction, group] : patrol_group) {
    if (const std::optional<std::size_t> gone = firstInvalid(group)) {
      removeSwappingLast(group, *gone);
      return;
    }
  }
  patrolPlot = &Shoreline::checkPatrolDestination;
}

void Shoreline::checkPatrolDestination(double delta) {
  if (patrolDelayRunsOut(delta)) return;
  for (auto& [faction, group] : patrol_group) {
    if (group.empty()) continue;
    bool pruned = false;
    const std::optional<Entity> leader = patrolLeader(group, pruned);
    if (pruned) return;
    std::optional<PatrolLeg> leg;
    bool choose = false;
    if (leader) {
      const Entity target = patrolFieldsOf(*leader).target;
      if (!target.isValid()) {
        leg = pickPatrolPoint(faction);
        choose = true;
      } else if (distance(*leader, target) < 2000) {
        leg = pickPatrolPoint(faction, target);
        choose = true;
      }
      if (choose && leg) {
        const Vec2 finish = *leg->finish.getPosition();
        leader->orderFlyTowards(finish.x, finish.y);
        patrolFieldsOf(*leader).target = leg->finish;
        for (const Entity member : group) {
          if (!member.isValid() || member == *leader) continue;
          maskedOrder(member, [leader](Entity e) { e.orderDefendTarget(*leader); });
          patrolFieldsOf(member).target = leg->finish;
        }
      }
    } else {
      std::optional<Entity> group_target;
      for (const Entity member : group) {
        if (member.isValid() && patrolFieldsOf(member).target.isValid()) {
          group_target = patrolFieldsOf(member).target;
          break;
        }
      }
      if (!group_target) {
        leg = pickPatrolPoint(faction);
        choose = true;
        if (leg) group_target = leg->finish;
      }
      if (group_target) {
        const Vec2 at = *group_target->getPosition();
        for (const Entity member : group) {
          if (!member.isValid()) continue;
          maskedOrder(member, [at](Entity e) { e.orderFlyTowards(at.x, at.y); });
          patrolFieldsOf(member).target = *group_target;
        }
      }
    }
    if (choose && !leg) {
      patrol_depleted[faction] = true;
      for (const Entity member : group) {
        if (member.isValid()) maskedOrder(member, [](Entity e) { e.orderRoaming(); });
      }
      group.clear();
    }
  }
  patrolPlot = &Shoreline::checkPatrolEnemyProximity;
}

void Shoreline::checkPatrolEnemyProximity(double delta) {
  if (patrolDelayRunsOut(delta)) return;
  for (auto& [faction, group] : patrol_group) {
    if (group.empty()) continue;
    bool pruned = false;
    const std::optional<Entity> leader = patrolLeader(group, pruned);
    if (pruned) return;
    if (leader) {
      if (!leader->areEnemiesInRange(5000)) continue;
      for (const Entity member : group) {
        if (!member.isValid() || member == *leader) continue;
        const AiController* ai = member.get<AiController>();
        if (ai && (ai->orders == AiOrder::DefendTarget || ai->orders == AiOrder::DefendLocation)) continue;
        maskedOrder(member, [leader](Entity e) { e.orderDefendTarget(*leader); });
      }
      continue;
    }
    bool threatened = false;
    for (const Entity member : group) threatened = threatened || (member.isValid() && member.areEnemiesInRange(5000));
    if (!threatened) continue;
    for (const Entity member : group) {
      if (member.isValid()) maskedOrder(member, [](Entity e) { e.orderRoaming(); });
    }
    group.clear();
  }
  patrolPlot = &Shoreline::checkPatrol;
}

}  // namespace tarnholm
