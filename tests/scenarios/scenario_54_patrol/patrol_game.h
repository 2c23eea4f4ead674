#pragma once

#include <algorithm>

#include "host/console_widgets.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {

/// A patrol game with one player ship, "Atlantis" unless said otherwise, in slot 1.
struct PatrolGame : ScenarioGame<PatrolDuty> {
  explicit PatrolGame(std::initializer_list<ScenarioSettings::value_type> settings = {}, std::uint64_t seed = 1,
                      std::string_view ship_template = "Atlantis")
      : ScenarioGame<PatrolDuty>(settings, seed), player(session.spawnPlayerShip(ship_template)) {
    session.step();
  }
  /// Docks the ship at the station and lets the patrol count it.
  void dockAt(Entity ship, Entity station) {
    ASSERT_TRUE(session.dockAt(ship, station));
    session.step();
  }
  std::array<int, 3> legs(Entity ship) {
    const patrol::PatrolShipFields& f = scenario().fieldsOf(ship);
    return {f.patrolLegVelmora, f.patrolLegUtopiaPlanitia, f.patrolLegTesquith};
  }
  /// The text of the console item under `key` on the ship; the empty text without one.
  static std::string widget(Entity ship, std::string_view key) {
    const ConsoleWidgets* widgets = ship.get<ConsoleWidgets>();
    const ConsoleWidget* item = widgets ? widgets->find(key) : nullptr;
    return item ? item->caption : std::string();
  }
  bool played(std::string_view clip) {
    const std::vector<std::string>& sounds = host().game().soundsPlayed();
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
  }
  Entity player;
};

}  // namespace tarnholm
