#pragma once

#include <span>
#include <string_view>

#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/template_pool.h"

// The constant tables of the scavenger mission (tables.cpp).
namespace tarnholm::scavenger_tables {

/// The CPU ship kinds the fleets draw from, with their strengths.
std::span<const FleetTemplate> shipTemplates();
/// The keys of every good, whose display names are their own translations.
std::span<const std::string_view> goodKeys();
/// The goods that the ships' comms draw from.
std::span<const std::string_view> commonGoods();
/// The call signs of the mission's Striker, then the `kLeftovers` that serve any other template.
std::span<const ShipNameList> playerShipNames();
/// The missile types, in the order the stations and fleets walk them.
std::span<const std::string_view> missileTypes();

/// One element a research asteroid may hold: the roll it needs to be drawn (percent), the
/// highest amount in tenths, and whether it may fill the asteroid to its remainder.
struct ResearchElement {
  std::string_view name;
  double threshold;
  int tenths;
  bool may_fill;
};
std::span<const ResearchElement> researchElements();

}  // namespace tarnholm::scavenger_tables
