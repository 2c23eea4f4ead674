#pragma once

// The devourer mission's constant data: player ship rows, ship names, goods, the enemy templates,
// formation slots, planet looks and buoy texts. The tables live in mission_data.cpp.
#include <optional>
#include <span>
#include <string_view>

#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/mission_kit/formations.h"
#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/setting_values.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/template_pool.h"

namespace tarnholm::devour {

/// The values of the settings "Enemies" (`enemy_power`), "Murphy" (`difficulty`) and
/// "Reputation" (`reputation_start_amount`), in the order offered.
std::span<const NamedValue> enemyPowers();
std::span<const NamedValue> murphyLevels();
std::span<const NamedValue> reputationLevels();

/// What a player ship template brings to the mission: score, cargo, sensor ranges and probes.
std::span<const PlayerShipStats> playerShipStats();

/// One list of call signs per template, then the one under `kLeftovers`.
std::span<const ShipNameList> playerShipNames();

/// The key of each trade good; its display name is the key through the catalogue.
std::span<const std::string_view> goodKeys();
/// The goods that a ship may carry.
std::span<const std::string_view> commonGoods();

/// The CPU templates and variants that enemy groups may field.
std::span<const FleetTemplate> shipTemplates();

/// The mission's own group formations, a 5 by 5 block and a two-ring hexagon of unit spacing; its
/// seeded worlds stand on them.
std::span<const FormationSlot> groupSquare();
std::span<const FormationSlot> groupHexagon();

/// One look of a planet: its names, textures and the range of its atmosphere's colour.
struct ColourRange {
  double low;
  double high;
};
struct PlanetLook {
  std::span<const std::string_view> names;
  std::string_view surface;
  std::optional<std::string_view> clouds;
  std::optional<std::string_view> atmosphere;
  /// Red, green, blue as fractions; used only with an atmosphere.
  ColourRange colour[3];
};
std::span<const PlanetLook> planetLooks();

/// The names the devourer may carry.
std::span<const std::string_view> devourerNames();
/// The scanned descriptions of advertising buoys.
std::span<const std::string_view> advertisingTexts();

}  // namespace tarnholm::devour
