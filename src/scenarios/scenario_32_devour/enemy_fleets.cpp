// Groups of CPU ships whose strength follows the player ships'.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "host/players.h"
#include "libs/mission_kit/pooled_fleet.h"
#include "libs/mission_kit/template_pool.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

// A group larger than its formation fills copies of it side by side, this many spacings apart.
constexpr double kFormationWidth = 5;

}  // namespace

RizuriRorurido::Group RizuriRorurido::spawnEnemies(double x, double y, double danger, std::string_view faction,
                                                   std::optional<double> strength) {
  const double target = strength.value_or(fleetStrength(danger, enemy_power, playerPower()));
  std::vector<FleetTemplate> rows;
  for (const auto& [name, row] : ship_template) rows.push_back(row);
  std::size_t pool_size = 0;
  const auto pool = [&] {
    template_pool_size = 15;
    std::vector<std::string_view> names = getTemplatePool(target);
    pool_size = names.size();
    return names;
  };
  const auto make = [&](const FleetTemplate& row, Vec2 at, double) {
    const Entity ship = (variants_.*row.create)(faction, row.name);
    ship.setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
    // Placed before it roams: a ship roams around where it stands when ordered.
    ship.setPosition(at.x, at.y).orderRoaming();
    ship.setCommsScript("").setCommsFunction([this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); });
    if (spawn_enemy_diagnostic) {
      print("Spawn Enemies selected template:", row.name, "pool size:", static_cast<int>(pool_size),
            "templates:", static_cast<int>(ship_template.size()), "faction:", faction);
    }
    return ship;
  };
  return {spawnPooledFleet(*this, {.origin = {x, y},
                                   .strength = target,
                                   .rows = rows,
                                   .below_half = devour::groupHexagon(),
                                   .otherwise = devour::groupSquare(),
                                   .lap_step = kFormationWidth,
                                   .pool = pool,
                                   .make = make}),
          target};
}

std::vector<std::string_view> RizuriRorurido::getTemplatePool(double max_strength) const {
  std::vector<FleetTemplate> rows;
  for (const auto& [name, row] : ship_template) rows.push_back(row);
  return tarnholm::getTemplatePool(
      rows, max_strength, {.selectivity = pool_selectivity, .size = template_pool_size, .full_strongest_first = true});
}

double RizuriRorurido::playerPower() {
  const auto score = [](Entity p) -> std::optional<double> {
    const auto* fields = p.get<devour::PlayerFields>();
    return fields ? std::optional(fields->shipScore) : std::nullopt;
  };
  return tarnholm::playerPower(*this, score, {.slots = PlayerRegistry::kSlotCount});
}

Entity RizuriRorurido::createShip(std::string_view template_name, std::string_view faction) {
  const auto row = ship_template.find(template_name);
  if (row == ship_template.end()) throw ScriptError("no ship template row named " + std::string(template_name));
  return (variants_.*row->second.create)(faction, template_name);
}

}  // namespace tarnholm
