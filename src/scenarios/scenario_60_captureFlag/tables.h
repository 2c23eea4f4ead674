#pragma once

#include <span>
#include <string_view>

#include "core/math_types.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/template_pool.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm::capture_flag {

/// The start point of each odd (Diver Uvud) slot 1, 3, ... 31; slot 2k stands at the point mirror
/// of slot 2k - 1 through the centre.
std::span<const Vec2> diverUvudStarts();
/// For each pair count 1 to 16, how many pairs each wing word ("Alpha", "Bravo" ...) names.
std::span<const std::span<const int>> wingWordCounts();
/// The wing words of the Diver Uvud ships and, at the same place, those of their Radadir partners.
std::span<const std::string_view> diverUvudWingWords();
std::span<const std::string_view> radadirWingWords();
/// The 55 words that control codes begin with.
std::span<const std::string_view> controlCodeWords();
/// Player ship templates with their score, cargo space and probes.
std::span<const PlayerShipStats> playerShipStats();
/// The textures that buoy beams draw theirs from.
std::span<const std::string_view> beamTextures();
/// The 28 goods of the goods hold, in order.
std::span<const std::string_view> goodsNames();
/// The call-sign lists per player ship type, then the `kLeftovers`.
std::span<const ShipNameList> playerShipNameLists();

/// One fixed nebula or mine of the rabbit hole's Diver Uvud half.
struct FieldObject {
  enum class Kind { nebula, mine };
  Kind kind;
  double x;
  double y;
};
/// The 177 fixed nebulae and mines of the rabbit hole's Diver Uvud half, in the order made.
std::span<const FieldObject> rabbitHoleField();
/// The CPU ship templates that marauder groups draw from, with their strengths.
std::span<const FleetTemplate> shipTemplates();

/// The setting lists, in the order the GM steps through them.
std::span<const CaptureFlag::EnemyConfig> enemyConfigs();
std::span<const CaptureFlag::ArenaConfig> arenaConfigs();
std::span<const CaptureFlag::TrackingConfig> trackingConfigs();
std::span<const CaptureFlag::TerrainChoice> terrainChoices();
/// The Murphy values and the difficulty each stands for.
struct MurphyValue {
  std::string_view name;
  double difficulty;
};
std::span<const MurphyValue> murphyValues();

}  // namespace tarnholm::capture_flag
