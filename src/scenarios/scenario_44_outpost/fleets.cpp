// Fleets whose strength follows the player ships' scores, and the launch cycles of the ring:
// hostile ring stations send fleets at the outpost, the others defend it once a crew asked them.
#include "host/format.h"
#include "host/players.h"
#include "libs/mission_kit/faction_fleet.h"
#include "libs/mission_kit/formations.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/template_pool.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

// A fleet larger than its formation fills copies of it side by side, this many spacings apart.
constexpr double kFormationWidth = 11;
// How far out, in thousands of units, a pyramid's apex and an ambush's ring stand unless told.
constexpr double kPyramidDistance = 30;
constexpr double kAmbushDistance = 5;

}  // namespace

OutpostDefence::Fleet OutpostDefence::spawnEnemies(double x, double y, double danger, std::string_view faction,
                                                   std::optional<double> strength,
                                                   std::optional<std::span<const std::string_view>> template_pool,
                                                   std::optional<FleetShape> shape,
                                                   std::optional<double> spawn_distance,
                                                   std::optional<double> spawn_angle, std::optional<double> px,
                                                   std::optional<double> py) {
  const double target = strength.value_or(fleetStrength(danger, enemy_power, playerPower()));
  std::vector<FleetTemplate> rows;
  for (const auto& [name, row] : ship_template) rows.push_back(row);
  if (!template_pool) template_pool_size = 15;
  FactionFleetDef def{.origin = {x, y},
                      .strength = target,
                      .faction = faction,
                      .rows = rows,
                      .pool_rule = {.selectivity = pool_selectivity,
                                    .size = template_pool_size,
                                    .full_strongest_first = true},
                      .pool = template_pool,
                      .lap_step = kFormationWidth,
                      .empty_pool_context = "msgGM",
                      .comms = [this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); },
                      .diagnostic = spawn_enemy_diagnostic};
  if (shape == FleetShape::square) def.formation = squareFormation();
  if (shape == FleetShape::hexagonal) def.formation = hexagonalFormation();
  if (shape == FleetShape::pyramid || shape == FleetShape::ambush || shape == FleetShape::none) {
    def.formation = std::span<const FormationSlot>();
  }
  if (shape == FleetShape::pyramid) {
    def.pyramid = FleetPyramid{.centre = {px.value_or(0), py.value_or(0)},
                               .radius = spawn_distance.value_or(kPyramidDistance) * 1000,
                               .angle = spawn_angle};
  }
  if (shape == FleetShape::ambush) {
    def.ring = FleetRing{.min = spawn_distance.value_or(kAmbushDistance) * 1000, .angle = spawn_angle, .face_origin = true};
  }
  return {spawnFactionFleet(*this, variants_, call_signs_, def), target};
}

std::optional<Entity> OutpostDefence::spawnSingleEnemy(double x, double y, double danger, std::string_view faction,
                                                       std::optional<double> strength,
                                                       std::optional<std::span<const std::string_view>> template_pool) {
  const double target = strength.value_or(fleetStrength(danger, enemy_power, playerPower()));
  std::vector<FleetTemplate> rows;
  for (const auto& [name, row] : ship_template) rows.push_back(row);
  std::vector<std::string_view> pool;
  if (!template_pool) {
    template_pool_size = 5;
    pool_selectivity = PoolSelectivity::less_heavy;
    pool = getTemplatePool(rows, target, {.selectivity = pool_selectivity, .size = template_pool_size});
    pool_selectivity = PoolSelectivity::full;
    template_pool = pool;
  }
  return spawnFactionShip(*this, variants_, call_signs_,
                          {.origin = {x, y},
                           .strength = target,
                           .faction = faction,
                           .rows = rows,
                           .pool = template_pool,
                           .comms = [this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); }});
}

double OutpostDefence::playerPower() {
  const auto score = [](Entity p) -> std::optional<double> {
    const auto* fields = p.get<PlayerFields>();
    return fields ? std::optional(fields->shipScore) : std::nullopt;
  };
  return tarnholm::playerPower(*this, score, {.slots = PlayerRegistry::kSlotCount});
}

double OutpostDefence::shipStrength(Entity ship, std::string_view relation) {
  const std::string type = ship.getTypeName().value_or("");
  if (const auto row = ship_template.find(type); row != ship_template.end()) return row->second.strength;
  print(format("Missing %s ship from strength evaluation. Ship template list does not contain:", relation), type);
  return 0;
}

void OutpostDefence::continuousSpawn(double delta) {
  mainLinearPlot = &OutpostDefence::outpostSurvival;
  if (spawn_source_pool.empty()) {
    for (const Entity station : circle_stations) {
      if (station.isValid()) spawn_source_pool.push_back(station);
    }
    spawn_interval_index = spawn_interval_index % static_cast<int>(std::size(spawn_intervals)) + 1;
    spawn_interval = spawn_intervals[spawn_interval_index - 1].pace;
    spawn_respite_interval = spawn_intervals[spawn_interval_index - 1].respite;
    if (!spawn_timer) {
      const double extra = random(1, spawn_variance);
      spawn_timer = spawn_interval + extra;
    }
    if (continuous_spawn_diagnostic) {
      print("spawn timer:", *spawn_timer, "pace:", spawn_interval, "respite:", spawn_respite_interval);
    }
  }
  *spawn_timer -= delta;
  if (*spawn_timer >= 0) return;
  const std::optional<Entity> source = tableRemoveRandom(*this, spawn_source_pool);
  if (source && source->isValid()) {
    if (target_station_pool.empty()) {
      for (const Entity station : inner_circle) {
        if (station.isValid()) target_station_pool.push_back(station);
      }
      if (continuous_spawn_diagnostic) print("target pool refilled:", static_cast<int>(target_station_pool.size()));
    }
    std::optional<Entity> target = tableRemoveRandom(*this, target_station_pool);
    if (!target || !target->isValid()) target = tableSelectRandom(*this, getActivePlayerShips());
    if (target) launchFleet(*source, *target);
  }
  const double extra = random(1, spawn_variance);
  spawn_timer = (spawn_source_pool.empty() ? spawn_respite_interval : spawn_interval) + extra;
  if (continuous_spawn_diagnostic) print("spawn timer:", *spawn_timer);
}

double OutpostDefence::launchDanger() {
  // Launched ships that are gone leave the list, the last taking their place.
  for (std::size_t i = 0; i < cpu_ships.size();) {
    if (cpu_ships[i].isValid()) {
      ++i;
      continue;
    }
    cpu_ships[i] = cpu_ships.back();
    cpu_ships.pop_back();
  }
  const std::optional<Entity> first = getPlayerShip(-1);
  double enemy = 0;
  double friendly = 0;
  double neutral = 0;
  for (const Entity ship : cpu_ships) {
    if (!first) {
      print("no player ship");
      continue;
    }
    if (ship.isEnemy(*first)) {
      enemy += shipStrength(ship, "enemy");
    } else if (ship.isFriendly(*first)) {
      friendly += shipStrength(ship, "friendly");
    } else {
      neutral += shipStrength(ship, "neutral");
    }
  }
  const double others = friendly + neutral;
  double balance = 0;
  if (others >= enemy) {
    balance = others > 0 ? 1 - enemy / others : 0;
  } else {
    balance = others / enemy;
  }
  const double pace = getScenarioTime() / danger_pace;
  if (continuous_spawn_diagnostic) {
    print("pace factor:", pace, "balance factor:", balance, "enemy:", enemy, "friendly:", friendly, "neutral:", neutral);
  }
  return 1 + pace * balance;
}

void OutpostDefence::launchFleet(Entity source, Entity target) {
  const double danger = launchDanger();
  const Vec2 at = *source.getPosition();
  const std::string faction = source.getFaction().value_or("Radadir");
  if (source.isEnemy(target)) {
    const Fleet fleet = spawnEnemies(at.x, at.y, danger, faction);
    cpu_ships.insert(cpu_ships.end(), fleet.ships.begin(), fleet.ships.end());
    const double roll = random(1, 100);
    const Vec2 aim = target.getPosition().value_or(at);
    for (const Entity ship : fleet.ships) {
      if (roll < 30) {
        ship.orderAttack(target);
      } else {
        ship.orderFlyTowards(aim.x, aim.y);
      }
    }
    if (continuous_spawn_diagnostic) {
      print("fleet from", source.getCallSign(), "at", target.getCallSign(), "danger:", danger, "strength:",
            fleet.strength);
    }
    return;
  }
  const StationFields* fields = source.get<StationFields>();
  if (!fields || !fields->help_requested) {
    if (continuous_spawn_diagnostic) print("no help requested of", source.getCallSign());
    return;
  }
  for (const Entity ship : spawnEnemies(at.x, at.y, danger, faction).ships) ship.orderDefendTarget(target);
}

}  // namespace tarnholm
