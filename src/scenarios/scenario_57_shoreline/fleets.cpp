// Every computer fleet of the mission comes from one spawner: sized by the player ships' scores,
// drawn from the enemy table, set out in a square or hexagonal formation, one letter a fleet.
#include "libs/mission_kit/scored_fleet.h"
#include "libs/mission_kit/template_pool.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"
#include "scenarios/scenario_57_shoreline/tables.h"

namespace tarnholm {

namespace {

/// Spacings east of the first lap: wider than either formation.
constexpr double kLapStep = 26;

}  // namespace

double Shoreline::playerPower() {
  return tarnholm::playerPower(*this, [](Entity p) { return fieldsOf(p).shipScore; }, {.slots = 8});
}

std::vector<Entity> Shoreline::spawnEnemies(double xOrigin, double yOrigin, double danger,
                                            std::string_view enemyFaction) {
  const std::string faction(enemyFaction);
  // The fleet's letter is dealt before its ships, all of which share it.
  const std::string prefix = call_signs.generateCallSignPrefix(1);
  const std::span<const ScoredTemplate> rows = shoreline::enemyTemplates();
  return spawnScoredFleet(
      *this, {.origin = {xOrigin, yOrigin},
              .strength = fleetStrength(danger, enemy_power, playerPower()),
              .faction = faction,
              .templates = rows,
              .index_draw = DrawKind::script_whole,
              .spacing = {DrawKind::whole, 400, 900},
              .below_half = squareFormation(),
              .otherwise = hexagonalFormation(),
              // A fleet larger than its formation sets out its next lap beside the first.
              .lap_step = kLapStep,
              .make = [this, rows, faction](const ScoredTemplate& row) {
                switch (&row - rows.data()) {
                  case 0: return phobosR2(faction);
                  case 1: return adderMk8(faction);
                  case 2: return adderMk7(faction);
                  case 3: return adderMk3(faction);
                  default: break;
                }
                const Entity ship = CpuShip().setFaction(faction).setTemplate(row.name);
                maskedOrder(ship, [](Entity e) { e.orderRoaming(); });
                return ship;
              },
              .fit_out = [this, prefix](Entity ship, const ScoredTemplate&) {
                ship.setCommsScript("");
                ship.setCommsFunction([this](Entity source, Entity target) { altShipComms(source, target); });
                ship.setCallSign(generateCallSign(prefix));
              }});
}

}  // namespace tarnholm
