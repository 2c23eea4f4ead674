#pragma once

#include <span>

#include "libs/mission_kit/ship_name_pool.h"

namespace tarnholm::gaps_tables {

/// The call signs of the player ships by template, and the three that every other template shares.
std::span<const ShipNameList> playerShipNames();

}  // namespace tarnholm::gaps_tables
