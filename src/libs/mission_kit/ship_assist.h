#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "libs/mission_kit/enemy_taunts.h"

namespace tarnholm {

class Environment;

/// Whether the ship's type name holds `part` ("Freighter", "Goods" ...).
bool typeNameHas(Entity ship, std::string_view part);

/// How a hailed CPU ship sees the hailing one: a friend, an enemy it knows for one (identified by
/// the hailing ship's faction), or anyone else.
enum class ShipStanding { friendly, enemy, neutral };
ShipStanding shipStanding(Entity source, Entity target);

/// Builds the page of the hailed ship's standing: `friendly`, `enemy` or `neutral`.
template <class Friendly, class Enemy, class Neutral>
void showShipPage(Entity source, Entity target, Friendly&& friendly, Enemy&& enemy, Neutral&& neutral) {
  switch (shipStanding(source, target)) {
    case ShipStanding::friendly:
      friendly(source, target);
      return;
    case ShipStanding::enemy:
      enemy(source, target);
      return;
    case ShipStanding::neutral:
      neutral(source, target);
      return;
  }
}

/// The hailed ship's status: hull, each shield (one, front and rear, or numbered from 0) and each
/// missile type it can carry, in whole per cent and whole counts, a line each.
std::string shipStatusReport(Environment& env, Entity ship);

/// The greeting of a friendly ship: curt below a friendliness of 20.
std::string friendlyShipGreeting(Environment& env, double friendlyness);

/// How a mission words the waypoint orders of a friendly ship; both take the waypoint's number.
struct WaypointOrderTexts {
  std::string_view defend = "Defend WP %d";
  std::string_view heading = "We are heading to assist at WP %d.";
};

/// Whether a friendly ship also takes an order to attack one of the enemies near it.
enum class AttackOrders { none, nearby };

/// How a mission gives a friendly ship the order it took: by calling `order` on the ship, in
/// whatever surroundings the mission needs for it. Unset: the order is given as it is.
using OrderGiver = std::function<void(Entity ship, const std::function<void(Entity)>& order)>;

/// The orders a friendly ship takes from the hailing one: defend one of its waypoints, assist it
/// (above a friendliness of 0.2), report status, and dock at each station within 5000 of the ship
/// that is no enemy of it. With `attack` nearby, a ship with a reaching first beam or a tube also
/// lists up to ten of its enemies within 15000, in the order the world query gives them, each to
/// be attacked. Each result page ends with `back`; each order goes through `give` when it is set.
void addShipAssistReplies(Environment& env, Entity source, Entity target, double friendlyness,
                          const std::function<void()>& back, WaypointOrderTexts waypoints = {},
                          AttackOrders attack = AttackOrders::none, const OrderGiver& give = {});

/// An identified enemy's page: nothing at a friendliness of 50 or less (false); else the greeting
/// of `words` (by default its faction's row), a friendliness lower by up to 10, and the taunt,
/// which makes it attack the hailing ship on a roll from 0 to 100 below 30. `words` must outlive
/// the page: a row of a static table.
bool enemyShipPage(Environment& env, Entity source, Entity target, double& friendlyness,
                   const EnemyTaunt* words = nullptr);

}  // namespace tarnholm
