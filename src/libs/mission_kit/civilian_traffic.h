#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"

namespace tarnholm {

class Environment;

/// Civilian ships by stage: under way to a station, docked there, and leaving for a point far out,
/// where they vanish. A destroyed ship stays in its list and keeps counting.
struct CivilianTraffic {
  std::vector<Entity> new_ships;
  std::vector<Entity> docked_ships;
  std::vector<Entity> leaving_ships;
  /// Where ships dock, in the order of the draw.
  std::vector<Entity> stations;
  /// The scenario time of the last ship made.
  double timer = 0;
};

/// The script fields of a traffic ship.
struct TrafficShipFields {
  /// The scenario time at which its docking began.
  double docked_at = 0;
  /// The point it leaves for.
  double dx = 0;
  double dy = 0;
};

/// How a mission's traffic moves.
struct TrafficDef {
  /// A new ship at most this often, while the lists hold no more than `most` ships together.
  double interval = 30;
  std::size_t most = 25;
  /// How long a ship stays docked, and how near its exit point it vanishes.
  double docked_stay = 60;
  double exit_reach = 5000;
  /// Draws the point a ship leaves for.
  std::function<Vec2()> exitPoint = {};
  /// Makes a new ship and orders it to dock (its draws in the mission's order).
  std::function<Entity()> spawn = {};
};

/// One tick of the traffic, each list walked from its end: a ship whose docking has begun counts as
/// docked; one docked for `docked_stay` leaves for a drawn point; one within `exit_reach` of it
/// is destroyed; then, when due, one new ship.
void updateTraffic(Environment& env, CivilianTraffic& traffic, const TrafficDef& def);

}  // namespace tarnholm
