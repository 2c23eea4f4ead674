// Enemy pressure: the minor enemy's pincer fleets and ambush, and the Dizede attack groups that
// hunt the player ships in mid-game and drop warp jammers around them.
#include <algorithm>

#include "host/components/identity.h"
#include "libs/mission_kit/formations.h"
#include "libs/mission_kit/template_pool.h"
#include "libs/utils.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr double kAmbushRange = 5000;
constexpr double kJammerDropRange = 6000;
constexpr double kAttackSpacing = 500;

// A ship flying towards a point takes up its defence there on arrival.
bool defending(Entity ship) {
  const auto* ai = ship.get<AiController>();
  return ai && (ai->orders == AiOrder::DefendLocation || ai->orders == AiOrder::DefendTarget);
}

// Takes out entry `i`; the last entry takes its place.
template <class T>
void removeAt(std::vector<T>& list, std::size_t i) {
  list[i] = std::move(list.back());
  list.pop_back();
}

}  // namespace

void ZezezoviraRud::minorTrap() {
  using enum nova::TrapStage;
  if (minor_trap_set == unset) {
    const double strength = fleetStrength(1, enemy_power, playerPower());
    const Vec2 spawn{player_spawn_x, player_spawn_y};
    const auto send = [&](std::string_view composition, Vec2 origin) {
      for (const Entity& ship : spawnFleet(composition, origin, minor_enemy, strength)) {
        ship.orderFlyTowards(spawn.x, spawn.y);
        minor_trap_fleet.push_back(ship);
        minor_trap_ships.push_back(ship);
      }
    };
    send("Warpers", {right_pincer.x, right_pincer.y});
    send("Jumpers", {left_pincer.x, left_pincer.y});
    if (minor_enemy_station.isValid()) send("Random", positionOf(minor_enemy_station));
    minor_trap_set = initialized;
    return;
  }
  if (minor_trap_set != initialized) return;
  if (minor_trap_fleet.empty()) {
    minor_trap_set = done;
    return;
  }
  // One ship changes per tick: a lost one is dropped, else the first to arrive is let loose.
  const auto lost = std::ranges::find_if(minor_trap_fleet, [](Entity ship) { return !ship.isValid(); });
  if (lost != minor_trap_fleet.end()) {
    removeAt(minor_trap_fleet, static_cast<std::size_t>(lost - minor_trap_fleet.begin()));
    return;
  }
  const auto arrived = std::ranges::find_if(minor_trap_fleet, defending);
  if (arrived == minor_trap_fleet.end()) return;
  arrived->orderRoaming();
  removeAt(minor_trap_fleet, static_cast<std::size_t>(arrived - minor_trap_fleet.begin()));
}

void ZezezoviraRud::minorAmbush(Entity p) {
  if (!minor_enemy_ambush) return;
  const bool sprung = std::ranges::any_of(
      *minor_enemy_ambush, [&](Entity guard) { return guard.isValid() && distance(guard, p) < kAmbushRange; });
  if (!sprung) return;
  for (const Entity& guard : *minor_enemy_ambush) {
    if (guard.isValid()) guard.orderRoaming();
  }
  minor_enemy_ambush.reset();
}

void ZezezoviraRud::proactiveDizede() {
  if (!mid_fleet_launched) {
    if (getScenarioTime() <= nova_delay + hunt_delay / 2) return;
    mid_fleet_launched = true;
    // The groups hunt the player ships; with none in play there is nobody to send them after.
    if (getActivePlayerShips().empty()) return;
    const double strength = fleetStrength(1, enemy_power, playerPower());
    std::vector<Entity> attackers;
    for (const std::string_view composition : {"Warpers", "Jumpers", "Random"}) {
      const std::vector<Entity> fleet = spawnFleet(composition, {0, 0}, "Dizede", strength);
      attackers.insert(attackers.end(), fleet.begin(), fleet.end());
    }
    dealAttackers(attackers);
    return;
  }
  if (!mid_player_fleets) return;
  std::vector<nova::AttackGroup>& groups = *mid_player_fleets;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Entity p = groups[i].player;
    if (!p.isValid() || fieldsOf(p).mid_fleet_jammed.value_or(false)) {
      removeAt(groups, i);
      return;
    }
    for (const Entity& attacker : groups[i].attackers) {
      if (!attacker.isValid() || distance(attacker, p) >= kJammerDropRange) continue;
      const Vec2 at = positionOf(attacker);
      const double range = random(10000, 15000);
      const double hull = random(40, 90);
      WarpJammer().setPosition(at.x, at.y).setRange(range).setHull(hull);
      fieldsOf(p).mid_fleet_jammed = true;
    }
  }
  if (groups.empty()) mid_player_fleets.reset();
}

void ZezezoviraRud::dealAttackers(const std::vector<Entity>& attackers) {
  const std::vector<Entity> players = getActivePlayerShips();
  if (players.empty()) return;
  const Vec2 base{nemesis_x, nemesis_y};
  std::vector<Vec2> halfway;
  for (const Entity& p : players) {
    const Vec2 at = positionOf(p);
    halfway.push_back({(at.x + base.x) / 2, (at.y + base.y) / 2});
  }
  // Each player's group, by the index of its player; made with its first attacker.
  std::vector<std::optional<std::size_t>> group_of(players.size());
  mid_player_fleets.emplace();
  for (std::size_t i = 0; i < attackers.size(); ++i) {
    const std::size_t target = i % players.size();
    const Entity p = players[target];
    const Vec2 at = halfway[target] + formationOffset(hexagonalFormation(), i, kAttackSpacing);
    attackers[i].setPosition(at.x, at.y).orderAttack(p);
    if (!group_of[target]) {
      group_of[target] = mid_player_fleets->size();
      mid_player_fleets->push_back({p, {}});
      fieldsOf(p).mid_fleet_jammed = false;
    }
    (*mid_player_fleets)[*group_of[target]].attackers.push_back(attackers[i]);
  }
}

}  // namespace tarnholm
