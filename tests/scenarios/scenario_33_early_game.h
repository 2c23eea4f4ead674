#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "core/th.h"
#include "game/game_session.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

/// A game of the trainee exercise and the crews' ways through its dialogues.
class ExerciseGame : public testing::Test {
 protected:
  void start(const ScenarioSettings& settings = {}, std::uint64_t seed = 3) {
    game = std::make_unique<GameSession>(SessionOptions{.seed = seed});
    exercise = dynamic_cast<TraineeExercise*>(game->start(TraineeExercise::kModule, settings));
    ASSERT_NE(exercise, nullptr);
  }
  /// Started, unpaused and placed: every trainee has its task set up.
  void startRunning(const ScenarioSettings& settings = {}, std::uint64_t seed = 3) {
    start(settings, seed);
    if (HasFatalFailure()) return;
    game->step();
    game->step();
  }

  Entity ship(int slot) const { return exercise->getPlayerShip(slot).value_or(Entity()); }
  static early::TraineeShip& fields(Entity ship) { return early::fieldsOf(ship); }
  static Entity home(Entity ship) { return fields(ship).home_station; }

  /// Relay hails `target` (or answers its waiting hail), chooses the replies in order and leaves
  /// the window open; the page shown last.
  std::string talk(Entity from, Entity target, std::initializer_list<std::string_view> replies = {}) {
    const bool hailed = from.isCommsBeingHailed() ? game->answerHail(from) : game->hail(from, target);
    EXPECT_TRUE(hailed) << "no page from " << target.getCallSign();
    for (const std::string_view reply : replies) {
      EXPECT_TRUE(game->reply(from, reply)) << "no reply \"" << reply << "\" on: " << page(from) << " [" << testing::PrintToString(game->replies(from)) << "]";
    }
    return page(from);
  }
  /// The same, closing the window afterwards.
  std::string say(Entity from, Entity target, std::initializer_list<std::string_view> replies = {}) {
    const std::string shown = talk(from, target, replies);
    game->closeComms(from);
    return shown;
  }
  std::string page(Entity from) const {
    const CommsPage* open = game->commsPage(from);
    return open ? open->message : std::string();
  }
  /// The crew asks for the protocol, sets it up and docks with the home station.
  void dockUnderProtocol(Entity p) {
    say(p, home(p), {"Check with docking port authority"});
    p.commandSetShieldFrequency(*fields(p).dock_shield_frequency);
    p.commandSetBeamFrequency(*fields(p).dock_beam_frequency);
    // Engineering takes the power out of the missile system.
    p.commandSetSystemPowerRequest(th::SYS_MISSILESYSTEM, 0);
    ASSERT_TRUE(game->runWhile([&] { return !p.getCanDock(); }, 10)) << "the protocol does not hold";
    ASSERT_TRUE(game->dockAt(p, home(p)));
  }
  /// The last GM message.
  std::string gmMessage() const {
    const auto& messages = game->host().gm().messages();
    return messages.empty() ? std::string() : messages.back();
  }

  std::unique_ptr<GameSession> game;
  TraineeExercise* exercise = nullptr;
};

}  // namespace tarnholm
