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
#include "libs/mission_kit/order_reversion.h"
#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm::outpost {

template <class V>
using Map = std::map<std::string, V, std::less<>>;

/// A passenger's errand: offered by a station, then carried by the ship that took it.
struct TransportMission {
  Entity destination;
  /// The destination's call sign when the offer was made.
  std::string destination_name;
  int reward = 0;
  std::string character;
};

/// Cargo fetched for a resident of `destination` from `origin`.
struct CargoMission {
  Entity origin;
  std::string origin_name;
  Entity destination;
  std::string destination_name;
  int reward = 0;
  std::string character;
  /// On the ship only: picked up at the origin.
  bool loaded = false;
};

/// What the mission records on a player ship; the record of a continuum disruption counting down
/// against the ship, and of who started it, is its base.
struct PlayerFields : ContinuumRecord {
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

  // ---- comms ----
  std::optional<TransportMission> transport_mission;
  std::optional<CargoMission> cargo_mission;
  /// The ring station last named as aggressive to the ship.
  std::optional<Entity> aggressive_enemy;
  bool saboteur_instructions = false;
  /// The call sign and handle of the freighter that took the saboteur.
  std::optional<std::string> saboteur_deployed;
  Entity saboteur_ship;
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
  // ---- comms ----
  std::optional<TransportMission> transport_mission;
  std::optional<CargoMission> cargo_mission;
  std::optional<std::vector<std::string>> residents;
  /// Why a docking service is missing: drawn by the first page that needs it, then kept.
  std::optional<std::string> probe_fail_reason;
  std::optional<std::string> repair_fail_reason;
  std::optional<std::string> energy_fail_reason;
  /// What the station heard of goods elsewhere; built for the first crew that asks.
  struct GoodSighting {
    std::string station;
    std::string sector;
    double cost = 0;
  };
  std::optional<Map<GoodSighting>> goodsKnowledge;
  /// Recruits and coolant for hire, each with the time until which an offer is held up and the
  /// time at which new stock arrives once sold out.
  struct Stock {
    std::optional<int> available;
    double held_until = 0;
    std::optional<std::string> hold_reason;
    double restock_at = 0;
  };
  Stock repair_crew;
  Stock coolant;
};

/// What a taunt or a plea changed on an enemy ship, so that the reversion can undo it.
using RevertFields = RevertRecord;

struct FreighterFields {
  /// When a docked freighter leaves.
  std::optional<double> undock_timer;
  // ---- the saboteur ----
  Entity sabotage_target;
  std::optional<double> explode_time;
  std::optional<std::string> sabotage_success;
  std::optional<std::vector<Entity>> failed_stations;
  /// An offer of a crewmember to this freighter has ended; it never asks again.
  bool saboteur_process_complete = false;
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
