#pragma once

// The border war's constant data: what each setting value sets, the station sizes, the player
// ship rows and name lists, the enemy ship kinds, the reinforcement schedule, the goods and the
// texts the world is built with. The tables live in settings_tables.cpp, ship_tables.cpp,
// name_tables.cpp and world_texts.cpp.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/setting_values.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/template_pool.h"

namespace tarnholm::border {

// ---- settings -------------------------------------------------------------------------------
/// "Enemies" to `enemy_power`, "Reputation" to `starting_reputation`.
std::span<const NamedValue> enemyPowers();
std::span<const NamedValue> reputationLevels();

/// What a "Murphy" value sets; `mining_drain` follows from `difficulty`.
struct MurphyLevel {
  std::string_view name;
  double difficulty;
  double adverseEffect;
  double coolant_loss;
  double coolant_gain;
  double ersAdj;
};
std::span<const MurphyLevel> murphyLevels();

/// The factors on the three base end conditions (70, 50 and 20) of an "Ending" value.
struct EndingLevel {
  std::string_view name;
  double enemy_destruction;
  double friendly_destruction;
  double destruction_difference;
};
std::span<const EndingLevel> endingLevels();

/// "Timed" to the limit in minutes, 0 for none; the GM's time limit menu offers the same limits.
std::span<const NamedValue> timeLimits();

// ---- stations -------------------------------------------------------------------------------
/// A station template's weight in the war's evaluation and the bounds of its short-range radar,
/// in hundreds of map units.
struct StationSize {
  std::string_view name;
  double strength;
  int short_lo;
  int short_hi;
};
std::span<const StationSize> stationSizes();

// ---- ships ----------------------------------------------------------------------------------
/// What each player ship type brings to the mission: score, cargo, radars, tractor and mining,
/// combat manoeuvre.
std::span<const PlayerShipStats> playerShipStats();

/// One list of names per player ship type that has one, then the list under `kLeftovers`.
std::span<const ShipNameList> playerShipNames();

/// Every CPU ship kind the mission spawns, by the name its ships report as their type.
std::span<const FleetTemplate> shipTemplates();

/// The kinds of the idle defence fleet that some Diver Uvud stations keep.
std::span<const std::string_view> idleDefenseFleet();

/// One scheduled reinforcement: minutes after the previous one, and its danger.
struct Reinforcement {
  double minutes;
  double danger;
};
std::span<const Reinforcement> enemyReinforcementSchedule();

// ---- goods and texts ------------------------------------------------------------------------
std::span<const std::string_view> commonGoods();
std::span<const std::string_view> mineralGoods();
std::span<const std::string_view> vaporGoods();
std::span<const std::string_view> miningBeamTextures();
/// Three ship systems per entry, at least 51 entries.
std::span<const std::array<std::string_view, 3>> hitZonePermutations();
/// Decoy names for the characters on Diver Uvud stations.
std::span<const std::string_view> characterNames();
/// The eleven lines of station rumour, in their order.
std::span<const std::string_view> gossipSnippets();
/// The six fixed player ship names with their control codes.
struct FixedName {
  std::string_view name;
  std::string_view control_code;
};
std::span<const FixedName> fixedNames();

}  // namespace tarnholm::border
