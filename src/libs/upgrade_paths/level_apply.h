#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm::upgrades {

/// What applying a level writes besides the ship itself: each field is set only by a level that
/// decides it, so that the caller copies the set ones into its own record of the ship.
struct LevelEffects {
  /// One letter per tube, "S", "M" or "L", after a missile level that leaves tubes.
  std::optional<std::string> tube_size;
  /// The unjammed long range and the proximity scan radius in U, after a sensors level.
  std::optional<double> normal_long_range_radar;
  std::optional<int> prox_scan;
  /// After an impulse level that gives or (downgrading) takes combat maneuver.
  std::optional<bool> combat_maneuver_capable;
  /// After an ftl level with a jump drive.
  std::optional<double> max_jump_range;
  std::optional<double> min_jump_range;
};

/// Applies level `n` of `system` ("beam" ... "sensors") of `path` to the ship: beam mounts (others
/// kept), tubes unloaded and laid out anew with the capacities (stocks cut, never filled),
/// shields charged to their new maxima, hull repaired to the new maximum, drives and radar. A
/// downgrade also clears what the level lacks (mounts, tubes' types, combat maneuver, drives).
/// False, changing nothing, when the path has no such level; true for a key of no system.
bool applyUpgradeLevel(Entity ship, const TemplateUpgradePath& path, std::string_view system, int n, bool downgrade,
                       LevelEffects& effects);

}  // namespace tarnholm::upgrades
