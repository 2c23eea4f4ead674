#pragma once

#include <functional>
#include <string_view>

#include "api/entity.h"
#include "libs/mission_kit/enemy_taunts.h"

namespace tarnholm {

class Environment;

/// How a mission words the friendly ship page's waypoint orders, and its way back.
struct FriendlyShipPageDef {
  std::string_view defend_waypoint = "Defend WP %d";
  std::string_view heading_to = "We are heading to assist at WP %d.";
  /// Adds the dialogue's "Back" reply.
  std::function<void()> back = {};
};

/// The page of a ship friendly with the crew that hails it: "What do you want?" below a mood of 20,
/// else "Sir, how can we assist?"; "Defend a waypoint" (one reply per waypoint of the hailing ship),
/// "Assist me" above a mood of 0.2, "Report status" (hull, shields, missiles), and "Dock at" each
/// station within 5 U that is no enemy of the ship. Every reply acts on the ship of its own
/// dialogue. Texts in "shipAssist-comms".
void friendlyShipPage(Environment& env, Entity ship, const FriendlyShipPageDef& def);

/// The taunt page of an enemy ship: nothing, and false, at a mood of 50 or less; else the
/// greeting, the mood lowered by a draw from 0 to 10, and the taunt, which makes the ship attack the
/// hailing one on a draw from 0 to 100 below 30. Texts in "shipEnemy-comms".
bool enemyTauntPage(Environment& env, Entity ship, const EnemyTaunt& taunt);

}  // namespace tarnholm
