#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "api/environment.h"

namespace tarnholm {

/// A uniformly drawn index below `size`, which is above 0, from the script generator.
inline std::size_t randomIndex(Environment& env, std::size_t size) {
  return static_cast<std::size_t>(env.scriptIrandom(1, static_cast<int>(size)) - 1);
}

/// Takes a uniformly drawn element out of `list` (the last takes its place) and returns it;
/// nothing when the list is empty.
template <class T>
std::optional<T> tableRemoveRandom(Environment& env, std::vector<T>& list) {
  if (list.empty()) return std::nullopt;
  std::swap(list[randomIndex(env, list.size())], list.back());
  T taken = std::move(list.back());
  list.pop_back();
  return taken;
}

}  // namespace tarnholm
