#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "host/host.h"
#include "host/ship_log_book.h"
#include "libs/utils.h"
#include "scenarios/objects_of_kind.h"
#include "scenarios/scenario_00_basic/basic_battle.h"
#include "support/test_host.h"
#include "game/builtin_modules.h"
#include "game/game_session.h"

namespace tarnholm::testing_basic {

/// A started basic battle on a host of its own.
struct Game {
  explicit Game(std::initializer_list<ScenarioSettings::value_type> settings = {}, std::uint64_t seed = 1)
      : session(std::make_unique<GameSession>(SessionOptions{.seed = seed})),
        host(&session->host()),
        battle(dynamic_cast<BasicBattle*>(session->start(BasicBattle::kModule, ScenarioSettings(settings)))) {}

  /// A player ship that a crew takes after the start.
  Entity spawnPlayerShip(std::string_view template_name = "Atlantis") const {
    return session->spawnPlayerShip(template_name);
  }
  std::vector<std::string> gmCaptions() const { return session->gmButtons(); }
  std::vector<Entity> all(std::string_view kind) const { return objectsOfKind(*host, kind); }

  std::unique_ptr<GameSession> session;
  Host* host;
  BasicBattle* battle;
};

/// The texts of a ship's log, oldest first.
inline std::vector<std::string> logTexts(Entity ship) { return GameSession::shipLog(ship); }

/// How far the angle from the centre to `e` lies from `angle`, in degrees from 0 to 180.
inline double angleOff(Entity e, double angle) {
  const double off = std::fmod(std::abs(angleRotation(0, 0, e.getPosition()->x, e.getPosition()->y) - angle), 360.0);
  return off > 180.0 ? 360.0 - off : off;
}

}  // namespace tarnholm::testing_basic
