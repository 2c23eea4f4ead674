// Enemy fleets: sized to the player ships in play, drawn from the enemy ship kinds by strength and
// role, and set out in formation.
#include <algorithm>
#include <utility>

#include "host/format.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr double kUnscoredShip = 24;
constexpr double kLeastFleetStrength = 5;

bool hasRole(const nova::ShipTemplateRow& row, nova::FleetRole role) {
  return std::ranges::find(row.roles, role) != row.roles.end();
}

// The composition filter: "Non-DB" admits the variants, "Random" every kind, a fleet group the kinds
// of its role; any other name (none included) admits nothing.
bool passesComposition(const nova::ShipTemplateRow& row, const std::optional<std::string>& composition) {
  if (!composition) return false;
  if (*composition == "Non-DB") return row.create != &CpuShipVariants::stockTemplate;
  if (*composition == "Random") return true;
  const auto groups = nova::fleetGroups();
  const auto group = std::ranges::find(groups, *composition, &nova::FleetGroup::composition);
  return group != groups.end() && hasRole(row, group->role);
}

std::span<const nova::FormationSlot> formationOf(std::string_view shape) {
  if (shape == "square") return nova::squareFormation();
  if (shape == "hexagonal") return nova::hexagonalFormation();
  // "none", "pyramid" and "ambush" fleets stand at their origin.
  return {};
}

}  // namespace

Vec2 ZezezoviraRud::formationOffset(std::span<const nova::FormationSlot> formation, std::size_t n, double spacing) {
  if (formation.empty()) return {};
  // Ships beyond the last slot start over at the first ring, so that none piles onto another.
  const nova::FormationSlot& slot = formation[(n - 1) % formation.size()];
  return {slot.x * spacing, slot.y * spacing};
}

double ZezezoviraRud::playerPower() {
  double power = 0;
  for (const Entity& p : getActivePlayerShips()) {
    const nova::PlayerFields* fields = p.get<nova::PlayerFields>();
    power += fields && fields->shipScore ? *fields->shipScore : kUnscoredShip;
  }
  return power;
}

double ZezezoviraRud::fleetStrength() { return std::max(enemy_power * playerPower(), kLeastFleetStrength); }

std::vector<std::string_view> ZezezoviraRud::getTemplatePool(double max_strength) {
  std::vector<const nova::ShipTemplateRow*> sorted;
  for (const nova::ShipTemplateRow& row : nova::shipTemplates()) sorted.push_back(&row);
  std::ranges::stable_sort(sorted, std::ranges::greater{}, &nova::ShipTemplateRow::strength);
  const auto fits = [&](const nova::ShipTemplateRow& row) {
    return row.strength <= max_strength && passesComposition(row, fleetComposition);
  };
  std::vector<std::string_view> pool;
  const auto capped = [&](auto row, auto end) {
    for (; row != end; ++row) {
      if (fits(**row)) pool.push_back((*row)->name);
      if (std::cmp_greater_equal(pool.size(), template_pool_size)) break;
    }
  };
  if (pool_selectivity == "less/heavy") {
    capped(sorted.begin(), sorted.end());
  } else if (pool_selectivity == "more/light") {
    capped(sorted.rbegin(), sorted.rend());
  } else {
    for (const nova::ShipTemplateRow& row : nova::shipTemplates()) {
      if (fits(row)) pool.push_back(row.name);
    }
  }
  return pool;
}

std::vector<Entity> ZezezoviraRud::spawnEnemies(double x, double y, double danger,
                                                std::optional<std::string_view> faction,
                                                std::optional<double> strength,
                                                std::optional<std::vector<std::string_view>> pool,
                                                std::optional<std::string_view> shape) {
  const std::string_view side = faction.value_or("Radadir");
  double remaining = strength.value_or(std::max(danger * enemy_power * playerPower(), kLeastFleetStrength));
  const int spacing = irandom(400, 900);
  if (!shape) {
    const double roll = random(1, 100);
    shape = roll < 50 ? "hexagonal" : "square";
  }
  if (!pool) {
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
    pool = getTemplatePool(remaining);
  }
  std::vector<Entity> fleet;
  if (pool->empty()) {
    addGMMessage(_("msgGM", "Empty Template pool: fix excludes or other criteria"));
    return fleet;
  }
  const auto formation = formationOf(*shape);
  while (remaining > 0) {
    const std::string_view name = (*pool)[randomIndex(*this, pool->size())];
    const nova::ShipTemplateRow* row = findRow(nova::shipTemplates(), name);
    if (!row) throw ScriptError(format("Failed to find template: %s", name));
    if (spawn_enemy_diagnostic) print(name, side, getSectorName(x, y));
    const Entity ship = (variants_.*(row->create))(side, name);
    ship.setCallSign(call_signs_.generateCallSign(std::nullopt, side)).orderRoaming();
    const Vec2 at = Vec2{x, y} + formationOffset(formation, fleet.size() + 1, spacing);
    ship.setPosition(at.x, at.y);
    if (mission.commsShip) ship.setCommsScript("").setCommsFunction(mission.commsShip);
    fleet.push_back(ship);
    remaining -= row->strength;
  }
  return fleet;
}

std::vector<Entity> ZezezoviraRud::spawnFleet(std::string_view composition, Vec2 origin, std::string_view faction,
                                              double strength) {
  fleetComposition = std::string(composition);
  return spawnEnemies(origin.x, origin.y, 1, faction, strength, getTemplatePool(strength));
}

}  // namespace tarnholm
