// Groups of CPU ships whose strength follows the player ships', and asteroids scattered clear of
// what stands.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

constexpr double kDefaultShipScore = 24;
constexpr double kMinimumStrength = 5;
// A group larger than its formation fills copies of it side by side, this many spacings apart.
constexpr double kFormationWidth = 5;

Vec2 slotOffset(std::span<const devour::FormationSlot> slots, std::size_t n) {
  const devour::FormationSlot& slot = slots[n % slots.size()];
  const double lap = static_cast<double>(n / slots.size());
  return {slot.x + lap * kFormationWidth, slot.y};
}

}  // namespace

RizuriRorurido::Group RizuriRorurido::spawnEnemies(double x, double y, double danger, std::string_view faction,
                                                   std::optional<double> strength) {
  const double target = strength.value_or(std::max(danger * enemy_power * playerPower(), kMinimumStrength));
  const int spacing = irandom(400, 900);
  const bool hexagonal = random(1, 100) < 50;
  const auto slots = hexagonal ? devour::hexagonalFormation() : devour::squareFormation();
  template_pool_size = 15;
  const std::vector<std::string> pool = getTemplatePool(target);
  Group group{{}, target};
  if (pool.empty()) {
    addGMMessage("Empty Template pool: fix excludes or other criteria");
    return group;
  }
  double remaining = target;
  while (remaining > 0) {
    const int pick = scriptIrandom(1, static_cast<int>(pool.size()));
    const std::string& name = pool[static_cast<std::size_t>(pick - 1)];
    const Entity ship = createShip(name, faction);
    ship.setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
    const Vec2 offset = slotOffset(slots, group.ships.size());
    // Placed before it roams: a ship roams around where it stands when ordered.
    ship.setPosition(x + offset.x * spacing, y + offset.y * spacing).orderRoaming();
    ship.setCommsScript("").setCommsFunction([this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); });
    group.ships.push_back(ship);
    remaining -= ship_template.find(name)->second.strength;
    if (spawn_enemy_diagnostic) {
      print("Spawn Enemies selected template:", name, "pool size:", static_cast<int>(pool.size()),
            "templates:", static_cast<int>(ship_template.size()), "faction:", faction);
    }
  }
  return group;
}

std::vector<std::string> RizuriRorurido::getTemplatePool(double max_strength) const {
  std::vector<std::pair<double, std::string>> by_strength;
  for (const auto& [name, row] : ship_template) by_strength.emplace_back(row.strength, name);
  std::ranges::stable_sort(by_strength, std::ranges::greater{}, &std::pair<double, std::string>::first);
  if (pool_selectivity == PoolSelectivity::more_light) std::ranges::reverse(by_strength);
  std::vector<std::string> pool;
  for (const auto& [strength, name] : by_strength) {
    if (strength > max_strength) continue;
    pool.push_back(name);
    if (pool_selectivity != PoolSelectivity::full && pool.size() >= template_pool_size) break;
  }
  return pool;
}

double RizuriRorurido::playerPower() const {
  double power = 0;
  for (int slot = 1; slot <= PlayerRegistry::kSlotCount; ++slot) {
    const std::optional<Entity> p = getPlayerShip(slot);
    if (!p || !p->isValid()) continue;
    const auto* fields = p->get<devour::PlayerFields>();
    power += fields ? fields->shipScore : kDefaultShipScore;
  }
  return power;
}

Entity RizuriRorurido::createShip(std::string_view template_name, std::string_view faction) {
  const auto row = ship_template.find(template_name);
  if (row == ship_template.end()) throw ScriptError("no ship template row named " + std::string(template_name));
  return (variants_.*row->second.create)(faction, template_name);
}

void RizuriRorurido::placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x,
                                                      double y) {
  for (int n = 0; n < amount; ++n) {
    const double angle = random(0, 360);
    const double dist = random(dist_min, dist_max);
    const double size = asteroidSize();
    const Vec2 at = Vec2{x, y} + vectorFromAngle(angle, dist);
    if (!farEnough(at.x, at.y, size)) continue;
    reserve(Asteroid().setPosition(at.x, at.y).setSize(size), size);
  }
}

}  // namespace tarnholm
