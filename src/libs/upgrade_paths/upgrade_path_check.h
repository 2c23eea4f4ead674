#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm::upgrades {

/// What the table must hold for one template: its score, its number of levels per system in table
/// order, and whether its levels carry downgrade texts.
struct TemplateShape {
  std::string_view key;
  int score = 0;
  std::array<int, kUpgradeSystemCount> levels{};
  bool downgrades = true;
};

/// The 22 player ship templates that have upgrade paths.
std::span<const TemplateShape> templateShapes();

/// Every way in which `table` breaks what its readers rely on, one text per violation, each naming
/// the template; empty when the table is sound. Entries are measured against `shapes`, and every
/// template of `shapes` must have one.
std::vector<std::string> checkUpgradePathTable(const UpgradePathTable& table,
                                               std::span<const TemplateShape> shapes = templateShapes());

}  // namespace tarnholm::upgrades
