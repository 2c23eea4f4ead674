#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/builtin_modules.h"
#include "scenarios/scenario.h"

namespace tarnholm::soak {

/// The longest a tick or an action may take, in seconds of wall time.
constexpr double kSlowTick = 1.0;

/// Seconds of wall time since some fixed moment, from the steady clock.
double wallSeconds();

/// One soak game: a scenario, the seed of the game and of the soak's dice, and how long it plays.
struct SoakPlan {
  std::string scenario;
  std::uint64_t seed = 1;
  double game_seconds = 600.0;
  /// Stops once this many actions are taken and the ticks after the last one are played, however
  /// long that takes (`game_seconds` then counts for nothing): the replay of a fault reported at
  /// that action.
  std::optional<std::size_t> until_action;
  /// A tick, an action or the start that takes longer than this many seconds is a fault.
  double slow_tick = kSlowTick;
  /// The clock that times them; a test gives one of its own, which its scenario moves on.
  std::function<double()> clock = wallSeconds;
};

/// What broke, and where: replaying (scenario, seed) until `action` shows it again.
struct SoakFault {
  std::string scenario;
  std::uint64_t seed = 0;
  /// The actions taken when the fault showed, the last one included (0: before the first).
  std::size_t action = 0;
  std::string what;

  /// The command line that replays the game up to the fault.
  std::string replay() const;
  /// "soak: FAILED ..." with the fault and its replay.
  std::string report() const;
};

struct SoakResult {
  std::size_t actions = 0;
  double game_seconds = 0.0;
  std::optional<SoakFault> fault;
};

/// Plays the game of `plan`: random settings, then ticks at the session's step with a random crew
/// and GM acting between them, until the time is up or the first fault. Faults: an "ERROR" log
/// line, a non-finite position, velocity or hull after any tick or action, an exception out of a
/// tick or an action, a slow tick.
/// Throws ScenarioError for a module that `scenarios` does not hold.
SoakResult playSoakGame(const SoakPlan& plan, const ScenarioRegistry& scenarios = builtinScenarios());

}  // namespace tarnholm::soak
