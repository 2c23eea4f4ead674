#pragma once

#include <cstddef>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "api/environment.h"

namespace tarnholm {

// Random picks out of lists, all drawn from the script generator, one draw a pick.

/// A uniformly drawn index below `size`, which is above 0.
inline std::size_t randomIndex(Environment& env, std::size_t size) {
  return static_cast<std::size_t>(env.scriptIrandom(1, static_cast<int>(size)) - 1);
}

/// Takes a uniformly drawn element out of `list` (the last takes its place) and returns it;
/// nothing, and no draw, when the list is empty.
template <class T>
std::optional<T> tableRemoveRandom(Environment& env, std::vector<T>& list) {
  if (list.empty()) return std::nullopt;
  std::swap(list[randomIndex(env, list.size())], list.back());
  T taken = std::move(list.back());
  list.pop_back();
  return taken;
}

/// A uniformly drawn element of `list`, which stays as it is; nothing, and no draw, when it is empty.
template <class List>
auto tableSelectRandom(Environment& env, const List& list) -> std::optional<std::ranges::range_value_t<List>> {
  if (std::ranges::empty(list)) return std::nullopt;
  return list[randomIndex(env, std::ranges::size(list))];
}

/// A uniformly drawn element of a table that is never empty (an array, span or vector).
template <class Table>
const auto& pickFrom(Environment& env, const Table& table) {
  return table[randomIndex(env, std::ranges::size(table))];
}

}  // namespace tarnholm
