#pragma once

#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm {

/// What the libraries of one scenario share. The scenario sets these before it places stations,
/// names ships or sells upgrades; every library keeps a reference to the one object and reads the
/// value set last, never a copy.
struct MissionState {
  /// 1 is normal; each scenario maps its own setting ("Difficulty", "Enemies") onto it.
  double difficulty = 1.0;
  /// The bound of the search loops that stop after so many tries. Several modules set it; the
  /// value set last counts.
  int max_repeat_loop = 100;
  upgrades::UpgradeGlobals upgrades;
};

}  // namespace tarnholm
