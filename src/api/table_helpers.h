#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "host/rng.h"

/// General list operations for scenarios and libraries. Positions handed to callbacks count from
/// 1, as scripts count them.
namespace tarnholm::table {

/// True when some element equals `value`; stops at the first match.
template <class T, class V>
bool contains(const std::vector<T>& list, const V& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

/// True when both lists have the same length and `comp` accepts every pair in order; stops at the
/// first pair it rejects.
template <class T, class Comp = std::equal_to<>>
bool equals(const std::vector<T>& list1, const std::vector<T>& list2, Comp comp = {}) {
  if (list1.size() != list2.size()) return false;
  for (std::size_t k = 0; k < list1.size(); ++k) {
    if (!comp(list1[k], list2[k])) return false;
  }
  return true;
}

/// Appends the elements of `list2` in order. Extending a list by itself doubles it.
template <class T>
void extend(std::vector<T>& list, const std::vector<T>& list2) {
  // Count and index rather than iterate: `list2` may be `list`, whose iterators appending breaks.
  const std::size_t count = list2.size();
  list.reserve(list.size() + count);
  for (std::size_t k = 0; k < count; ++k) list.push_back(list2[k]);
}

/// Keeps, in their order, the elements for which `keep(element, position)` is true; the position
/// is the element's place before filtering.
template <class T, class Pred>
void filter(std::vector<T>& list, Pred&& keep) {
  const std::vector<T>& elements = list;
  const std::size_t count = list.size();
  std::size_t write = 0;
  for (std::size_t read = 0; read < count; ++read) {
    if (!keep(elements[read], static_cast<int>(read + 1))) continue;
    if (write != read) list[write] = std::move(list[read]);
    ++write;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(write), list.end());
}

/// Removes every element; the list itself stays, so every reference to it sees it empty.
template <class T>
void clear(std::vector<T>& list) {
  list.clear();
}

/// Fisher-Yates from the last place down to the second, each swap partner drawn from 1 to i.
/// Lists of fewer than two elements draw nothing.
template <class T>
void shuffle(std::vector<T>& list, Rng& rng) {
  for (int i = static_cast<int>(list.size()); i >= 2; --i) {
    const int j = rng.irandom(1, i);
    using std::swap;
    swap(list[static_cast<std::size_t>(i - 1)], list[static_cast<std::size_t>(j - 1)]);
  }
}

}  // namespace tarnholm::table
