#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_border {

using BorderGame = ScenarioGame<BorderWar>;

/// A crew member takes each of the positions on the ship.
inline void seat(BorderGame& game, Entity ship, std::initializer_list<std::string_view> positions) {
  for (const std::string_view position : positions) ASSERT_TRUE(game.host().players().seatCrew(ship, position));
}

/// The valid stations of the faction, in placement order.
inline std::vector<Entity> stationsOf(BorderGame& game, std::string_view faction) {
  std::vector<Entity> found;
  for (const Entity station : game->stationList) {
    if (station.isValid() && station.getFaction() == faction) found.push_back(station);
  }
  return found;
}

/// The ship, set up as the mission's tick sets every ship up, at (x, y).
inline Entity shipAt(BorderGame& game, std::string_view template_name, double x, double y) {
  const Entity ship = game.session.spawnPlayerShip(template_name);
  ship.setPosition(x, y);
  game->setPlayer(ship);
  return ship;
}

/// A point inside the zone: the mean of its corners, which lies inside a zone of four corners
/// that bend as little as the border's do.
inline Vec2 insideOf(Entity zone) { return zone.getPosition().value_or(Vec2{}); }

}  // namespace tarnholm::testing_border
