#pragma once

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm::upgrades {

/// Adds the entry of every template whose levels are built in, with texts still untranslated (the
/// builder translates them). Each group of templates registers in its own file.
void registerBuiltinUpgradePaths(UpgradePathTable& table);

// For a template that takes a list from another template of its group and changes a few texts.

/// Level `n` of `list`, counted from 1; `n` must be a level of the list.
template <class T>
T& levelAt(LevelList<T>& list, int n) {
  assert(n >= 1 && n <= list.count());
  return list.levels[static_cast<std::size_t>(n - 1)];
}

/// `list` with the downgrade texts of its levels below the top replaced, level 1 first.
template <class T>
LevelList<T> withDowngrades(LevelList<T> list, std::initializer_list<std::string_view> downgrades) {
  assert(downgrades.size() + 1 == list.levels.size());
  auto level = list.levels.begin();
  for (const std::string_view text : downgrades) (level++)->downgrade = std::string(text);
  return list;
}

}  // namespace tarnholm::upgrades

/// The registration of a group of templates' levels, written once at file scope in the group's own
/// .cpp, at the start of a line (the build gathers these lines), and followed by the body that adds
/// the entries to `table`: `TARNHOLM_UPGRADE_PATHS(Atlantis) { table.emplace("Atlantis", ...); }`.
#define TARNHOLM_UPGRADE_PATHS(Name)                                                \
  namespace tarnholm::upgrades::registered {                                        \
  void upgrade_paths_##Name(UpgradePathTable& table);                               \
  }                                                                                 \
  void tarnholm::upgrades::registered::upgrade_paths_##Name(UpgradePathTable& table)
