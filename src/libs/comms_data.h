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

/// A station's terms for restoring the maximum health of one ship system: whether it does, the
/// reputation it asks and the fraction of full health it restores up to. Placement sets only
/// `avail`; a repair is offered where the scenario also gives a price and a level.
struct SystemRepairOffer {
  bool avail = false;
  std::optional<double> cost{};
  std::optional<double> max{};
  friend bool operator==(const SystemRepairOffer&, const SystemRepairOffer&) = default;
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
  /// Service key ("servicejonque", the reinforcement kinds) to whether the station offers it.
  Map<bool> service_available;
  /// Standing ("friend", "neutral") to the factor on weapon prices.
  Map<double> reputation_cost_multipliers;
  /// Standing to the fraction of a ship's capacity that a restock fills.
  Map<double> max_weapon_refill_amount;
  /// Good ("food", "warp" ...) to what the station sells of it.
  Map<GoodStock> goods;
  std::optional<TradeGoods> trade;
  /// Good to the reputation the station pays per unit. Unset: the station buys nothing; set, even
  /// empty, it is a buyer.
  std::optional<Map<double>> buy;
  /// The station's science description, its own words about itself, and its story.
  std::optional<std::string> description;
  std::optional<std::string> general;
  std::optional<std::string> history;
  // Station talk and cartography: the scenario's gossip, general information and orbit.
  std::optional<std::string> gossip;
  std::optional<std::string> general_information;
  std::optional<std::string> orbit;
  /// Whether the station repairs slowed tubes; the scenario's.
  std::optional<bool> tube_slow_down_repair;
  /// A service ship's missiles for sale by type, and how many it carries when full.
  Map<int> weapon_inventory;
  Map<int> weapon_inventory_max;
  /// A station's defenders at rest: key (DF1, DF2 ...) to template name. Unset: no fleet yet;
  /// empty: every defender is out.
  std::optional<Map<std::string>> idle_defense_fleet;
  /// Player ship template name to upgrade system ("beam" ...) to the highest level the station
  /// installs; the scenario's, the library never builds it.
  Map<Map<int>> upgrade_offer;
  /// Whether the station repairs a docked ship's minor systems.
  std::optional<bool> probe_launch_repair;
  std::optional<bool> scan_repair;
  std::optional<bool> hack_repair;
  std::optional<bool> combat_maneuver_repair;
  std::optional<bool> self_destruct_repair;
  /// Whether the station overcharges a docked ship's jump drive, and its shields.
  std::optional<bool> jump_overcharge;
  std::optional<bool> shield_overcharge;
  /// System name ("reactor" ... "rearshield") to the station's terms for restoring its maximum
  /// health, and to whether it repairs its coolant pump.
  Map<SystemRepairOffer> system_repair;
  Map<bool> coolant_pump_repair;

  /// Repair crew the station can hire out, rolled when first needed; the prices of one member for
  /// a friendly and another ship, and the surcharges for a full crew and for a stranger.
  std::optional<int> available_repair_crew;
  std::optional<int> available_repair_crew_cost_friendly;
  std::optional<int> available_repair_crew_cost_neutral;
  std::optional<int> available_repair_crew_excess;
  std::optional<int> available_repair_crew_stranger;
  /// Scenario time before which the next crew offer is held back, and the reason the station gives.
  std::optional<double> crew_available_delay;
  std::optional<std::string> crew_available_delay_reason;
  /// Scenario time set when the crew stock ran out.
  std::optional<double> new_repair_crew_delay;
  /// Coolant the station can sell (two units a batch), the prices and surcharges of one batch,
  /// the hold-back time and its reason, as for repair crew.
  std::optional<int> coolant_inventory;
  std::optional<int> coolant_inventory_cost_friendly;
  std::optional<int> coolant_inventory_cost_neutral;
  std::optional<int> coolant_inventory_cost_excess;
  std::optional<int> coolant_inventory_cost_stranger;
  std::optional<double> coolant_inventory_delay;
  std::optional<std::string> coolant_delay_reason;

  /// Friendliness above which the station offers each way of paying for an upgrade; drawn when
  /// first needed.
  std::optional<double> premium_thresh;
  std::optional<double> premium_trade_thresh;
  std::optional<double> standard_thresh;
  std::optional<double> trade_off_thresh;

  // ---- ship side: a station's loan of long-range radar (a jonque's missiles are `weapon_inventory`)
  /// Map units added to a docked ship's long range, and the price; below 1 is free.
  struct SensorBoost {
    double value = 0.0;
    double cost = 0.0;
    friend bool operator==(const SensorBoost&, const SensorBoost&) = default;
  };
  std::optional<SensorBoost> sensor_boost;

  friend bool operator==(const CommsData&, const CommsData&) = default;

  static constexpr auto fields() {
    using C = CommsData;
    return fieldList(field<C>("friendlyness", &C::friendlyness),
                      field<C>("weapons", &C::weapons),
                      field<C>("weapon_available", &C::weapon_available),
                      field<C>("weapon_cost", &C::weapon_cost),
                      field<C>("services", &C::services),
                      field<C>("service_cost", &C::service_cost),
                      field<C>("service_available", &C::service_available),
                      field<C>("reputation_cost_multipliers", &C::reputation_cost_multipliers),
                      field<C>("max_weapon_refill_amount", &C::max_weapon_refill_amount),
                      field<C>("goods", &C::goods),
                      field<C>("trade", &C::trade),
                      field<C>("buy", &C::buy),
                      field<C>("description", &C::description),
                      field<C>("general", &C::general),
                      field<C>("history", &C::history),
                      field<C>("gossip", &C::gossip),
                      field<C>("general_information", &C::general_information),
                      field<C>("orbit", &C::orbit),
                      field<C>("tube_slow_down_repair", &C::tube_slow_down_repair),
                      field<C>("weapon_inventory", &C::weapon_inventory),
                      field<C>("weapon_inventory_max", &C::weapon_inventory_max),
                      field<C>("idle_defense_fleet", &C::idle_defense_fleet),
                      field<C>("upgrade_path", &C::upgrade_offer),
                      field<C>("probe_launch_repair", &C::probe_launch_repair),
                      field<C>("scan_repair", &C::scan_repair),
                      field<C>("hack_repair", &C::hack_repair),
                      field<C>("combat_maneuver_repair", &C::combat_maneuver_repair),
                      field<C>("self_destruct_repair", &C::self_destruct_repair),
                      field<C>("jump_overcharge", &C::jump_overcharge),
                      field<C>("shield_overcharge", &C::shield_overcharge),
                      field<C>("system_repair", &C::system_repair),
                      field<C>("coolant_pump_repair", &C::coolant_pump_repair),
                      field<C>("available_repair_crew", &C::available_repair_crew),
                      field<C>("available_repair_crew_cost_friendly", &C::available_repair_crew_cost_friendly),
                      field<C>("available_repair_crew_cost_neutral", &C::available_repair_crew_cost_neutral),
                      field<C>("available_repair_crew_excess", &C::available_repair_crew_excess),
                      field<C>("available_repair_crew_stranger", &C::available_repair_crew_stranger),
                      field<C>("crew_available_delay", &C::crew_available_delay),
                      field<C>("crew_available_delay_reason", &C::crew_available_delay_reason),
                      field<C>("new_repair_crew_delay", &C::new_repair_crew_delay),
                      field<C>("coolant_inventory", &C::coolant_inventory),
                      field<C>("coolant_inventory_cost_friendly", &C::coolant_inventory_cost_friendly),
                      field<C>("coolant_inventory_cost_neutral", &C::coolant_inventory_cost_neutral),
                      field<C>("coolant_inventory_cost_excess", &C::coolant_inventory_cost_excess),
                      field<C>("coolant_inventory_cost_stranger", &C::coolant_inventory_cost_stranger),
                      field<C>("coolant_inventory_delay", &C::coolant_inventory_delay),
                      field<C>("coolant_delay_reason", &C::coolant_delay_reason),
                      field<C>("premium_thresh", &C::premium_thresh),
                      field<C>("premium_trade_thresh", &C::premium_trade_thresh),
                      field<C>("standard_thresh", &C::standard_thresh),
                      field<C>("trade_off_thresh", &C::trade_off_thresh),
                      field<C>("sensor_boost", &C::sensor_boost));
  }
};

/// Fills what `target` lacks from `defaults`, at every depth (map entries one by one); whatever
/// `target` holds stays.
void mergeTables(CommsData& target, const CommsData& defaults);

}  // namespace tarnholm
