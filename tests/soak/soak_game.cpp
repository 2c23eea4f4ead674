#include "soak/soak_game.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "game/game_session.h"
#include "soak/crash_note.h"
#include "soak/soak_crew.h"
#include "soak/soak_dice.h"

namespace tarnholm::soak {
namespace {

// Ticks between two actions, at most: a few tenths of a second of game time on average.
constexpr std::size_t kMaxTicksBetweenActions = 10;

ScenarioSettings randomSettings(const ScenarioInfo& info, SoakDice& dice) {
  ScenarioSettings chosen;
  for (const ScenarioSetting& setting : info.settings) {
    if (setting.values.empty()) continue;
    chosen[setting.key] = setting.values[dice.drawIndex(setting.values.size())].name;
  }
  return chosen;
}

/// Watches the game for the faults that leave it running.
class FaultWatch {
 public:
  explicit FaultWatch(GameSession& game) : game_(game) {}

  /// The first fault since the last look, or nothing.
  std::optional<std::string> look() {
    const std::vector<std::string>& log = game_.log();
    for (; log_seen_ < log.size(); ++log_seen_) {
      if (log[log_seen_].starts_with("ERROR")) return "log: " + log[log_seen_++];
    }
    for (const Entity object : game_.host().getAllObjects<Entity>()) {
      const Vec2 at = object.getPosition().value_or(Vec2{});
      if (!std::isfinite(at.x) || !std::isfinite(at.y)) return "non-finite position of " + describe(object);
      const Vec2 velocity = object.getVelocity().value_or(Vec2{});
      if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return "non-finite velocity of " + describe(object);
      if (!std::isfinite(object.getHull())) return "non-finite hull of " + describe(object);
    }
    return std::nullopt;
  }

 private:
  static std::string describe(Entity object) {
    return object.getTypeName().value_or("an object") + " \"" + object.getCallSign() + "\"";
  }

  GameSession& game_;
  std::size_t log_seen_ = 0;
};

/// Runs `f`, timed by the plan's clock; a fault when it throws or takes longer than the plan allows.
template <class F>
std::optional<std::string> timed(const SoakPlan& plan, std::string_view what, F&& f) {
  const double started = plan.clock();
  try {
    f();
  } catch (const std::exception& e) {
    return "an exception escaped " + std::string(what) + ": " + e.what();
  } catch (...) {
    return "an exception escaped " + std::string(what);
  }
  const double took = plan.clock() - started;
  if (took > plan.slow_tick) return std::string(what) + " took " + std::to_string(took) + " s";
  return std::nullopt;
}

}  // namespace

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string SoakFault::replay() const {
  return "tarnholm_soak --scenario " + scenario + " --seed " + std::to_string(seed) + " --until-action " +
         std::to_string(action);
}

std::string SoakFault::report() const {
  return "soak: FAILED " + scenario + " seed " + std::to_string(seed) + " at action " + std::to_string(action) +
         ": " + what + "\n  replay with: " + replay();
}

SoakResult playSoakGame(const SoakPlan& plan, const ScenarioRegistry& scenarios) {
  const ScenarioModule& module = scenarios.get(plan.scenario);
  SoakDice dice(plan.scenario, plan.seed);
  GameSession game({.seed = plan.seed});
  SoakCrew crew(game, dice);
  FaultWatch watch(game);
  SoakResult result;
  std::size_t ticks = 0;
  const auto fail = [&](std::string what) {
    result.game_seconds = static_cast<double>(ticks) * GameSession::kStep;
    result.fault = SoakFault{plan.scenario, plan.seed, result.actions, std::move(what)};
    return result;
  };
  const auto note = [&] { setCrashNote(SoakFault{plan.scenario, plan.seed, result.actions, {}}.replay()); };

  note();
  const ScenarioSettings settings = randomSettings(module.info, dice);
  const auto start = [&] { game.start(plan.scenario, settings, scenarios); };
  if (auto fault = timed(plan, "the start", start)) return fail(*fault);
  if (auto fault = watch.look()) return fail(*fault);

  // A replay plays to its action, however long that takes; a soak plays its time.
  const auto total_ticks = static_cast<std::size_t>(std::llround(plan.game_seconds / GameSession::kStep));
  const auto time_left = [&] { return plan.until_action || ticks < total_ticks; };
  while (time_left()) {
    const std::size_t between = 1 + dice.drawIndex(kMaxTicksBetweenActions);
    for (std::size_t i = 0; i < between && time_left(); ++i, ++ticks) {
      if (auto fault = timed(plan, "a tick", [&] { game.step(); })) return fail(*fault);
      if (auto fault = watch.look()) return fail(*fault);
    }
    result.game_seconds = static_cast<double>(ticks) * GameSession::kStep;
    if (!time_left() || (plan.until_action && result.actions >= *plan.until_action)) break;
    ++result.actions;
    note();
    const auto action = [&] { return " (action: " + std::string(crew.lastAction()) + ")"; };
    if (auto fault = timed(plan, "an action", [&] { crew.act(); })) return fail(*fault + action());
    if (auto fault = watch.look()) return fail(*fault + action());
  }
  setCrashNote({});
  return result;
}

}  // namespace tarnholm::soak
