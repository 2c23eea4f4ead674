#pragma once

// Script fields that the border war keeps on entities, one struct per kind of entity, attached
// like components (`ship.getOrCreate<PlayerFields>()`), so that every environment and callback
// sees them for as long as the entity lives.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "libs/mission_kit/crew_health.h"

namespace tarnholm::border {

template <class V>
using Map = std::map<std::string, V, std::less<>>;

/// What the mission records on a player ship.
struct PlayerFields {
  // ---- set-up ----
  /// Set once the ship has been set up and named.
  bool nameAssigned = false;
  double shipScore = 24;
  int maxCargo = 5;
  /// Free cargo slots.
  int cargo = 5;
  /// Good to units carried.
  Map<int> goods;
  /// The repair crew count when the ship was set up.
  std::optional<int> maxRepairCrew;
  bool tractor = false;
  bool mining = false;
  /// System to the coolant rate it had when the ship was set up.
  std::optional<Map<double>> normal_coolant_rate;
  /// The marks of the crew health check.
  CrewHealthRecord crew;
  /// The jump distances as the mission keeps them, in map units.
  std::optional<double> max_jump_range;
  std::optional<double> min_jump_range;
  std::optional<std::string> control_code;
  bool inventoryButton = false;

  // ---- information on the consoles ----
  std::optional<bool> show_name_helm;
  std::optional<bool> show_name_weapons;
  std::optional<bool> show_name_engineer;
  std::optional<double> player_info_timer;
  std::optional<bool> name_toggle;
  std::optional<std::string> name_helm;
  std::optional<std::string> name_weapons;
  std::optional<std::string> name_engineer;
};

/// One kind of stored boost on a player ship: the fields named after its stem (`cm_boost_count`,
/// `cm_boost_active`, `cm_boost_timer`) and the keys of its buttons and countdown lines, each set
/// while its widget stands.
struct BoostFields {
  std::optional<int> count;
  std::optional<bool> active;
  std::optional<double> timer;
  /// On the first and the second console (`activate_cm_boost_button`, `..._tac`).
  std::array<std::optional<std::string>, 2> buttons;
  /// On each console of the countdown (`cm_boost_timer_info`, `..._tac`).
  std::array<std::optional<std::string>, 3> timer_info;
};

/// What salvage leaves on a player ship: stored boosts by kind, coolant pump parts and buttons,
/// and the key of every effect message shown.
struct SalvageFields {
  std::array<BoostFields, 10> boosts;
  std::optional<int> coolant_pump_part_count;
  /// System to repair button key, on "Engineering", "Engineering+" and "DamageControl"; made by
  /// the first pump parts.
  std::optional<std::array<Map<std::string>, 3>> coolant_pump_fix_buttons;
  std::set<std::string, std::less<>> message_keys;
};

/// Where a salvage item drifts to.
struct DebrisFields {
  double debris_end_x = 0;
  double debris_end_y = 0;
};

/// The cycle of the Spinstar's spinal beam.
struct SpinalFields {
  bool spine_request = false;
  bool spine_charge = true;
  std::optional<double> spinal_countdown;
  std::optional<double> charge_countdown;
  std::optional<std::string> spine_button;
  std::optional<std::string> spine_button_tactical;
  std::optional<std::string> spine_status_info;
  std::optional<std::string> spine_status_info_tactical;
};

/// What a placed station weighs in the war, who lives there and how it defends itself.
struct StationFields {
  double strength = 0;
  std::optional<std::string> character;
  std::optional<std::string> characterDescription;
  /// The answer about a character without a description, chosen at the first question.
  std::optional<std::string> dead_end;
  bool defenseDeployed = false;
  std::optional<std::string> defenseType;
  std::optional<double> defenseTriggerDistance;
};

/// What the mission records on a CPU ship.
struct ShipFields {
  /// Set once the ship's first hail has given it goods to trade.
  bool goods_given = false;
};

/// The counters that the border checks keep on a zone: enemy sightings, and checks with a player
/// ship inside while the treaty holds.
struct ZoneFields {
  int detect = 0;
  int out_of_bounds = 0;
};

/// The sector of the Radadir fleet that an intelligence buoy reports.
struct BuoyFields {
  std::optional<std::string> startSector;
};

}  // namespace tarnholm::border
