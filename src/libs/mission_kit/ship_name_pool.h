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

/// How the leftovers are drawn: each name once (`removed`), or any name again and again (`kept`);
/// or each name once and only for a ship that asks for `kLeftovers` (`on_request`), so that a
/// template whose own list is missing or used up gets no name.
enum class Leftovers { removed, kept, on_request };

/// Takes a uniformly drawn name out of `template_name`'s list, or draws one from the leftovers when
/// that list is missing or empty (unless `on_request`) or when `template_name` is `kLeftovers`;
/// nothing when both are used up. A list that is empty draws nothing.
inline std::optional<std::string> takeShipName(Environment& env, ShipNamePool& pool, std::string_view template_name,
                                               Leftovers leftovers = Leftovers::removed) {
  if (template_name != kLeftovers) {
    if (const auto own = pool.find(template_name); own != pool.end()) {
      if (std::optional<std::string> name = tableRemoveRandom(env, own->second)) return name;
    }
    if (leftovers == Leftovers::on_request) return std::nullopt;
  }
  const auto rest = pool.find(kLeftovers);
  if (rest == pool.end()) return std::nullopt;
  if (leftovers == Leftovers::kept) return tableSelectRandom(env, rest->second);
  return tableRemoveRandom(env, rest->second);
}

}  // namespace tarnholm
