#pragma once

// A started ravidavu-redodi game and what several of its tests do before the part they test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "host/console_widgets.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::ravidavu_test {

using RavidavuGame = ScenarioGame<RavidavuRedodi>;

/// A new player ship of the type at (x, y), set up as the mission sets every ship up.
inline Entity shipAt(RavidavuGame& game, std::string_view template_name, double x, double y) {
  const Entity ship = game.shipAt(template_name, x, y);
  game->setPlayers();
  return ship;
}

/// The console item under the key on the ship; null without one.
inline const ConsoleWidget* widget(Entity ship, std::string_view key) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  return widgets ? widgets->find(key) : nullptr;
}

/// What the CPU ship's order aims at; an empty handle without AI.
inline Entity orderTarget(Entity ship) {
  const auto* ai = ship.get<AiController>();
  return ai ? Entity(ai->order_target) : Entity();
}

}  // namespace tarnholm::ravidavu_test
