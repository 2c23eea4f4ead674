#pragma once

// Script fields that the outpost keeps on entities, one struct per kind of entity, attached like
// components (`ship.getOrCreate<PlayerFields>()`), so that every environment and callback sees
// them for as long as the entity lives.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm::outpost {

template <class V>
using Map = std::map<std::string, V, std::less<>>;

/// What the mission records on a player ship.
struct PlayerFields {
  // ---- set-up ----
  /// The ship's level of each system, in table order; none for a type the mission does not know.
  std::optional<std::array<int, upgrades::kUpgradeSystemCount>> upgrade_path;
  double shipScore = 24;
  int maxCargo = 5;
  /// Free cargo slots.
  int cargo = 5;
  /// Good to units carried; entries may hold 0.
  Map<int> goods;
  /// One letter per tube, "S", "M" or "L"; none for a ship without tubes.
  std::optional<std::string> tube_size;
  std::optional<double> normal_long_range_radar;
  /// The automatic scan's radius in U.
  std::optional<int> prox_scan;
  bool combat_maneuver_capable = false;
  int maxRepairCrew = 0;
  CrewHealthRecord crew;
  /// The full jump charge and the shortest jump of the unique ships.
  std::optional<double> max_jump_range;
  std::optional<double> min_jump_range;

  // ---- tick ----
  /// The ship's place (from 1) in the active list on the tick that first set it up.
  std::optional<int> pidx;
  std::optional<double> briefing_time;
  bool briefing_sent = false;
  std::optional<double> briefing_2_time;
  bool briefing_2_sent = false;
  bool inventoryButton = false;
  /// The number of the whammy whose fleet this ship got, so that a retried whammy sends it none.
  std::optional<int> whammy_fleet;
};

/// What the mission records on a station.
struct StationFields {
  std::vector<Entity> defense_fleet;
  /// When a lost fleet may be replaced; none while the fleet stands.
  std::optional<double> defense_fleet_timer;
  /// Set once a crew asked the ring station for help; never cleared.
  bool help_requested = false;
  /// The ring station's own jammer.
  std::vector<Entity> warp_jammer_list;
  Entity higher_neighbor;
};

struct FreighterFields {
  /// When a docked freighter leaves.
  std::optional<double> undock_timer;
  // ---- the saboteur ----
  Entity sabotage_target;
  std::optional<double> explode_time;
  std::optional<std::string> sabotage_success;
  std::optional<std::vector<Entity>> failed_stations;
};

struct WarpJammerFields {
  /// The normal jamming range.
  double range = 0;
  /// When a range reduced through comms returns to normal.
  std::optional<double> reset_time;
};

struct MoonFields {
  double moon_radius = 0;
};

}  // namespace tarnholm::outpost
