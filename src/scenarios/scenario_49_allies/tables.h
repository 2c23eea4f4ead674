#pragma once

// The territories mission's constant tables, read by several of its files.
#include <span>
#include <string_view>

#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/ship_name_pool.h"

namespace tarnholm::territories {

/// The eleven rumours that Diver Uvud stations tell, untranslated (context "gossip-comms").
std::span<const std::string_view> gossipTexts();
/// The 28 goods, in the order of every player ship's goods list.
std::span<const std::string_view> goodsNames();
/// Call signs by player ship template, and the spare list "Leftovers".
std::span<const ShipNameList> playerShipNames();
/// Score and cargo slots by player ship template.
std::span<const PlayerShipStats> playerShipStats();

}  // namespace tarnholm::territories
