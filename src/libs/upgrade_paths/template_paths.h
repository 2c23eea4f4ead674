#pragma once

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm::upgrades {

// One function per group of templates, each in its own file; they add their entries with texts
// still untranslated, and the builder translates them.

void addAtlantisUpgradePath(UpgradePathTable& table);
void addCrucibleMaverickUpgradePaths(UpgradePathTable& table);
void addBenedictKiriyaPhobosUpgradePaths(UpgradePathTable& table);
void addMarrowickPiranhaFlaviaUpgradePaths(UpgradePathTable& table);
void addRepulseAndCruisersUpgradePaths(UpgradePathTable& table);
void addFighterNautilusStrikerUpgradePaths(UpgradePathTable& table);
void addEnderHornetLindwormUpgradePaths(UpgradePathTable& table);
void addAmalgamMidianRavenSquidUpgradePaths(UpgradePathTable& table);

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
