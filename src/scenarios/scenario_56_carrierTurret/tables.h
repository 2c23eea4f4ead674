#pragma once

#include <span>
#include <string_view>

#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/ship_name_pool.h"

namespace tarnholm::carrier_tables {

/// Call signs by player ship type; "Leftovers" serves the types whose list is missing or used up.
std::span<const ShipNameList> playerShipNames();
/// What each player ship type that can come into play brings: its score and cargo.
std::span<const PlayerShipStats> playerShipStats();

}  // namespace tarnholm::carrier_tables
