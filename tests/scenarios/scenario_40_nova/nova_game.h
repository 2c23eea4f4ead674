#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "api/entity.h"
#include "game/game_session.h"
#include "libs/utils.h"
#include "scenarios/objects_of_kind.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm::testing_nova {

/// A started nova mission on a host of its own.
struct Game {
  explicit Game(std::uint64_t seed = 1, std::initializer_list<ScenarioSettings::value_type> settings = {})
      : session(std::make_unique<GameSession>(SessionOptions{.seed = seed})),
        mission(dynamic_cast<ZezezoviraRud*>(session->start(ZezezoviraRud::kModule, ScenarioSettings(settings)))) {}

  Host& host() const { return session->host(); }

  std::unique_ptr<GameSession> session;
  ZezezoviraRud* mission;
};

/// The point of an entity; the origin for one without a position.
inline Vec2 at(Entity e) { return e.getPosition().value_or(Vec2{}); }

}  // namespace tarnholm::testing_nova
