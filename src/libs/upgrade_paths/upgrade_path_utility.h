#pragma once

#include <string_view>

#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm {
class Environment;
}

namespace tarnholm::upgrades {

/// The upgrade path library of a scenario: builds the upgrade path table into the scenario's
/// upgrade globals and shows a template's levels in the science database under "Ship Yard".
class UpgradePathUtility {
 public:
  UpgradePathUtility(Environment& env, UpgradeGlobals& globals) : env_(env), globals_(globals) {}

  /// Sets `base_upgrade_cost` to 5 unless it is set (0 included), then replaces `upgrade_path` by
  /// a new table whose texts are translated in the language in force.
  void playerShipUpgradeDowngradeData();

  /// The Ship Yard pages of `template_key`, built by the first call for that template; later calls
  /// change nothing. Without a table entry for the template only the "Ship Yard" entry is made.
  void addShipUpgradeInfoToScienceDatabase(std::string_view template_key);

 private:
  Environment& env_;
  UpgradeGlobals& globals_;
};

}  // namespace tarnholm::upgrades
