#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tarnholm {

/// The entry of `key` in a record's map, or `fallback` when the map lacks it.
template <class V>
V entryOr(const std::map<std::string, V, std::less<>>& map, std::string_view key, V fallback) {
  const auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}

/// The entry of `key` in a record's map; none when the map lacks it.
template <class V>
std::optional<V> entryOf(const std::map<std::string, V, std::less<>>& map, std::string_view key) {
  const auto it = map.find(key);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

}  // namespace tarnholm
