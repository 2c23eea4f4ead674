#pragma once

#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm::upgrades {

/// Adds the entry of every template whose levels are built in, with texts still untranslated (the
/// builder translates them). Each group of templates registers in its own file.
void registerBuiltinUpgradePaths(UpgradePathTable& table);

}  // namespace tarnholm::upgrades

/// The registration of a group of templates' levels, written once at file scope in the group's own
/// .cpp, at the start of a line (the build gathers these lines), and followed by the body that adds
/// the entries to `table`: `TARNHOLM_UPGRADE_PATHS(Atlantis) { table.emplace("Atlantis", ...); }`.
#define TARNHOLM_UPGRADE_PATHS(Name)                                                \
  namespace tarnholm::upgrades::registered {                                        \
  void upgrade_paths_##Name(UpgradePathTable& table);                               \
  }                                                                                 \
  void tarnholm::upgrades::registered::upgrade_paths_##Name(UpgradePathTable& table)
