#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/comms_library/mission_records.h"

namespace tarnholm {

/// What the comms library knows of one player ship, kept on the ship's entity so that every
/// environment sees it: `ship.getOrCreate<PlayerShipFields>()`. An unset field means none, not
/// installed or not yet recorded, which is never the same as 0, false or an empty list.
struct PlayerShipFields {
  template <class V>
  using Map = std::map<std::string, V, std::less<>>;

  // ---- cargo ------------------------------------------------------------------------------------
  /// Good key to the units carried; a missing entry means none.
  Map<int> goods;
  /// Free cargo slots, and the capacity.
  std::optional<int> cargo;
  std::optional<int> maxCargo;

  // ---- baselines of the surcharges for crew and coolant -----------------------------------------
  /// The crew count that counts as full, and the coolant that counts as normal; recorded once.
  std::optional<int> maxRepairCrew;
  std::optional<double> initialCoolant;

  // ---- stations that sell this ship a missile type at the discount price ------------------------
  std::optional<std::vector<Entity>> homing_discount;
  std::optional<std::vector<Entity>> nuke_discount;
  std::optional<std::vector<Entity>> emp_discount;
  std::optional<std::vector<Entity>> mine_discount;
  std::optional<std::vector<Entity>> hvli_discount;

  // ---- upgrade path -----------------------------------------------------------------------------
  /// Upgrade system ("beam" ...) to the ship's level, 1 the first; the scenario sets it up.
  std::optional<Map<int>> upgrade_levels;
  /// The ship's strength score: one more per level gained, one less per level lost.
  std::optional<double> shipScore;
  /// One letter per tube, tube 0 first: "S", "M" or "L".
  std::optional<std::string> tube_size;
  /// Whether the ship's drive allows combat maneuver.
  std::optional<bool> combat_maneuver_capable;
  /// The jump drive's longest and shortest jump, and the long-range radar without boosts, in map
  /// units.
  std::optional<double> max_jump_range;
  std::optional<double> min_jump_range;
  std::optional<double> normal_long_range_radar;
  /// The range in U of the automatic proximity scan; 0 or unset means none.
  std::optional<double> prox_scan;
  /// System name to the rate it had before the first upgrade that degraded a rate of that kind;
  /// all nine systems are recorded at once.
  std::optional<Map<double>> coolant_rate;
  std::optional<Map<double>> power_rate;
  std::optional<Map<double>> heat_rate;

  // ---- minor upgrades ---------------------------------------------------------------------------
  /// The diagnostics and the waypoint distance calculator, true while installed.
  std::optional<bool> shield_banner;
  std::optional<bool> hull_banner;
  std::optional<bool> way_dist;
  std::optional<bool> max_health_widgets;
  /// The shield-weakening beams are installed; never cleared.
  std::optional<bool> beams_for_shields;
  /// The installed sensor booster's range step in U.
  std::optional<double> power_sensor_interval;
  /// The keys under which the waypoint distance buttons stand on Helms and Tactical.
  std::optional<std::string> way_distance_button_hlm;
  std::optional<std::string> way_distance_button_tac;

  // ---- ship side: continuum disruption, console widgets of bought features, sensor boost --------
  /// A failed taunt authorised a continuum disruption against this ship, by this enemy.
  std::optional<bool> continuum_target;
  std::optional<Entity> continuum_initiator;
  /// The keys of the widgets that stand on the consoles, unset while they do not.
  std::optional<std::string> inventory_button_rel;
  std::optional<std::string> inventory_button_ops;
  std::optional<std::string> inventory_message_rel;
  std::optional<std::string> inventory_message_ops;
  std::optional<std::string> hull_banner_eng;
  std::optional<std::string> hull_banner_epl;
  std::optional<std::string> shield_banner_eng;
  std::optional<std::string> shield_banner_epl;
  std::optional<std::string> waypoint_distance_msg;
  std::optional<std::string> show_max_health_button_eng;
  std::optional<std::string> show_max_health_button_epl;
  std::optional<std::string> hide_max_health_button_eng;
  std::optional<std::string> hide_max_health_button_epl;
  /// The keys of the max-health lines on each engineering console, line 1 first.
  std::optional<std::vector<std::string>> max_health_info_eng;
  std::optional<std::vector<std::string>> max_health_info_epl;
  /// The crew asked to see the max-health lines.
  std::optional<bool> show_max_health_banners;
  /// Map units that the docked station lends the long-range radar.
  std::optional<double> station_sensor_boost;
  /// The sensor boost level (1 to 3) and state ("disabled", "standby", "configure", "enabled").
  std::optional<int> power_sensor_level;
  std::optional<std::string> power_sensor_state;
  /// Console (and level) to the key of each sensor boost button shown; unset when none is.
  std::optional<Map<std::string>> power_sensor_button;

  // ---- station services and missions: contracts, passengers, cargo, improved stations ----------
  std::optional<ExpediteDockContract> expedite_dock;
  /// The keys of the contract's countdown lines on Helms and Tactical while they are shown.
  std::optional<std::string> expedite_dock_time_msg_hlm;
  std::optional<std::string> expedite_dock_time_msg_tac;
  std::optional<TransportMission> transport_mission;
  std::optional<CargoMission> cargo_mission;
  /// Stations that recharge, repair or restock this ship at once while it is docked there.
  std::optional<std::vector<Entity>> instant_energy;
  std::optional<std::vector<Entity>> instant_hull;
  std::optional<std::vector<Entity>> instant_probes;
};

}  // namespace tarnholm
