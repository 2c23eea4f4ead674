#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "api/entity.h"

namespace tarnholm {

/// The number of entries of `list` that still exist; the list is not changed.
inline std::size_t countValid(const std::vector<Entity>& list) {
  return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const Entity& e) { return e.isValid(); }));
}

/// Whether any entry of `list` still exists.
inline bool anyValid(const std::vector<Entity>& list) {
  return std::ranges::any_of(list, [](const Entity& e) { return e.isValid(); });
}

/// Takes the entries that no longer exist out of `list`, keeping the order of the others.
inline void removeInvalid(std::vector<Entity>& list) {
  std::erase_if(list, [](const Entity& e) { return !e.isValid(); });
}

/// The index of the first entry of `list` that no longer exists; nothing when all do.
inline std::optional<std::size_t> firstInvalid(const std::vector<Entity>& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].isValid()) return i;
  }
  return std::nullopt;
}

/// Takes the entry at `index` out of `list`, the last entry taking its place: one prune a call.
inline void removeSwappingLast(std::vector<Entity>& list, std::size_t index) {
  list[index] = list.back();
  list.pop_back();
}

}  // namespace tarnholm
