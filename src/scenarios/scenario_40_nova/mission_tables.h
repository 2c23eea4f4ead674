#pragma once

// The nova mission's constant data: the settings' values, the player ship rows and name pools, the
// enemy ship kinds, formations, station spacing, factions, the looks and names of the
// bodies, and the texts the world is built with. The tables live in mission_tables.cpp,
// name_tables.cpp and formations.cpp.
#include <optional>
#include <span>
#include <string_view>

#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/setting_values.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/template_pool.h"

namespace tarnholm::nova {

/// The values of "First" (`nova_delay`), "Enemies" (`enemy_power`), "Second" (`hunt_delay`),
/// "Third" (`final_nova_delay`) and "Cloak" (`cloak_level`), each a table of every value offered.
std::span<const NamedValue> firstDelays();
std::span<const NamedValue> enemyPowers();
std::span<const NamedValue> secondDelays();
std::span<const NamedValue> thirdDelays();
std::span<const NamedValue> cloakLevels();

/// What a player ship template brings to the mission: score, sensor ranges and probes.
std::span<const PlayerShipStats> playerShipStats();

/// One list of call signs per template that has one, then the one under `kLeftovers`.
std::span<const ShipNameList> playerShipNames();

/// The enemy ship kinds, with their roles.
std::span<const FleetTemplate> shipTemplates();

/// Clearance radii kept around a station of each size.
struct StationSpacing {
  std::string_view station_template;
  /// Around the doomed star's station, the Doomed Ring stations and the minor enemy's station.
  double touch;
  /// Around the stations of the Connecting Square and of the rescue system.
  double platform;
};
std::span<const StationSpacing> stationSpacing();

/// The nine ship systems in the order the nova damages them.
std::span<const std::string_view> systemList();

/// The ten factions of the mission in their listed order: world construction and the freighters
/// draw from them in this order, so that replays match.
std::span<const std::string_view> factionLetter();
/// The four factions the crews may serve.
std::span<const std::string_view> playerFactions();

/// Faction to the letter of its warp jammers' call signs.
struct WarpJammerLetter {
  std::string_view faction;
  std::string_view id;
};
std::span<const WarpJammerLetter> warpJammerLetters();

/// The looks and names of the bodies: one star kind, three moon kinds, six planet kinds (three
/// gas giants, then three habitable planets).
struct StarLook {
  std::span<const std::string_view> names;
  std::string_view atmosphere;
};
StarLook starLook();
struct MoonLook {
  std::span<const std::string_view> names;
  std::string_view surface;
};
std::span<const MoonLook> moonLooks();
struct PlanetLook {
  std::span<const std::string_view> names;
  std::string_view surface;
  /// Cloud and atmosphere textures; only the habitable planets have them.
  std::optional<std::string_view> clouds;
  std::optional<std::string_view> atmosphere;
};
std::span<const PlanetLook> planetLooks();
/// Index of the first habitable kind in `planetLooks`; the gas giants come before it.
inline constexpr std::size_t kFirstHabitable = 3;

/// What stations say about the Dizede expert, in context "station-comms".
std::span<const std::string_view> jasminePurdueAnswers();
/// What stations say about the Dizede, in context "station-comms"; the first early answer takes
/// the enemy base's sector name.
std::span<const std::string_view> dizedeActivityAnswers();
std::span<const std::string_view> earlyDizedeActivityAnswers();
/// The scanned descriptions of advertising buoys, in context "scienceDescription-buoy".
std::span<const std::string_view> advertisingTexts();

/// A radar signature (gravity, electrical, biological), each 0 to 1.
struct Signature {
  double gravity;
  double electrical;
  double biological;
};
/// The 16 signatures a nova device cycles through; the device draws entry 9 (index 8) anew.
std::span<const Signature> signatureCycle();
inline constexpr std::size_t kDrawnSignature = 8;

}  // namespace tarnholm::nova
