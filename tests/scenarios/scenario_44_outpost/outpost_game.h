#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_outpost {

/// A started outpost mission.
struct OutpostGame : ScenarioGame<OutpostDefence> {
  using ScenarioGame::ScenarioGame;

  /// The clock moved on by `seconds` without a tick.
  void passTime(double seconds) { host().game().advance(seconds); }
  /// The valid ring stations that are enemies of the ship.
  std::vector<Entity> hostileRing(Entity ship) {
    std::vector<Entity> found;
    for (const Entity station : scenario().circle_stations) {
      if (station.isValid() && station.isEnemy(ship)) found.push_back(station);
    }
    return found;
  }
};

}  // namespace tarnholm::testing_outpost
