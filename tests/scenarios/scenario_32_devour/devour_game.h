#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "api/entity.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_devour {

/// A started devourer mission.
struct Game : ScenarioGame<RizuriRorurido> {
  using ScenarioGame::ScenarioGame;

  /// A player ship a crew takes, moved to (x, y).
  Entity playerAt(std::string_view template_name, double x, double y) {
    const Entity ship = session.spawnPlayerShip(template_name);
    ship.setPosition(x, y);
    return ship;
  }

  /// The first station of the mission that `pick` accepts; an empty handle when none.
  template <class Pick>
  Entity stationWhere(Pick pick) const {
    for (const Entity& station : scenario().station_list) {
      if (station.isValid() && pick(station)) return station;
    }
    return {};
  }

  /// The ship is put next to the station and docked with it.
  void dockAt(Entity ship, Entity station) {
    const Vec2 at = station.getPosition().value_or(Vec2{});
    ship.setPosition(at.x + station.getSize() + 300, at.y);
    session.dock(ship, station);
    session.runWhile([&] { return !ship.isDocked(station); }, 30);
  }

  std::vector<std::string> captions(Entity ship) const { return session.replies(ship); }
};

/// A started mission with one Atlantis that a crew took.
class WithAShip : public testing::Test {
 protected:
  Game game;
  Entity ship = game.session.spawnPlayerShip("Atlantis");
};

}  // namespace tarnholm::testing_devour
