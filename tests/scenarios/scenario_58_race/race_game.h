#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario_58_race/corvath_race.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_race {

using RaceGame = ScenarioGame<CorvathRace>;

/// A player ship of the template, seen by one paused tick, as the race registers every ship.
inline Entity registeredShip(RaceGame& game, std::string_view template_name = "Atlantis") {
  const Entity ship = game.session.spawnPlayerShip(template_name);
  game.session.stepPaused();
  return ship;
}

/// The first unpaused tick: the map, the start ring and the instructions.
inline void firstTick(RaceGame& game) { game.session.step(); }

/// Puts the ship at the waypoint's centre.
inline void moveTo(RaceGame& game, Entity ship, int waypoint) {
  const Vec2 at = game->racePoint(waypoint);
  ship.setPosition(at.x, at.y);
}

/// Ticks until the countdown has run out and the start tick has passed.
inline void runToStart(RaceGame& game) {
  game->raceStartDelay = GameSession::kStep / 2;
  game.session.step();  // the countdown's last tick
  game.session.step();  // the start line check
}

/// `count` registered ships, standing at waypoint 1 when the race starts.
inline std::vector<Entity> racersAtStart(RaceGame& game, int count) {
  std::vector<Entity> ships;
  for (int i = 0; i < count; ++i) ships.push_back(registeredShip(game));
  firstTick(game);
  for (const Entity ship : ships) moveTo(game, ship, 1);
  runToStart(game);
  return ships;
}

/// Takes a racer once round the course: waypoints 2, 3, 4 and back to 1, a tick at each.
inline void lap(RaceGame& game, Entity ship) {
  for (const int waypoint : {2, 3, 4, 1}) {
    moveTo(game, ship, waypoint);
    game.session.step();
  }
}

}  // namespace tarnholm::testing_race
