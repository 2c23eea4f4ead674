#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "api/entity.h"

namespace tarnholm {

/// The number of entries of `list` that still exist; the list is not changed.
inline std::size_t countValid(const std::vector<Entity>& list) {
  return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const Entity& e) { return e.isValid(); }));
}

/// Takes the entries that no longer exist out of `list`, keeping the order of the others.
inline void removeInvalid(std::vector<Entity>& list) {
  std::erase_if(list, [](const Entity& e) { return !e.isValid(); });
}

}  // namespace tarnholm
