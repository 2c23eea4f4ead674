#pragma once

#include "api/ship_template.h"

namespace tarnholm::stock {

/// The deck plans of the player ships; each houses all nine ship systems.
enum class DeckPlan {
  Fighter,  // a cramped grid of two-cell rooms
  Ship,     // rooms of two cells each side of a corridor
  Carrier,  // wider rooms each side of a corridor, and a hangar aft
};

/// Adds the rooms and doors of `plan`.
void addDeckPlan(ShipTemplate& t, DeckPlan plan);

}  // namespace tarnholm::stock
