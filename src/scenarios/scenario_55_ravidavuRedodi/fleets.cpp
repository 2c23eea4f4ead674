// The enemy spawner that every enemy of the mission comes from, the players' power, the player
// ship nearest an object, and groups set out in a pyramid that closes in on an object.
#include <algorithm>

#include "libs/mission_kit/formations.h"
#include "libs/mission_kit/pooled_fleet.h"
#include "libs/mission_kit/template_pool.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"
#include "scenarios/scenario_55_ravidavuRedodi/tables.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kUnscoredShip = 24;

}  // namespace

RavidavuRedodi::Fleet RavidavuRedodi::spawnEnemies(double x, double y, double danger, std::string_view faction,
                                                   std::optional<double> strength, std::size_t pool_size,
                                                   std::optional<std::string_view> shape) {
  const double total = strength ? *strength : fleetStrength(danger, enemy_power, playerPower());
  PooledFleetDef def{
      .origin = {x, y},
      .strength = total,
      .rows = shipTemplates(),
      .spacing = {DrawKind::whole, 500, 1000},
      .formation_first = true,
      .below_half = hexagonalFormation(),
      .otherwise = squareFormation(),
      .pool_for_remaining =
          [pool_size](double remaining) {
            return getTemplatePool(shipTemplates(), remaining,
                                   {.selectivity = PoolSelectivity::less_heavy, .size = pool_size});
          },
      .make =
          [this, faction](const FleetTemplate& row, Vec2 at, double) {
            const Entity ship = (variants_.*row.create)(faction, row.name);
            ship.setPosition(at.x, at.y);
            ship.setCommsScript("");
            ship.setCommsFunction([this](Entity source, Entity target) { commsShip(source, target); });
            ship.setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
            return ship;
          }};
  if (shape == "square") def.formation = squareFormation();
  if (shape == "hexagonal") def.formation = hexagonalFormation();
  if (shape == "none") def.formation = std::span<const FormationSlot>();
  return spawnPooledFleet(*this, def);
}

double RavidavuRedodi::playerPower() {
  playerShipScore = tarnholm::playerPower(
      *this, [](Entity p) { return fieldsOf(p).shipScore; }, {.unscored = kUnscoredShip});
  return playerShipScore;
}

std::optional<RavidavuRedodi::Fleet> RavidavuRedodi::vectorOn(Entity obj, double danger, std::optional<double> radius,
                                                              std::optional<double> angle, std::optional<Fleet> list) {
  if (!obj.isValid()) return std::nullopt;
  const double r = radius ? *radius
                          : (isObjectType(obj, "PlayerSpaceship") ? obj.getLongRangeRadarRange() : 30000);
  const double a = angle ? *angle : random(0, 360);
  const Vec2 centre = obj.getPosition().value_or(Vec2{});
  const Vec2 apex = centre + vectorFromAngle(a, r);
  Fleet group = list ? std::move(*list) : spawnEnemies(apex.x, apex.y, danger, "Radadir", std::nullopt, 10, "none");
  standInPyramid(group, centre, a, r);
  return group;
}

void RavidavuRedodi::matchImpulse(const Fleet& fleet) {
  if (fleet.empty()) return;
  double sum = 0;
  for (const Entity ship : fleet) sum += ship.getImpulseMaxSpeed().forward;
  const double average = sum / static_cast<double>(fleet.size());
  for (const Entity ship : fleet) ship.setImpulseMaxSpeed(average, average);
}

}  // namespace tarnholm
