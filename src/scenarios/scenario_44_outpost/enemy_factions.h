#pragma once

// What the outpost's enemy dialogue weighs per faction: the thresholds of a taunt and of the
// disruption that follows a failed one, and the weights of the health estimate.
#include <cstddef>
#include <string_view>

namespace tarnholm::outpost {

/// Shields, hull, reactor, maneuver, impulse, beams, missiles, warp, jump.
inline constexpr std::size_t kHealthParts = 9;

struct EnemyFaction {
  std::string_view name;
  /// Empty: the kit's greeting of the faction.
  std::string_view greeting;
  double taunt_threshold;
  double immolation_threshold;
  double weights[kHealthParts];
};

/// The row of the faction; the row of the rest for a faction without one.
const EnemyFaction& enemyFaction(std::string_view faction);

}  // namespace tarnholm::outpost
