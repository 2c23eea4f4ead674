// Enemy fleets: sized to the player ships in play, drawn from the enemy ship kinds by strength and
// role, and set out in formation.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/formations.h"
#include "libs/mission_kit/pooled_fleet.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr double kUnscoredShip = 24;

PoolSelectivity selectivityOf(const std::optional<std::string>& selectivity) {
  if (selectivity == "less/heavy") return PoolSelectivity::less_heavy;
  if (selectivity == "more/light") return PoolSelectivity::more_light;
  return PoolSelectivity::full;
}

std::span<const FormationSlot> formationOf(std::string_view shape) {
  if (shape == "square") return squareFormation();
  if (shape == "hexagonal") return hexagonalFormation();
  // "none", "pyramid" and "ambush" fleets stand at their origin.
  return {};
}

}  // namespace

double ZezezoviraRud::playerPower() {
  const auto score = [](Entity p) -> std::optional<double> {
    const auto* fields = p.get<nova::PlayerFields>();
    return fields ? fields->shipScore : std::nullopt;
  };
  return tarnholm::playerPower(*this, score, {.unscored = kUnscoredShip});
}

std::vector<std::string_view> ZezezoviraRud::getTemplatePool(double max_strength) {
  return tarnholm::getTemplatePool(
      nova::shipTemplates(), max_strength,
      {.selectivity = selectivityOf(pool_selectivity),
       .size = static_cast<std::size_t>(std::max(template_pool_size, 0)),
       .by_composition = true,
       .composition = fleetComposition ? std::optional<std::string_view>(*fleetComposition) : std::nullopt});
}

std::vector<Entity> ZezezoviraRud::spawnEnemies(double x, double y, double danger,
                                                std::optional<std::string_view> faction,
                                                std::optional<double> strength,
                                                std::optional<std::vector<std::string_view>> pool,
                                                std::optional<std::string_view> shape) {
  const std::string_view side = faction.value_or("Radadir");
  const double target = strength.value_or(fleetStrength(danger, enemy_power, playerPower()));
  const auto drawPool = [&] {
    if (pool) return *pool;
    template_pool_size = irandom(7, 12);
    const double roll = random(1, 100);
    if (roll <= 10) {
      pool_selectivity = "more/light";
      template_pool_size = 15;
    } else if (roll <= 30) {
      pool_selectivity = "full";
    } else {
      pool_selectivity = "less/heavy";
    }
    return getTemplatePool(target);
  };
  const auto make = [&](const FleetTemplate& row, Vec2 at, double) {
    if (spawn_enemy_diagnostic) print(row.name, side, getSectorName(x, y));
    const Entity ship = (variants_.*(row.create))(side, row.name);
    ship.setCallSign(call_signs_.generateCallSign(std::nullopt, side)).orderRoaming();
    ship.setPosition(at.x, at.y);
    if (mission.commsShip) ship.setCommsScript("").setCommsFunction(mission.commsShip);
    return ship;
  };
  std::optional<std::span<const FormationSlot>> formation;
  if (shape) formation = formationOf(*shape);
  return spawnPooledFleet(*this, {.origin = {x, y},
                                  .strength = target,
                                  .rows = nova::shipTemplates(),
                                  .formation = formation,
                                  .pool = drawPool,
                                  .empty_pool_context = "msgGM",
                                  .make = make});
}

std::vector<Entity> ZezezoviraRud::spawnFleet(std::string_view composition, Vec2 origin, std::string_view faction,
                                              double strength) {
  fleetComposition = std::string(composition);
  return spawnEnemies(origin.x, origin.y, 1, faction, strength, getTemplatePool(strength));
}

}  // namespace tarnholm
