#include "libs/mission_kit/template_pool.h"

#include <algorithm>
#include <ranges>

namespace tarnholm {

namespace {

constexpr FleetGroup kFleetGroups[] = {
    {"Adders", "adder", FleetRole::adder},       {"Missilers", "missiler", FleetRole::missiler},
    {"Beamers", "beamer", FleetRole::beamer},    {"Frigates", "frigate", FleetRole::frigate},
    {"Chasers", "chaser", FleetRole::chaser},    {"Warpers", "warper", FleetRole::warper},
    {"Jumpers", "jumper", FleetRole::jumper},    {"Fighters", "fighter", FleetRole::fighter},
    {"Drones", "drone", FleetRole::drone},
};

constexpr double kLeastStrength = 5;

}  // namespace

double fleetStrength(double danger, double factor, double power) {
  return std::max(danger * factor * power, kLeastStrength);
}

std::span<const FleetGroup> fleetGroups() { return kFleetGroups; }

bool admitsComposition(const FleetTemplate& row, std::optional<std::string_view> composition) {
  if (!composition) return false;
  if (*composition == "Non-DB") return row.create != &CpuShipVariants::stockTemplate;
  if (*composition == "Random") return true;
  const auto group = std::ranges::find(kFleetGroups, *composition, &FleetGroup::composition);
  return group != std::end(kFleetGroups) && std::ranges::find(row.roles, group->role) != row.roles.end();
}

std::vector<std::string_view> getTemplatePool(std::span<const FleetTemplate> rows, double max_strength,
                                              const PoolRule& rule) {
  const auto fits = [&](const FleetTemplate& row) {
    return row.strength <= max_strength && (!rule.by_composition || admitsComposition(row, rule.composition));
  };
  std::vector<std::string_view> pool;
  if (rule.selectivity == PoolSelectivity::full && !rule.full_strongest_first) {
    for (const FleetTemplate& row : rows) {
      if (fits(row)) pool.push_back(row.name);
    }
    return pool;
  }
  std::vector<const FleetTemplate*> sorted;
  sorted.reserve(rows.size());
  for (const FleetTemplate& row : rows) sorted.push_back(&row);
  std::ranges::stable_sort(sorted, std::ranges::greater{}, &FleetTemplate::strength);
  if (rule.selectivity == PoolSelectivity::more_light) std::ranges::reverse(sorted);
  const bool capped = rule.selectivity != PoolSelectivity::full;
  for (const FleetTemplate* row : sorted) {
    if (fits(*row)) pool.push_back(row->name);
    if (capped && pool.size() >= rule.size) break;
  }
  return pool;
}

}  // namespace tarnholm
