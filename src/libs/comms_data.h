#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/fields.h"

namespace tarnholm {

/// Units of one good that a station has in stock, and the reputation it asks for each.
struct GoodStock {
  int quantity = 0;
  double cost = 0.0;
  friend bool operator==(const GoodStock&, const GoodStock&) = default;
};

/// Which of the three trade goods a station takes in exchange for its own.
struct TradeGoods {
  bool food = false;
  bool medicine = false;
  bool luxury = false;
  friend bool operator==(const TradeGoods&, const TradeGoods&) = default;
};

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
  /// Missile type to whether the station deals in it at all.
  Map<bool> weapon_available;
  /// Missile type to reputation per missile.
  Map<double> weapon_cost;
  /// Service ("supplydrop", "reinforcements") to the standing it is offered to.
  Map<std::string> services;
  /// Service key to its reputation price; also the price of each minor repair the station offers.
  Map<double> service_cost;
  /// Standing ("friend", "neutral") to the factor on weapon prices.
  Map<double> reputation_cost_multipliers;
  /// Standing to the fraction of a ship's capacity that a restock fills.
  Map<double> max_weapon_refill_amount;
  /// Good ("food", "warp" ...) to what the station sells of it.
  Map<GoodStock> goods;
  std::optional<TradeGoods> trade;
  /// Good to the reputation the station pays per unit.
  Map<double> buy;
  /// The station's science description, its own words about itself, and its story.
  std::optional<std::string> description;
  std::optional<std::string> general;
  std::optional<std::string> history;
  /// A station's defenders at rest: key (DF1, DF2 ...) to template name.
  Map<std::string> idle_defense_fleet;
  /// Whether the station repairs a docked ship's minor systems.
  std::optional<bool> probe_launch_repair;
  std::optional<bool> scan_repair;
  std::optional<bool> hack_repair;
  std::optional<bool> combat_maneuver_repair;
  std::optional<bool> self_destruct_repair;
  /// Whether the station overcharges a docked ship's jump drive.
  std::optional<bool> jump_overcharge;
  /// System name ("reactor" ... "rearshield") to whether the station restores its maximum health,
  /// and to whether it repairs its coolant pump.
  Map<bool> system_repair;
  Map<bool> coolant_pump_repair;

  friend bool operator==(const CommsData&, const CommsData&) = default;

  static constexpr auto fields() {
    using C = CommsData;
    return fieldList(field<C>("friendlyness", &C::friendlyness),
                      field<C>("weapons", &C::weapons),
                      field<C>("weapon_available", &C::weapon_available),
                      field<C>("weapon_cost", &C::weapon_cost),
                      field<C>("services", &C::services),
                      field<C>("service_cost", &C::service_cost),
                      field<C>("reputation_cost_multipliers", &C::reputation_cost_multipliers),
                      field<C>("max_weapon_refill_amount", &C::max_weapon_refill_amount),
                      field<C>("goods", &C::goods),
                      field<C>("trade", &C::trade),
                      field<C>("buy", &C::buy),
                      field<C>("description", &C::description),
                      field<C>("general", &C::general),
                      field<C>("history", &C::history),
                      field<C>("idle_defense_fleet", &C::idle_defense_fleet),
                      field<C>("probe_launch_repair", &C::probe_launch_repair),
                      field<C>("scan_repair", &C::scan_repair),
                      field<C>("hack_repair", &C::hack_repair),
                      field<C>("combat_maneuver_repair", &C::combat_maneuver_repair),
                      field<C>("self_destruct_repair", &C::self_destruct_repair),
                      field<C>("jump_overcharge", &C::jump_overcharge),
                      field<C>("system_repair", &C::system_repair),
                      field<C>("coolant_pump_repair", &C::coolant_pump_repair));
  }
};

}  // namespace tarnholm
