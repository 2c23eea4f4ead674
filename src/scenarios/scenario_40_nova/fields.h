#pragma once

// Script fields that the nova mission keeps on entities, one struct per kind of entity, attached
// like components (`ship.getOrCreate<PlayerFields>()`), so that every environment and callback
// sees them for as long as the entity lives.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/comms_library/cpu_ship_fields.h"
#include "scenarios/scenario_40_nova/mission_tables.h"

namespace tarnholm::nova {

/// One entry of a command log: a briefing of central command, or a discovery of the crews.
struct CommandLogEntry {
  /// How a briefing reaches a ship: a hail from a station, or a console message.
  enum class Method { hail, relay };
  /// The full message; empty for a discovery.
  std::string long_text;
  /// The one-line summary that the log view shows.
  std::string short_text;
  /// The briefing is due once the scenario time exceeds this.
  double time = 0;
  /// In the mission's list: every active player ship has received it.
  bool sent = false;
  /// In a ship's list: this ship has received it, at `stamp` (scenario time).
  bool received = false;
  double stamp = 0;
  /// The further condition per ship (none: always met); it may act, as the trap scan adds a
  /// waypoint.
  std::function<bool(Entity)> trigger;
  Method method = Method::hail;
};

/// What the mission records on a player ship.
struct PlayerFields {
  /// The ship's fighting value; set once, when the mission takes the ship in.
  std::optional<double> shipScore;
  /// The keys of the console messages shown when an unscanned sensor jammer fried the scanners.
  std::optional<std::string> scanner_dead;
  std::optional<std::string> scanner_dead_ops;
  /// The time left until the first device arrives, as the command log quotes it.
  std::string nova_demo_time_remaining;
  /// The ship's copy of the briefings and the discoveries; none until the first briefing is due
  /// while the ship is active.
  std::optional<std::vector<CommandLogEntry>> command_log;
  /// The number of the waypoint that marks the minor enemy station; none until it is given.
  std::optional<int> minor_enemy_station_located;
  /// A station has rigged a device to hail the ship once its comms are free.
  bool connect_to_nova = false;
  /// Whether the ship's Dizede attack group has dropped its jammers; none without a group.
  std::optional<bool> mid_fleet_jammed;
};

/// Marks an object that the nova front passes by: the system bodies and the devices.
struct NovaMark {
  bool check_boom = false;
  /// Distance from the system centre, measured once per nova.
  double nova_dist = 0;
};

/// A freighter's upkeep.
struct FreighterFields {
  /// Scenario time after which the freighter is sent to a new station; none while it travels.
  std::optional<double> dock_time;
};

/// A sensor jammer's effect on the long-range radar of player ships near it: the comms library's
/// record, which its range rule reads.
using SensorJammerFields = tarnholm::SensorJammerFields;

/// A nova device on its way to its star.
struct DeviceFields {
  /// Scenario time at which the device reaches its star.
  double arrival_time = 0;
  /// Map units from the launch point to the star.
  double start_distance = 0;
  /// The signatures the device cycles through, and the one (from 1) in force.
  std::array<Signature, 16> scan_cycle{};
  std::size_t scan_cycle_index = 1;
  /// When the next signature takes over.
  double scan_time = 0;
  /// Some crew has read the device's "Description" or "Safety Considerations" page.
  bool description_presented = false;
  bool safety_presented = false;
};

/// A defence platform of the enemy base: its bearing from the base, degrees.
struct PlatformFields {
  double angle = 0;
};

/// What a station or a freighter has told the crews; an answer, once given, is repeated.
struct AnswerFields {
  /// A station's answer about the Dizede.
  std::optional<std::string> dizede_activity;
  /// A station's or a freighter's answer about Jasmine Purdue.
  std::optional<std::string> jasmine_purdue;
};

}  // namespace tarnholm::nova
