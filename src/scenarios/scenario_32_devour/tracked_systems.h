#pragma once

#include <span>

#include "api/entity.h"
#include "scenarios/scenario_32_devour/fields.h"

namespace tarnholm::devour {

/// A system that the crew health check follows: whether a ship has it, and its health as the
/// check reads it (1.0 intact, falling with damage).
struct TrackedSystem {
  Tracked id;
  bool (*present)(Entity ship);
  double (*health)(Entity ship);
};

/// Shields, reactor, maneuvering and impulse, which every ship has, then beams, missiles, warp
/// and jump drive.
std::span<const TrackedSystem> trackedSystems();

}  // namespace tarnholm::devour
