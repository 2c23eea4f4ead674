#pragma once

#include <cstdint>
#include <initializer_list>

#include "api/entity.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_nova {

/// A started nova mission.
struct Game : ScenarioGame<ZezezoviraRud> {
  explicit Game(std::uint64_t seed = 1, std::initializer_list<ScenarioSettings::value_type> settings = {})
      : ScenarioGame(settings, seed) {}
};

/// The point of an entity; the origin for one without a position.
inline Vec2 at(Entity e) { return e.getPosition().value_or(Vec2{}); }

}  // namespace tarnholm::testing_nova
