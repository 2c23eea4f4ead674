#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "api/environment.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"

namespace tarnholm {

/// The roles a CPU ship kind may play in a fleet, one flag each.
enum class FleetRole { adder, missiler, beamer, frigate, chaser, warper, jumper, fighter, drone };

/// A fleet composition ("Warpers") and the role flag ("warper") that admits a kind to it.
struct FleetGroup {
  std::string_view composition;
  std::string_view flag;
  FleetRole role;
};
/// The nine compositions, "Adders" to "Drones".
std::span<const FleetGroup> fleetGroups();

/// A CPU ship kind that fleets draw from: the template or variant name its ships are built under
/// (and report as their type), its fighting strength on the players' `shipScore` scale, its
/// constructor and its roles.
struct FleetTemplate {
  std::string_view name;
  double strength = 0;
  CpuShipVariants::Create create = &CpuShipVariants::stockTemplate;
  std::span<const FleetRole> roles = {};
};

/// Whether the composition admits the kind: "Random" every kind, "Non-DB" the kinds that the stock
/// builder does not build, a composition of `fleetGroups()` the kinds of its role; any other name,
/// and none, no kind.
bool admitsComposition(const FleetTemplate& row, std::optional<std::string_view> composition);

/// Which kinds that fit a strength a pool takes: all of them ("full"), the strongest ("less/heavy")
/// or the weakest ("more/light").
enum class PoolSelectivity { full, less_heavy, more_light };

/// How `getTemplatePool` draws up a pool; each mission's rule is a value of this.
struct PoolRule {
  PoolSelectivity selectivity = PoolSelectivity::full;
  /// The most names of a "less/heavy" or "more/light" pool.
  std::size_t size = 15;
  /// The order of a full pool: the table's, or strongest first.
  bool full_strongest_first = false;
  /// Whether only the kinds of `composition` are admitted (`admitsComposition`: none without a
  /// composition), rather than every kind.
  bool by_composition = false;
  std::optional<std::string_view> composition = {};
};

/// The names of the kinds of `rows` whose strength is at most `max_strength` and that the rule
/// admits. A limited pool walks the kinds by strength (strongest first for "less/heavy", weakest
/// first for "more/light"; kinds of one strength in table order, reversed for "more/light") and
/// stops once it holds `size` names. Possibly empty. The names live as long as the table.
std::vector<std::string_view> getTemplatePool(std::span<const FleetTemplate> rows, double max_strength,
                                              const PoolRule& rule);

/// The strength a fleet fills: the larger of danger × factor × power and 5. Callers pass their
/// setting's factor (`enemy_power`, or `difficulty`) and the player side's power.
double fleetStrength(double danger, double factor, double power);

/// Which player ships `playerPower` counts.
struct PlayerPowerRule {
  /// The player slots 1 to `slots`; 0 counts the active player ships in the host's order.
  int slots = 0;
  /// What a ship counts that has no score yet.
  double unscored = 24;
};

/// The summed score of the player ships in play: `score(ship)` of each, `rule.unscored` for a ship
/// it gives nothing for; 0 without player ships.
template <class Score>
double playerPower(Environment& env, Score score, PlayerPowerRule rule = {}) {
  double power = 0;
  const auto add = [&](Entity ship) { power += std::optional<double>(score(ship)).value_or(rule.unscored); };
  if (rule.slots == 0) {
    for (const Entity ship : env.getActivePlayerShips()) add(ship);
    return power;
  }
  for (int slot = 1; slot <= rule.slots; ++slot) {
    const std::optional<Entity> ship = env.getPlayerShip(slot);
    if (ship && ship->isValid()) add(*ship);
  }
  return power;
}

}  // namespace tarnholm
