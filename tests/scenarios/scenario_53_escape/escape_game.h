#pragma once

// A started escape game and the crew's moves that several tests make before the part they test.
#include <gtest/gtest.h>

#include <string_view>

#include "scenarios/scenario_53_escape/escape.h"
#include "host/console_widgets.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::escape_test {

using EscapeGame = ScenarioGame<Escape>;

/// Puts `ship` `gap` map units east of `target`, at rest.
inline void placeBeside(Entity ship, Entity target, double gap) {
  const Vec2 at = target.getPosition().value_or(Vec2{});
  ship.setPosition(at.x + gap, at.y);
}

/// The console item under `key` on the ship; null when there is none.
inline const ConsoleWidget* widget(Entity ship, std::string_view key) {
  const ConsoleWidgets* widgets = ship.get<ConsoleWidgets>();
  return widgets ? widgets->find(key) : nullptr;
}

/// Science scans the hulk fully, the hint comes, the fighter closes in and engineering presses the
/// transfer button: the crew stands on the Plunder.
inline void transferToPlunder(EscapeGame& game) {
  Escape& s = game.scenario();
  game.session.scan(s.playerFighter, s.junkRepulse);
  ASSERT_TRUE(game.session.runWhile([&] { return s.plot1 != &Escape::hugRepulse; }, 70));
  placeBeside(s.playerFighter, s.junkRepulse, 300);
  game.session.step();
  ASSERT_TRUE(game.session.pressButton(s.playerFighter, "repulseTransferButton"));
  ASSERT_TRUE(s.playerRepulse.isValid());
}


/// The ship's engines repaired up to their caps, then the helm docks at `station`.
inline bool dockAt(EscapeGame& game, Entity ship, Entity station) {
  for (const std::string_view system : {"impulse", "maneuver"}) {
    ship.setSystemHealth(system, ship.getSystemHealthMax(system));
  }
  return game.session.dockAt(ship, station);
}

}  // namespace tarnholm::escape_test
