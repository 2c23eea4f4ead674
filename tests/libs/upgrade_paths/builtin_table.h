#pragma once

#include <string_view>

#include "libs/upgrade_paths/template_paths.h"
#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm::upgrades {

/// Every built-in entry, texts untranslated.
inline const UpgradePathTable& builtinTable() {
  static const UpgradePathTable table = [] {
    UpgradePathTable t;
    registerBuiltinUpgradePaths(t);
    return t;
  }();
  return table;
}

/// A table of the one built-in entry of `key`.
inline UpgradePathTable tableOf(std::string_view key) {
  UpgradePathTable table;
  table.emplace(std::string(key), builtinTable().at(std::string(key)));
  return table;
}

}  // namespace tarnholm::upgrades
