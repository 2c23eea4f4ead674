#pragma once

// The ambassador mission's constant data: the difficulty values, the hand-placed stations and
// terrain, the playback buttons, the threat fleets and the research artifacts. The tables live in
// tables.cpp.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/math_types.h"
#include "libs/mission_kit/setting_values.h"
#include "scenarios/scenario_51_deliverAmbassador/fields.h"

namespace tarnholm::ambassador {

/// The starting reputation by "Difficulty": Easy 150, Normal 150, Hard 50.
std::span<const NamedValue> difficultyReputation();

/// One station of the map, in the order they are made. A station with `own_comms` talks through
/// the mission's dialogue, the others keep their template's.
struct StationRow {
  std::string_view call_sign;
  std::string_view station_template;
  std::string_view faction;
  bool own_comms;
  std::optional<std::string_view> description;
  Vec2 at;
};
std::span<const StationRow> stationRows();
/// Indices of the rows that the plots name.
inline constexpr std::size_t kOutpost41 = 0;
inline constexpr std::size_t kScience37 = 6;
inline constexpr std::size_t kBpCommNex = 7;
inline constexpr std::size_t kGoltinComms = 8;
inline constexpr std::size_t kNakor = 10;
inline constexpr std::size_t kPangora = 15;

/// A band or arc of terrain, in the order it is made.
struct TerrainRow {
  enum class Kind { asteroid, visual_asteroid, nebula } kind;
  enum class Shape { arc, line } shape;
  /// The arc's count, or the line's rows.
  int count;
  /// The arc's centre, or the line's first end.
  Vec2 from;
  /// The line's second end.
  Vec2 to;
  double radius;
  double spread;
  double start_arc;
  double end_arc;
  /// The line's chance per point, a percentage.
  double chance;
};
std::span<const TerrainRow> terrainRows();

/// A playback button: its message code and its clip; `expires` when it goes after 180 seconds.
struct PlaybackRow {
  Playback label;
  std::string_view name;
  std::string_view code;
  std::string_view clip;
  bool expires;
};
std::span<const PlaybackRow> playbackRows();
const PlaybackRow& playbackRow(Playback label);

/// The difficulties on which a ship of a threat fleet is made.
enum class MadeOn { all, normal_and_hard, hard_only };
/// Whether `made_on` includes the difficulty.
bool madeOn(MadeOn made_on, std::string_view difficulty);

/// A ship of a threat fleet: template, offset from the anchor, heading, and the ship of the same
/// table (counted from 1) whose formation it flies at `formation_offset`; 0 attacks the player.
struct FleetRow {
  std::string_view ship_template;
  Vec2 offset;
  double heading;
  int leader;
  Vec2 formation_offset;
  MadeOn made_on;
};
std::span<const FleetRow> balindorInterceptors();
std::span<const FleetRow> ningAttackers();
std::span<const FleetRow> ningWaiters();
std::span<const FleetRow> lastSaboteurs();

/// A research artifact near its station.
struct Reading {
  std::string_view line;
  int low;
  int high;
};
struct ArtifactRow {
  std::size_t station;
  Vec2 offset;
  double complexity;
  double depth;
  std::array<double, 6> signature;
  std::string_view model;
  bool pickup;
  std::span<const Reading> readings;
  std::string_view unscanned;
  std::string_view first_line;
};
/// Pangora, Nakor and Science-37, in that order.
std::span<const ArtifactRow> artifactRows();

}  // namespace tarnholm::ambassador
