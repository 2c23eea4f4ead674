#pragma once

#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm::upgrades {

// One function per group of templates, each in its own file; they add their entries with texts
// still untranslated, and the builder translates them.

void addAtlantisUpgradePath(UpgradePathTable& table);

}  // namespace tarnholm::upgrades
