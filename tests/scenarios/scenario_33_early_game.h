#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "core/th.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {

/// A game of the trainee exercise, started by each test with its own settings, and the crews'
/// ways through its dialogues.
class ExerciseGame : public testing::Test {
 protected:
  using Game = ScenarioGame<TraineeExercise>;

  void start(std::initializer_list<ScenarioSettings::value_type> settings = {}, std::uint64_t seed = 3) {
    game = std::make_unique<Game>(settings, seed);
  }
  /// Started, unpaused and placed: every trainee has its task set up.
  void startRunning(std::initializer_list<ScenarioSettings::value_type> settings = {}, std::uint64_t seed = 3) {
    start(settings, seed);
    game->session.step();
    game->session.step();
  }

  TraineeExercise& exercise() const { return game->scenario(); }
  Entity ship(int slot) const { return game->ship(slot); }
  static early::TraineeShip& fields(Entity ship) { return early::fieldsOf(ship); }
  static Entity home(Entity ship) { return fields(ship).home_station; }

  /// Relay answers the hail that waits on `from`, or else hails `target`, chooses the replies and
  /// leaves the window open; the page shown last.
  std::string talk(Entity from, Entity target, std::initializer_list<std::string_view> replies = {}) {
    return from.isCommsBeingHailed() ? game->answer(from, replies) : game->talk(from, target, replies);
  }
  /// The same, closing the window afterwards.
  std::string say(Entity from, Entity target, std::initializer_list<std::string_view> replies = {}) {
    const std::string shown = talk(from, target, replies);
    game->session.closeComms(from);
    return shown;
  }
  /// The crew asks for the protocol, sets it up and docks with the home station.
  void dockUnderProtocol(Entity p) {
    say(p, home(p), {"Check with docking port authority"});
    p.commandSetShieldFrequency(*fields(p).dock_shield_frequency);
    p.commandSetBeamFrequency(*fields(p).dock_beam_frequency);
    // Engineering takes the power out of the missile system.
    p.commandSetSystemPowerRequest(th::SYS_MISSILESYSTEM, 0);
    ASSERT_TRUE(game->session.runWhile([&] { return !p.getCanDock(); }, 10)) << "the protocol does not hold";
    ASSERT_TRUE(game->session.dockAt(p, home(p)));
  }

  std::unique_ptr<Game> game;
};

}  // namespace tarnholm
