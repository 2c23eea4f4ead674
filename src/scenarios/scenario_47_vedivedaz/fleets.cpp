// Fleets whose strength follows the player ship's score: the outpost's spawner with this mission's
// rules (a whole roll for the formation, an optional ring, eight player slots).
#include "libs/mission_kit/faction_fleet.h"
#include "libs/mission_state.h"
#include "libs/mission_kit/template_pool.h"
#include "scenarios/scenario_47_vedivedaz/tables.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

// The player slots whose ships count toward the fleets' strength.
constexpr int kCountedSlots = 8;
// A fleet larger than its formation fills copies of it side by side, this many spacings apart.
constexpr double kFormationWidth = 11;

}  // namespace

std::vector<Entity> ZavareDuzaverod::spawnEnemies(double x, double y, double danger, std::string_view faction,
                                                  std::optional<double> perimeter_min,
                                                  std::optional<double> perimeter_max) {
  std::optional<FleetRing> ring;
  if (perimeter_min) ring = FleetRing{*perimeter_min, perimeter_max};
  return spawnFactionFleet(*this, variants_, call_signs_,
                           {.origin = {x, y},
                            .strength = fleetStrength(danger, enemy_power, playerPower()),
                            .faction = faction,
                            .rows = scavenger_tables::shipTemplates(),
                            .pool_rule = {.selectivity = PoolSelectivity::full, .size = 20},
                            .formation_roll = {DrawKind::script_whole, 1, 2},
                            .formation_threshold = 2,
                            .ring = ring,
                            .lap_step = kFormationWidth,
                            .empty_pool_context = "msgGM",
                            .comms = mission.commsShip});
}

double ZavareDuzaverod::playerPower() {
  const auto score = [](Entity p) -> std::optional<double> {
    const auto* fields = p.get<PlayerFields>();
    return fields ? std::optional(fields->shipScore) : std::nullopt;
  };
  return tarnholm::playerPower(*this, score, {.slots = kCountedSlots});
}

}  // namespace tarnholm
