#pragma once

#include <algorithm>
#include <ranges>
#include <string_view>

namespace tarnholm {

/// The first row of the table `rows` (an array, span or vector) whose `key` member equals `name`;
/// null when none does. The pointer lives as long as the table.
template <std::ranges::contiguous_range Rows, class Row, class Key>
const Row* findRow(const Rows& rows, std::string_view name, Key Row::*key) {
  const auto row = std::ranges::find(rows, name, key);
  return row == std::ranges::end(rows) ? nullptr : &*row;
}

/// The same for rows keyed by a member `name`.
template <std::ranges::contiguous_range Rows>
const std::ranges::range_value_t<Rows>* findRow(const Rows& rows, std::string_view name) {
  return findRow(rows, name, &std::ranges::range_value_t<Rows>::name);
}

}  // namespace tarnholm
