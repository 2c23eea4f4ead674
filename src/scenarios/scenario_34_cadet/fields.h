#pragma once

// What the cadet patrol keeps on entities and in its lists: one struct per kind of record.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"

namespace tarnholm::cadet {

/// The mission's fields of its player ship.
struct PlayerFields {
  /// Unset until the first patrol begins or a ship is restored, then 0 to 16.
  std::optional<int> level{};
  bool opening_message_sent = false;
  bool final_mission_message_sent = false;
  bool get_cargo_message_sent = false;
  bool rescued_freighter = false;
  /// The console messages on show, by the key they were put up under.
  std::map<std::string, std::string, std::less<>> console_messages{};
  std::optional<std::string> scanner_dead{};
  std::optional<std::string> scanner_dead_ops{};
};

/// The home station turns once its defensive thrusters work.
struct StationFields {
  bool defensive_rotation = false;
};

/// A platform builder's state: gathering at its station or building at a platform's point.
enum class BuilderTask { gather, build };
struct BuilderFields {
  std::optional<BuilderTask> task{};
  std::optional<double> delay_time{};
};

/// A warp jammer's jamming radius, map units.
struct WarpJammerFields {
  double range = 0;
};

/// One saved ship: the call sign and the mission level.
struct SavedShip {
  std::string name{};
  int level = 0;
};

/// A console message and the scenario time at which it is taken down.
struct CleanUpMessage {
  std::string msg{};
  double expire = 0;
};

/// One builder freighter's work: six platforms about its station, 60 degrees apart.
struct PlatformBuild {
  Entity freighter{};
  Entity station{};
  double angle = 0;
  int cur = 1;
  std::string_view prefix{};
};

/// The letter of a faction's warp jammer call signs and how many it has.
struct WarpJammerCount {
  std::string_view id{};
  int count = 0;
};

/// One level of the patrol: an enemy group, or a task that the crew fetches from a station.
struct MissionRow {
  int level = 0;
  bool enemy = false;
  std::string_view desc{};
  double strength = 0;
  double lo = 0;
  double hi = 0;
  std::string_view faction{};
  std::string_view comp{};
  bool result = false;
  /// The group's ships still counted; unset before the spawn and after the group is beaten.
  std::optional<std::vector<Entity>> fleet{};
  double spawn_angle = 0;
  bool message_sent = false;
  /// The escorted freighter of level 8.
  Entity freighter{};
};

/// What a terrain roll places.
enum class TerrainObject {
  planet,
  black_hole,
  scan_probe,
  warp_jammer,
  artifact,
  worm_hole,
  nebula,
  mine,
  asteroid,
  cpu_ship
};

/// One row of the terrain table, with its maximum drawn for this map; -1 is no limit.
struct TerrainKind {
  double chance = 0;
  int count = 0;
  int max = -1;
  std::string_view radius{};
  TerrainObject obj = TerrainObject::asteroid;
  std::string_view desc{};
};

}  // namespace tarnholm::cadet
