#pragma once

#include <span>
#include <string_view>

#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "scenarios/scenario_39_locusts/locust_swarm.h"

// The constant tables of the swarm mission (tables.cpp).
namespace tarnholm::locust_tables {

/// Six planets; the entries with an atmosphere have their colour drawn when the game builds its
/// own list.
std::span<const LocustSwarm::PlanetEntry> planetCatalogue();
std::span<const LocustSwarm::MoonEntry> moonCatalogue();
/// Player ship type name (as `getTypeName` gives it) to its probe capacity.
std::span<const PlayerShipStats> playerShipStats();
/// The call signs per player ship type name, then the `kLeftovers` that serve every type.
std::span<const ShipNameList> playerShipNames();

}  // namespace tarnholm::locust_tables
