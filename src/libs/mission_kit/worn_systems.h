#pragma once

#include <cstddef>
#include <span>

#include "api/entity.h"

namespace tarnholm {

/// The system groups whose lost health crew health checks weigh, in the order they read them.
enum class WornSystem : std::size_t { shield, reactor, maneuver, impulse, beam, missile, warp, jump };
inline constexpr std::size_t kWornSystems = 8;

/// A group: whether a ship has it, and its health as the checks read it (1.0 intact).
struct WornSystemGroup {
  WornSystem id;
  bool (*present)(Entity ship);
  double (*health)(Entity ship);
};

/// Shields (the mean of front and rear on a ship of more than one segment), reactor, maneuvering
/// and impulse, which every ship has; then beams (beam 0 with a range), missiles (a tube), warp and
/// jump drive.
std::span<const WornSystemGroup> wornSystems();

}  // namespace tarnholm
