#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "libs/utils.h"
#include "scenarios/scenario_00_basic/basic_battle.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_basic {

/// A started basic battle.
struct Game : ScenarioGame<BasicBattle> {
  using ScenarioGame::ScenarioGame;

  /// A player ship that a crew takes after the start.
  Entity spawnPlayerShip(std::string_view template_name = "Atlantis") { return session.spawnPlayerShip(template_name); }
  std::vector<std::string> gmCaptions() const { return session.gmButtons(); }
};

/// How far the angle from the centre to `e` lies from `angle`, in degrees from 0 to 180.
inline double angleOff(Entity e, double angle) {
  const double off = std::fmod(std::abs(angleRotation(0, 0, e.getPosition()->x, e.getPosition()->y) - angle), 360.0);
  return off > 180.0 ? 360.0 - off : off;
}

}  // namespace tarnholm::testing_basic
