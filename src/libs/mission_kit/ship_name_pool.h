#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/environment.h"
#include "libs/mission_kit/random_picks.h"

namespace tarnholm {

/// The call signs for the player ships of one template, in their listed order.
struct ShipNameList {
  std::string_view template_name;
  std::span<const std::string_view> names;
};

/// The list that every template shares once its own is missing or used up.
inline constexpr std::string_view kLeftovers = "Leftovers";

/// Player template to the call signs not yet given.
using ShipNamePool = std::map<std::string, std::vector<std::string>, std::less<>>;

/// A pool that holds every name of `lists`, each list in its listed order.
inline ShipNamePool shipNamePool(std::span<const ShipNameList> lists) {
  ShipNamePool pool;
  for (const ShipNameList& list : lists) {
    pool[std::string(list.template_name)] = {list.names.begin(), list.names.end()};
  }
  return pool;
}

/// Takes a uniformly drawn name out of `template_name`'s list, or out of the leftovers when that
/// list is missing or empty; nothing when both are used up. A list that is empty draws nothing.
inline std::optional<std::string> takeShipName(Environment& env, ShipNamePool& pool, std::string_view template_name) {
  if (const auto own = pool.find(template_name); own != pool.end()) {
    if (std::optional<std::string> name = tableRemoveRandom(env, own->second)) return name;
  }
  if (const auto leftovers = pool.find(kLeftovers); leftovers != pool.end()) {
    return tableRemoveRandom(env, leftovers->second);
  }
  return std::nullopt;
}

}  // namespace tarnholm
