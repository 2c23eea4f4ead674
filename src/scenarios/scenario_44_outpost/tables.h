#pragma once

// The outpost's constant data: what each setting value sets, the station sizes, the ring, the
// names, the player ship rows, the enemy ship kinds and the planet looks. The tables live in
// settings_tables.cpp, name_tables.cpp, ship_tables.cpp and world_tables.cpp.
#include <optional>
#include <span>
#include <string_view>

#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/setting_values.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/template_pool.h"

namespace tarnholm::outpost {

// ---- settings -------------------------------------------------------------------------------
/// "Enemies" to `enemy_power`, "Murphy" to `difficulty`, "Pace" to `danger_pace`, "Reputation" to
/// `reputation_start_amount`, "Upgrade" to `upgrade_price`.
std::span<const NamedValue> enemyPowers();
std::span<const NamedValue> murphyLevels();
std::span<const NamedValue> dangerPaces();
std::span<const NamedValue> reputationLevels();
std::span<const NamedValue> upgradePrices();

// ---- stations and the ring ------------------------------------------------------------------
/// A station size: the space it keeps clear, and its ring defence platforms with their distance.
struct StationSize {
  std::string_view name;
  double defend_dist;
  int platforms;
  double platform_dist;
};
std::span<const StationSize> stationSizes();
/// The row of a size; the small station's for a name that is none.
const StationSize& stationSize(std::string_view name);

/// The eleven ring factions, index 1 first.
std::span<const std::string_view> ringFactions();
/// The factions the crews may fly for.
std::span<const std::string_view> playerFactions();
/// The factions of the terrain's freighters.
std::span<const std::string_view> freighterFactions();
/// The letter of a faction in platform and jammer call signs.
struct FactionLetter {
  std::string_view name;
  std::string_view id;
};
std::span<const FactionLetter> factionLetters();

// ---- planets ----------------------------------------------------------------------------------
struct PlanetLook {
  std::span<const std::string_view> names;
  std::string_view surface;
  std::optional<std::string_view> clouds;
  /// Planets with an atmosphere also draw its colour: red and green 0 to 0.2, blue 0.8 to 1.
  std::optional<std::string_view> atmosphere;
};
std::span<const PlanetLook> barrierPlanets();
/// Moons have a surface only.
std::span<const PlanetLook> barrierMoons();
/// The seven names of the terrain's stars.
std::span<const std::string_view> starNames();
inline constexpr std::string_view kStarAtmosphere = "planets/star-1.png";

// ---- names and texts -------------------------------------------------------------------------
std::span<const std::string_view> characterNames();
std::span<const ShipNameList> playerShipNames();
/// The slogans of advertising buoys.
std::span<const std::string_view> adSlogans();

// ---- ships ------------------------------------------------------------------------------------
/// The player ship types the mission equips, with cargo, probes and the reach kept clear.
std::span<const PlayerShipStats> playerShipStats();
/// The CPU ship kinds that fleets draw from, by the type name their ships report.
std::span<const FleetTemplate> shipTemplates();
/// A CPU ship type's reach kept clear, in map units.
struct TemplateDistance {
  std::string_view name;
  double distance;
};
std::span<const TemplateDistance> shipTemplateDistance();

}  // namespace tarnholm::outpost
