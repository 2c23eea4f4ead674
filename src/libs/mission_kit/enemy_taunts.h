#pragma once

#include <span>
#include <string_view>

namespace tarnholm {

/// What an enemy ship of a faction answers a hail with, and the taunt a crew may send back with
/// the ship's answer when it works and when it fails.
struct EnemyTaunt {
  std::string_view faction;
  std::string_view greeting;
  std::string_view taunt = "We will see to your destruction!";
  std::string_view success = "Your bloodline will end here!";
  std::string_view failure = "Your feeble threats are meaningless.";
};

/// The row of `faction`; a faction without one of its own shares the row of the rest.
const EnemyTaunt& enemyTauntFor(std::string_view faction);

/// The three taunts a Radadir ship may offer instead of its row's, for missions that draw one of
/// them each time the page is built; the Radadir greeting.
std::span<const EnemyTaunt> radadirTaunts();

}  // namespace tarnholm
