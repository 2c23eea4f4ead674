#pragma once

// The cadet patrol's constant data: levels, upgrades, enemy ship kinds, station spacing, terrain,
// clips, words and names. The tables live in tables.cpp and texts.cpp.
#include <optional>
#include <span>
#include <string_view>

#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/template_pool.h"
#include "scenarios/scenario_34_cadet/fields.h"

namespace tarnholm::cadet {

/// The sixteen levels of the patrol, in play order.
std::span<const MissionRow> missionRows();

/// The enemy ship kinds that groups and war waves draw from.
std::span<const FleetTemplate> shipTemplates();

/// Distances about a station of each size: where its platforms stand, and the clearance that
/// placement keeps about it.
struct StationSpacing {
  std::string_view station_template;
  double platform;
  double outer_platform;
};
std::span<const StationSpacing> stationSpacing();

/// A console message that an upgrade puts up.
struct ConsoleMessage {
  std::string_view position;
  std::string_view key;
  std::string_view context;
  std::string_view text;
};

/// A shipyard upgrade: the level it is offered at, its reply and confirmation (station's call
/// sign, then the ship's), its console messages and what it changes.
enum class UpgradeChange { emp, sensors, combat_maneuver, jump_drive, nukes, probes, hacking };
struct Upgrade {
  int level;
  std::string_view reply;
  std::string_view confirmation;
  std::span<const ConsoleMessage> messages;
  UpgradeChange change;
};
std::span<const Upgrade> upgrades();
/// The jump drive's helm text for a crew whose Operations takes bearings in place of Science and
/// Relay.
std::span<const ConsoleMessage> jumpDriveOperationsMessages();

/// What a restore of a saved level replays: each row whose level the saved one reaches, in order.
struct RestoreStep {
  int level;
  std::optional<UpgradeChange> change;
  /// The reputation added: an integer from `low` to `high`.
  int reputation_low;
  int reputation_high;
  /// The home station starts turning.
  bool home_turns = false;
};
std::span<const RestoreStep> restoreSteps();

/// A voice clip and its length in seconds.
struct VoiceClip {
  std::string_view name;
  double length;
};
std::span<const VoiceClip> voiceClips();

/// The one placement area of the mission.
inline constexpr std::string_view kCircleRegion = "Circle Region";
inline constexpr double kCircleRegionRadius = 120000;

/// The terrain table in roll order; `max_low` to `max_high` is the drawn maximum, -1 none.
struct TerrainDef {
  double chance;
  int max_low;
  int max_high;
  std::string_view radius;
  TerrainObject obj;
  std::string_view desc;
};
std::span<const TerrainDef> terrainDefs();
/// The row that a roll from 0 to 100 selects: the first whose running sum of chances reaches it;
/// nothing above the table's total.
std::optional<std::size_t> terrainRowFor(std::span<const TerrainKind> kinds, double roll);
/// The radius of a class, drawn anew each call by `draw(low, high)`; 200 for a class of no row.
struct RadiusClass {
  std::string_view name;
  double low;
  double high;
};
std::span<const RadiusClass> radiusClasses();

struct WarpJammerLetter {
  std::string_view faction;
  std::string_view id;
};
std::span<const WarpJammerLetter> warpJammerLetters();

/// The factions of terrain freighters; "Independent" twice, so drawn twice as often.
std::span<const std::string_view> transportFactions();
/// The factions of the first station pass in order; the second pass adds "Radadir".
std::span<const std::string_view> stationFactions(bool with_radadir);
/// The factions whose stations take records of the "Sinister" group.
bool sinisterFaction(std::string_view faction);

/// The words that begin save keys: 45, each of 3 to 8 capitals.
std::span<const std::string_view> stems();
/// The call signs of player ships by template, then the leftovers.
std::span<const ShipNameList> playerShipNames();
/// The scanned texts of advertising buoys, in context "scienceDescription-buoy".
std::span<const std::string_view> advertisingBillboards();
/// The names that stars take.
std::span<const std::string_view> starNames();
inline constexpr std::string_view kStarAtmosphere = "planets/star-1.png";

}  // namespace tarnholm::cadet
