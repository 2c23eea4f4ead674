#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "host/console_widgets.h"
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_border {

using BorderGame = ScenarioGame<BorderWar>;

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
  const Entity ship = game.shipAt(template_name, x, y);
  game->setPlayer(ship);
  return ship;
}

/// The console item under the key on the ship; null without one.
inline const ConsoleWidget* widget(Entity ship, std::string_view key) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  return widgets ? widgets->find(key) : nullptr;
}

/// How many console items the ship has.
inline std::size_t widgetCount(Entity ship) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  return widgets ? widgets->items.size() : 0;
}

/// Salvage of the kind made where the ship is, and one tick played, in which the ship picks it up.
inline Entity pickUp(BorderGame& game, Entity ship, int kind) {
  const Vec2 at = ship.getPosition().value_or(Vec2{});
  const Entity item = game->wreckModCreate(kind, at.x, at.y);
  game.session.step();
  return item;
}

/// The outcome rolls of the pickups to come, in order: 1 succeeds and 100 fails at any threshold
/// from just above 1 to 100.
inline void scriptRolls(BorderGame& game, std::vector<double> rolls) {
  game->salvage_rolls = [rolls = std::move(rolls), next = std::size_t{0}]() mutable { return rolls.at(next++); };
}
constexpr double kGood = 1;
constexpr double kBad = 100;

/// A point inside the zone: the mean of its corners, which lies inside a zone of four corners
/// that bend as little as the border's do.
inline Vec2 insideOf(Entity zone) { return zone.getPosition().value_or(Vec2{}); }

}  // namespace tarnholm::testing_border
