#pragma once

// The ravidavu-redodi mission's constant data: what each setting value selects, the player ship
// rows and names, the CPU ship kinds of the enemy fleets, the goods and the station rumours. The
// tables live in tables.cpp and texts.cpp.
#include <cstddef>
#include <span>
#include <string_view>

#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/setting_values.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/template_pool.h"

namespace tarnholm::ravidavu {

/// What a value of "Murphy" sets.
struct MurphyLevel {
  std::string_view name;
  double difficulty;
  double adverseEffect;
  double coolant_loss;
  double coolant_gain;
};
/// What a value of "Time" sets: the wait between hunter transitions and the time limit in
/// seconds, 0 for none.
struct TimeLimit {
  std::string_view name;
  double timedIntelligenceInterval;
  double gameTimeLimit;
};

/// "Enemies" to `enemy_power`.
std::span<const NamedValue> enemyPowers();
std::span<const MurphyLevel> murphyLevels();
std::span<const TimeLimit> timeLimits();

/// The 18 player ship types with a statistics row.
std::span<const PlayerShipStats> playerShipStats();
/// The call signs of 19 player ship types and the leftovers.
std::span<const ShipNameList> playerShipNames();

/// The CPU ship kinds of the enemy fleets, in declaration order.
std::span<const FleetTemplate> shipTemplates();

/// The 28 goods, in the order of the goods list.
std::span<const std::string_view> goodsNames();
/// The eleven station rumours.
std::span<const std::string_view> gossipTexts();

}  // namespace tarnholm::ravidavu
