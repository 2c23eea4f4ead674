// Marauder waves: two Dizede groups of one make-up, one entering at each end of the arena, sized by
// the players' strength, the Enemies setting and a danger that grows with every wave.
#include "libs/mission_kit/pooled_fleet.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm {

namespace {

constexpr double kWakeRange = 1000;
constexpr std::size_t kTemplatePoolSize = 15;

}  // namespace

double CaptureFlag::playerPower() {
  return tarnholm::playerPower(*this, [](Entity ship) {
    ShipRecord& record = *recordOf(ship);
    if (!record.shipScore) record.shipScore = 24;
    return *record.shipScore;
  });
}

std::vector<Entity> CaptureFlag::spawnEnemies(double xOrigin, double yOrigin, double danger, std::string_view enemyFaction,
                                              std::span<const FormationSlot> shape, double sp) {
  const std::span<const FleetTemplate> rows = capture_flag::shipTemplates();
  const double budget = fleetStrength(danger, enemy_power, playerPower());
  PoolRule rule;
  rule.size = kTemplatePoolSize;
  if (pool_selectivity == "less/heavy") rule.selectivity = PoolSelectivity::less_heavy;
  if (pool_selectivity == "more/light") rule.selectivity = PoolSelectivity::more_light;
  PooledFleetDef def;
  def.origin = {xOrigin, yOrigin};
  def.strength = budget;
  def.rows = rows;
  def.spacing = {DrawKind::real, sp, sp};
  def.formation = shape;
  def.pool = [rows, budget, rule] { return getTemplatePool(rows, budget, rule); };
  def.make = [this, enemyFaction](const FleetTemplate& row, Vec2 at, double) {
    const Entity ship = (variants.*row.create)(enemyFaction, row.name);
    ship.setCallSign(call_signs.generateCallSign(std::nullopt, enemyFaction)).orderRoaming().setPosition(at.x, at.y);
    return ship;
  };
  return spawnPooledFleet(*this, def);
}

void CaptureFlag::marauderWaves(double) {
  if (getScenarioTime() <= wave_time || !autoEnemies) return;
  const double extra = random(1, 60);
  wave_time = getScenarioTime() + inter_wave + extra;
  if (!dangerValue) {
    dangerValue = difficulty < 1 ? 0.5 : difficulty > 1 ? 1 : 0.8;
    dangerIncrement = difficulty < 1 ? 0.1 : difficulty > 1 ? 0.5 : 0.2;
  }
  const double b = boundary;
  const Vec2 home_west{-1000, 0};
  const Vec2 home_east{1000, 0};
  const Vec2 south{0, b / 2};
  const Vec2 north{0, -b / 2};
  Vec2 west_start;
  Vec2 east_start;
  Vec2 west_end;
  Vec2 east_end;
  const int pattern = irandom(1, 3);
  if (pattern == 1) {
    west_start = {-b, -b / 2};
    east_start = {b, b / 2};
    const int choice = irandom(1, 2);
    west_end = choice == 1 ? home_west : south;
    east_end = choice == 1 ? home_east : north;
  } else if (pattern == 2) {
    west_start = {-b, 0};
    east_start = {b, 0};
    const int choice = irandom(1, 3);
    west_end = choice == 1 ? north : choice == 2 ? south : home_west;
    east_end = choice == 1 ? south : choice == 2 ? north : home_east;
  } else {
    west_start = {-b, b / 2};
    east_start = {b, -b / 2};
    const int choice = irandom(1, 2);
    west_end = choice == 1 ? home_west : north;
    east_end = choice == 1 ? home_east : south;
  }
  const double spacing = irandom(300, 500);
  const double roll = random(1, 100);
  const std::span<const FormationSlot> shape = roll < 50 ? hexagonalFormation() : squareFormation();
  const std::vector<Entity> west = spawnEnemies(west_start.x, west_start.y, *dangerValue, "Dizede", shape, spacing);
  for (const Entity& ship : west) ship.orderFlyTowards(west_end.x, west_end.y);
  for (std::size_t k = 0; k < west.size(); ++k) {
    const FleetTemplate* row = findRow(capture_flag::shipTemplates(), west[k].getTypeName().value_or(""));
    if (!row) continue;
    const Vec2 offset = formationOffset(shape, k, spacing);
    (variants.*row->create)("Dizede", row->name)
        .setPosition(east_start.x + offset.x, east_start.y + offset.y)
        .orderFlyTowards(east_end.x, east_end.y);
  }
  for (const Vec2 point : {home_west, home_east, north, south}) {
    for (const Entity& object : getObjectsInRadius(point.x, point.y, kWakeRange)) {
      if (object.getFaction() == "Dizede") object.orderRoaming();
    }
  }
  *dangerValue += dangerIncrement;
}

}  // namespace tarnholm
