// The enemy waves: the budget, the four styles, the sub-waves of an enemy base and its clean-up,
// and the current-orders reply of the station menus.
#include <cmath>
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_kit/template_pool.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_29_surf/tables.h"
#include "scenarios/scenario_29_surf/wave_defence.h"

namespace tarnholm {

namespace {

constexpr std::string_view kGhosts = "Ghosts";
constexpr int kWaveDraws = 51;
constexpr int kSubWaveDraws = 11;
constexpr double kGroupScatter = 5000;
constexpr int kLeaderPoolSize = 5;
constexpr int kFormationPoolSize = 3;

enum class Style { defense, base, formation, simple };
struct StyleRow {
  Style style;
  double chance;
  std::string_view message;
};
constexpr StyleRow kStyles[] = {
    {Style::defense, 10, "Wave %i. Hunt down enemy base."},
    {Style::base, 20, "Wave %i. Hunt down enemy base."},
    {Style::formation, 50, "Wave %i."},
    {Style::simple, 100, "Wave %i."},
};

}  // namespace

double WaveDefence::playerPower() {
  // A template without a row counts as a ship without a score.
  const auto strength = [](Entity p) -> std::optional<double> {
    const PlayerShipStats* row = findRow(wave_defence::playerShipStats(), p.getTypeName().value_or(""));
    return row ? std::optional(row->strength) : std::nullopt;
  };
  return tarnholm::playerPower(*this, strength);
}

double WaveDefence::waveStrength(int k) { return std::pow(k, 1.35) * 10 * enemy_power + playerPower(); }

const WaveDefence::ShipTemplate& WaveDefence::drawShipTemplate(double limit, int tries) {
  const std::span<const ShipTemplate> rows = wave_defence::shipTemplates();
  const ShipTemplate* row = nullptr;
  for (int i = 0; i < tries; ++i) {
    row = &rows[randomIndex(*this, rows.size())];
    if (row->strength < limit) break;
  }
  return *row;
}

void WaveDefence::nameGhost(Entity ship) {
  mission.suffix_index = irandom(11, 70);
  ship.setCallSign(call_signs.generateCallSign(std::nullopt, kGhosts));
}

void WaveDefence::multiplySpeeds(Entity ship, bool impulse) {
  if (impulse) {
    const Entity::ForwardReverse speed = ship.getImpulseMaxSpeed();
    ship.setImpulseMaxSpeed(speed.forward * speed_factor, speed.reverse * speed_factor);
  }
  ship.setRotationMaxSpeed(ship.getRotationMaxSpeed() * speed_factor);
  const double acceleration = ship.getAcceleration() * speed_factor;
  ship.setAcceleration(acceleration, acceleration);
}

void WaveDefence::logToActiveShips(const std::string& text, std::string_view colour) {
  for (const Entity p : getActivePlayerShips()) p.addToShipLog(text, colour);
}

void WaveDefence::spawnWave() {
  ++wave_number;
  const int k = waveLevel();
  if (!asteroid_storm && storm_asteroids.empty()) {
    const double storm_roll = random(1, 100);
    if (storm_roll - k < 27) asteroid_storm = true;
  }
  enemy_list.clear();
  enemy_strength = waveStrength(k);
  current_enemy_strength = 0;
  group_leader_.reset();
  split_done_ = false;
  spawn_angle = random(0, 360);
  spawn_range = random(20000, 25000 + 1000 * k);
  const Vec2 spawn = vectorFromAngle(spawn_angle, spawn_range);
  base_spawn_x = spawn.x;
  base_spawn_y = spawn.y;

  const double style_roll = random(1, 100) - k;
  const StyleRow* chosen = &kStyles[3];
  for (const StyleRow& row : kStyles) {
    if (row.chance >= style_roll) {
      chosen = &row;
      break;
    }
  }
  const bool base_style = chosen->style == Style::defense || chosen->style == Style::base;
  secondary_orders = base_style ? _("orders-comms", "Hunt down enemy base.") : std::string();
  std::string message = format(_("shipLog", chosen->message), wave_number);
  if (asteroid_storm) message = format(_("shipLog", "%s Asteroid storm reported."), message);
  const std::string banner = format(_("tabRelay&Ops", "Wave %i"), wave_number);
  for (const Entity p : getActivePlayerShips()) {
    p.addToShipLog(message, "Green");
    p.addReputationPoints(50 + 10 * wave_number);
    p.addCustomInfo("Relay", "wave_number_banner_rel", banner, 5);
    p.addCustomInfo("Operations", "wave_number_banner_ops", banner, 5);
  }
  globalMessage(message);
  switch (chosen->style) {
    case Style::defense: spawnDefense(); break;
    case Style::base: spawnBase(); break;
    case Style::formation: spawnFormation(); break;
    case Style::simple: spawnSimple(); break;
  }
}

void WaveDefence::spawnSimple() {
  const int k = waveLevel();
  while (enemy_strength > 0) {
    const ShipTemplate& row = drawShipTemplate(enemy_strength + 3, kWaveDraws);
    const Entity ship = (variants.*row.create)(kGhosts, row.name);
    multiplySpeeds(ship, true);
    if (ship.hasWarpDrive()) ship.setWarpSpeed(ship.getWarpSpeed() * speed_factor);
    nameGhost(ship);
    if (row.warp_jammer != "none") {
      EnemyFields& fields = *ship.getOrCreate<EnemyFields>();
      fields.warp_jammer_count = irandom(0, 2);
      fields.warp_jammer_type = std::string(row.warp_jammer);
    }
    enemy_list.push_back(ship);
    if (!split_done_ && current_enemy_strength >= enemy_strength) {
      split_done_ = true;
      const double angle = random(0, 360);
      const double range = random(30000, 35000 + 1000 * k);
      const Vec2 spawn = vectorFromAngle(angle, range);
      base_spawn_x = spawn.x;
      base_spawn_y = spawn.y;
      group_leader_.reset();
    }
    if (!group_leader_ || !group_leader_->isValid()) {
      ship.setPosition(base_spawn_x, base_spawn_y).orderRoaming();
      group_leader_ = ship;
    } else {
      const double angle = random(0, 360);
      const Vec2 offset = vectorFromAngle(angle, kGroupScatter);
      ship.setPosition(base_spawn_x + offset.x, base_spawn_y + offset.y).orderDefendTarget(*group_leader_);
    }
    current_enemy_strength += row.strength;
    enemy_strength -= row.strength;
  }
}

void WaveDefence::spawnBase() {
  placeBase();
  spawnSimple();
}

void WaveDefence::placeBase() {
  for (const Entity p : getActivePlayerShips()) {
    const Vec2 at = *p.getPosition();
    const double radar = p.getLongRangeRadarRange();
    if (distance(at.x, at.y, base_spawn_x, base_spawn_y) >= radar) continue;
    const Vec2 spawn = vectorFromAngle(spawn_angle, spawn_range + radar);
    base_spawn_x = spawn.x;
    base_spawn_y = spawn.y;
    break;
  }
  enemy_station = placement.placeStation(base_spawn_x, base_spawn_y, "Sinister", kGhosts);
  if (enemy_station) {
    enemy_station->onDestruction([this](EntityHandle, EntityHandle) { baseDestroyed(); });
    enemy_list.push_back(*enemy_station);
  } else {
    // The pool has no enemy base left: the wave comes as plain ships from the same point.
    print("No enemy base left to place: wave", wave_number, "comes without one");
  }
}

void WaveDefence::spawnDefense() {
  placeBase();
  if (enemy_station) spawnPlatforms();
  spawnSimple();
}

void WaveDefence::spawnPlatforms() {
  const int count = irandom(3, 6);
  const std::string prefix = "DP" + call_signs.generateCallSignPrefix();
  const Vec2 base = *enemy_station->getPosition();
  double angle = random(0, 360);
  for (int i = 0; i < count; ++i) {
    const Vec2 offset = vectorFromAngle(angle, 4000);
    const Entity platform =
        CpuShip().setTemplate("Defense platform").setFaction(kGhosts).setPosition(base.x + offset.x, base.y + offset.y);
    multiplySpeeds(platform, false);
    platform.orderStandGround().setCallSign(call_signs.generateCallSign(prefix));
    enemy_list.push_back(platform);
    angle += 360.0 / count;
  }
}

void WaveDefence::spawnFormation() {
  std::vector<const ShipTemplate*> leaders;
  for (const ShipTemplate& row : wave_defence::leaderTemplates()) {
    if (row.strength < enemy_strength && leaders.size() < kLeaderPoolSize) leaders.push_back(&row);
  }
  const std::optional<const ShipTemplate*> leader_row = tableSelectRandom(*this, leaders);
  const double leader_strength = leader_row ? (*leader_row)->strength : 0.0;

  std::vector<const FormationRow*> formations;
  for (const FormationRow& row : wave_defence::formList()) {
    if (row.strength <= enemy_strength - leader_strength && formations.size() < kFormationPoolSize) {
      formations.push_back(&row);
    }
  }
  const FormationRow* formation =
      formations.empty() ? &wave_defence::formList().back() : *tableSelectRandom(*this, formations);
  print(formations.empty() ? "Formation pool was empty. Weakest formation selected:"
                           : "Formation pool was not empty. Selected formation:",
        formation->shape, formation->name, "strength:", formation->strength);
  if (!leader_row) {
    // Only a weaker budget than every leader: the formation flies as a plain group instead.
    print("No formation leader fits wave", wave_number, "so it comes as plain ships");
    spawnSimple();
    return;
  }

  const ShipTemplate& leader_kind = **leader_row;
  const Entity leader = (variants.*leader_kind.create)(kGhosts, leader_kind.name);
  leader.setPosition(base_spawn_x, base_spawn_y);
  nameGhost(leader);
  std::vector<Entity> targets;
  for (const Entity station : friendly_stations) {
    if (station.isValid()) targets.push_back(station);
  }
  Vec2 target;
  if (const std::optional<Entity> station = tableSelectRandom(*this, targets)) target = *station->getPosition();
  const double heading = angleFromVectorNorth(target.x, target.y, base_spawn_x, base_spawn_y);
  leader.setHeading(heading).orderFlyTowards(target.x, target.y);
  current_enemy_strength += leader_kind.strength;
  enemy_list.push_back(leader);

  const std::string prefix = call_signs.generateCallSignPrefix();
  const double spacing = random(800, 1200);
  for (const FollowerSlot& slot : wave_defence::flyFormation(formation->shape)) {
    const Entity ship = (variants.*formation->create)(kGhosts, formation->name);
    const Vec2 offset = vectorFromAngleNorth(heading + slot.angle, slot.distance * spacing);
    ship.setPosition(base_spawn_x + offset.x, base_spawn_y + offset.y).setHeading(heading);
    const Vec2 seen_from_bow = vectorFromAngle(slot.angle, slot.distance * spacing);
    ship.orderFlyFormation(leader, seen_from_bow.x, seen_from_bow.y);
    ship.setCallSign(call_signs.generateCallSign(prefix));
    enemy_list.push_back(ship);
  }
  enemy_strength -= leader_kind.strength + formation->strength;
  if (enemy_strength > 10) spawnSimple();
}

void WaveDefence::baseDestroyed() {
  sub_wave_time = getScenarioTime() + 7;
  for (const Entity enemy : enemy_list) {
    if (enemy.isValid() && enemy != enemy_station && enemy.getTypeName() == "Defense platform") {
      logToActiveShips(_("shipLog", "Defense platform self destruct activated."), "Red");
      return;
    }
  }
}

void WaveDefence::subWave() {
  if (!sub_wave_time) {
    if (!sub_wave_interval) sub_wave_interval = 60;
    sub_wave_time = getScenarioTime() + *sub_wave_interval;
    sub_wave_interval = std::max(*sub_wave_interval - 10, 0.0);
    return;
  }
  if (getScenarioTime() <= *sub_wave_time) return;
  sub_wave_time.reset();
  enemy_strength = std::pow(waveLevel(), 1.3) * 10 * enemy_power;
  if (enemy_station && enemy_station->isValid()) {
    const Vec2 base = *enemy_station->getPosition();
    std::optional<Entity> leader;
    while (enemy_strength > 0) {
      const ShipTemplate& row = drawShipTemplate(enemy_strength, kSubWaveDraws);
      const Entity ship = (variants.*row.create)(kGhosts, row.name);
      nameGhost(ship);
      enemy_list.push_back(ship);
      if (!leader) {
        ship.setPosition(base.x, base.y).orderRoaming();
        leader = ship;
      } else {
        const double angle = random(0, 360);
        const Vec2 offset = vectorFromAngle(angle, kGroupScatter);
        ship.setPosition(base.x + offset.x, base.y + offset.y).orderDefendTarget(*leader);
      }
      enemy_strength -= row.strength;
    }
    return;
  }
  // The base is gone: its platforms self-destruct, and those the crews can see take ships near
  // them along.
  const std::vector<Entity> players = getActivePlayerShips();
  for (const Entity enemy : enemy_list) {
    if (!enemy.isValid()) continue;
    const Vec2 at = *enemy.getPosition();
    bool seen = false;
    for (const Entity p : players) {
      if (distance(p, at.x, at.y) < p.getLongRangeRadarRange()) seen = true;
    }
    if (!seen) continue;
    ExplosionEffect().setPosition(at.x, at.y).setSize(5000).setOnRadar(true);
    for (const Entity p : players) {
      if (distance(p, at.x, at.y) <= 5000) p.takeDamage(50, "kinetic");
    }
  }
  for (const Entity enemy : enemy_list) {
    if (enemy.isValid()) enemy.destroy();
  }
  enemy_list.clear();
  enemy_station.reset();
  sub_wave_interval.reset();
}

void WaveDefence::getCurrentOrders() {
  addCommsReply(_("orders-comms", "What are my current orders?"), [this] {
    setCommsMessage(primary_orders + "\n" + secondary_orders);
    addCommsReply(_("Back"), [this] { comms.commsStation(); });
  });
}

}  // namespace tarnholm
