#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/comms_library/mission_records.h"

namespace tarnholm {

/// Whether a station tunes one rate of one system back, and for how much reputation.
struct TuneOffer {
  bool avail = false;
  std::optional<int> cost;
};

/// A powered sensor booster that a station sells: U of long-range radar per boost level, and its
/// price.
struct SensorBooster {
  double interval = 0.0;
  int cost = 0;
};

/// What the comms library keeps on a station's entity beside its `comms_data`:
/// `station.getOrCreate<StationFields>()`. Unset fields are undecided, never false or none.
struct StationFields {
  template <class V>
  using Map = std::map<std::string, V, std::less<>>;

  // ---- system repairs ---------------------------------------------------------------------------
  /// Player ship to the systems whose maximum health it has paid this station to repair.
  std::map<Entity, Map<bool>> player_system_repair_service;
  /// System name to whether the station tunes that rate back; rolled once per system and kind.
  Map<TuneOffer> player_system_tune_coolant_service;
  Map<TuneOffer> player_system_tune_power_service;
  Map<TuneOffer> player_system_tune_heat_service;

  // ---- upgrades ---------------------------------------------------------------------------------
  /// Goods the station no longer takes in payment for an upgrade.
  std::optional<std::vector<std::string>> good_traded_for_upgrade;

  // ---- minor upgrades in stock: true while the station holds one, false while it holds none -----
  std::optional<bool> shield_banner;
  std::optional<bool> hull_banner;
  std::optional<bool> way_dist;
  std::optional<bool> max_health_widgets;
  std::optional<bool> proximity_scanner;
  /// The range in U of the proximity scanner on offer, rolled when its page first opens.
  std::optional<int> proximity_scanner_range;
  std::optional<bool> powered_sensor_boost;
  /// The sensor boosters still for sale.
  std::optional<std::vector<SensorBooster>> installable_sensor_boost_ranges;
  /// Whether the station sells shield-weakening beams.
  std::optional<bool> beams_for_shields;

  // ---- station services and missions: offers, residents, cartography, improvements ------------
  /// The pending passenger and cargo offers, which every ship sees.
  std::optional<TransportMission> transport_mission;
  std::optional<CargoMission> cargo_mission;
  /// The people who live here; cargo missions are theirs.
  std::optional<std::vector<Character>> residents;
  /// The office clerk, described once.
  std::optional<std::string> cartographer_description;
  /// The scenario's: a roving station's database page names no sector.
  std::optional<bool> roving;
  /// Why the station lacks a docking service, drawn once per service.
  std::optional<std::string> energy_fail_reason;
  std::optional<std::string> probe_fail_reason;
  std::optional<std::string> repair_fail_reason;
  /// Improvement kind to the good the station asks for; chosen once.
  Map<std::string> improvement_goods;
  std::optional<std::string> selected_mission_good;
  /// The stations whose commerce this station knows; fixed at the first enquiry that builds it.
  std::optional<std::vector<Entity>> other_station_commerce;
};

}  // namespace tarnholm
