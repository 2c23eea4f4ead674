// Applying a level of the upgrade path to a player ship: the values of the level that the ship's
// template defines for the system, one step up or down.
#include <string>
#include <string_view>

#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/mission_state.h"
#include "libs/upgrade_paths/level_apply.h"

namespace tarnholm {

void CommsLibrary::upgradePlayerShip(Entity ship, std::string_view system) { applyLevel(ship, system, +1); }

void CommsLibrary::downgradePlayerShip(Entity ship, std::string_view system) { applyLevel(ship, system, -1); }

void CommsLibrary::applyLevel(Entity ship, std::string_view system, int step) {
  PlayerShipFields* fields = ship.getOrCreate<PlayerShipFields>();
  if (!fields || !fields->upgrade_levels) return;
  PlayerShipFields::Map<int>& levels = *fields->upgrade_levels;
  const auto current = levels.find(system);
  const int next = (current == levels.end() ? 0 : current->second) + step;
  const auto& table = mission_.upgrades().upgrade_path;
  if (table) {
    const auto path = table->find(ship.getTypeName().value_or(""));
    if (path != table->end()) {
      upgrades::LevelEffects effects;
      if (!upgrades::applyUpgradeLevel(ship, path->second, system, next, step < 0, effects)) return;
      if (effects.tube_size) fields->tube_size = effects.tube_size;
      if (effects.normal_long_range_radar) fields->normal_long_range_radar = effects.normal_long_range_radar;
      if (effects.prox_scan) fields->prox_scan = *effects.prox_scan;
      if (effects.combat_maneuver_capable) fields->combat_maneuver_capable = effects.combat_maneuver_capable;
      if (effects.max_jump_range) fields->max_jump_range = effects.max_jump_range;
      if (effects.min_jump_range) fields->min_jump_range = effects.min_jump_range;
    }
  }
  levels.insert_or_assign(std::string(system), next);
  if (fields->shipScore) *fields->shipScore += step;
}

}  // namespace tarnholm
