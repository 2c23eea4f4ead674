#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "core/fields.h"

namespace tarnholm {

/// The dialogue record `comms_data` of a station or ship, shared by every dialogue and script that
/// talks to it: `e.getOrCreate<CommsData>()`. A field that is absent is an empty optional or an
/// empty map, so that `mergeTables` can fill in defaults without touching what a scenario set.
struct CommsData {
  template <class V>
  using Map = std::map<std::string, V, std::less<>>;

  /// 0 to 100; how willing a ship is to help or to be taunted.
  std::optional<double> friendlyness;
  /// Missile type ("Homing" ...) to the standing it is sold to: "friend", "neutral", or nobody.
  Map<std::string> weapons;
  /// Missile type to reputation per missile.
  Map<double> weapon_cost;
  /// Service ("supplydrop", "reinforcements") to the standing it is offered to.
  Map<std::string> services;
  /// Service key to its reputation price.
  Map<double> service_cost;
  /// Standing ("friend", "neutral") to the factor on weapon prices.
  Map<double> reputation_cost_multipliers;
  /// Standing to the fraction of a ship's capacity that a restock fills.
  Map<double> max_weapon_refill_amount;
  /// A station's defenders at rest: key (DF1, DF2 ...) to template name.
  Map<std::string> idle_defense_fleet;

  static constexpr auto fields() {
    using C = CommsData;
    return std::tuple{field<C>("friendlyness", &C::friendlyness),
                      field<C>("weapons", &C::weapons),
                      field<C>("weapon_cost", &C::weapon_cost),
                      field<C>("services", &C::services),
                      field<C>("service_cost", &C::service_cost),
                      field<C>("reputation_cost_multipliers", &C::reputation_cost_multipliers),
                      field<C>("max_weapon_refill_amount", &C::max_weapon_refill_amount),
                      field<C>("idle_defense_fleet", &C::idle_defense_fleet)};
  }
};

}  // namespace tarnholm
