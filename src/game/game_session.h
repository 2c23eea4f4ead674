#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "game/builtin_modules.h"
#include "game/transcript.h"
#include "host/comms.h"
#include "host/host.h"
#include "scenarios/scenario.h"

namespace tarnholm {

struct SessionOptions {
  std::uint64_t seed = 1;
  /// The script storage database; ":memory:" keeps nothing.
  std::string storage_path = ":memory:";
};

/// One game on a host of its own, played the way the runner plays it: a scenario module started
/// by name, the clock advanced at the runner's fixed step, and the crews and the GM acting through
/// the same calls as their consoles. The runner, the scenario tests and the benchmarks all drive
/// their games through it.
class GameSession {
 public:
  /// Game seconds per tick, the same for the runner and the tests: what counts ticks (a nova's
  /// growth, a countdown shown once a second) plays the same in both.
  static constexpr double kStep = 1.0 / 20.0;

  explicit GameSession(SessionOptions options = {});

  Host& host() { return *host_; }
  /// The scenario started, or null.
  Scenario* scenario() const { return scenario_; }
  template <class S>
  S* scenarioAs() const {
    return dynamic_cast<S*>(scenario_);
  }

  /// Starts the module with the chosen settings (defaults for the others). Throws ScenarioError,
  /// before anything runs, for a module, key or value that does not exist; null when the
  /// scenario's top level or `init` raised an error, which the log shows.
  Scenario* start(std::string_view module, const ScenarioSettings& settings = {},
                  const ScenarioRegistry& scenarios = builtinScenarios());

  // ---- time ------------------------------------------------------------------------------------
  /// Seconds of game time: the ticks run so far times `kStep`, each on the grid of the step.
  double time() const { return host_->game().time(); }
  /// One tick of `kStep`: the crews' standing orders are given first, and the transcript notes
  /// what the tick brought.
  void step();
  /// One tick while the game is paused: the clock stands and the scenario's update sees 0 seconds;
  /// the transcript notes what the tick brought.
  void stepPaused();
  /// Ticks through `seconds` more of game time, to the nearest tick.
  void run(double seconds);
  /// Ticks until a faction wins or `at_most` more seconds have passed; true when one won.
  bool runUntilVictory(double at_most);
  /// Ticks while `keep_going()` holds, at most `at_most` more seconds; true when it stopped holding.
  template <class F>
  bool runWhile(F&& keep_going, double at_most) {
    const double end = time() + at_most;
    while (keep_going()) {
      if (time() + kStep / 2 >= end) return false;
      step();
    }
    return true;
  }

  // ---- what crews and the GM see --------------------------------------------------------------
  const std::vector<std::string>& log() const { return host_->log().lines(); }
  /// Whether some log line contains `text`.
  bool logged(std::string_view text) const;
  /// The texts of the global messages, oldest first.
  std::vector<std::string> messages() const;
  const std::optional<std::string>& winner() const { return host_->game().winner(); }
  /// The texts of the ship's log, oldest first.
  static std::vector<std::string> shipLog(Entity ship);
  /// The events of the transcript not yet taken, handed over: the runner writes them.
  std::vector<TranscriptEvent> takeEvents();
  /// Adds an event of the caller's own (an input, the end of a run) after those reported so far.
  void note(TranscriptEvent::What what);
  /// Adds the fate of each player ship: the last events of a run.
  void noteFates();
  /// The events not yet taken as the runner prints them: the whole game for a caller that takes
  /// none.
  std::string transcript();

  // ---- the GM ----------------------------------------------------------------------------------
  bool pressGM(std::string_view caption) { return host_->pressGMFunction(caption); }
  /// Calls the map-click handler; false when none is set.
  bool clickMap(Vec2 at) { return host_->clickGMMap(at.x, at.y); }
  /// The GM selects what lies at `at`, as a click on the map does while no handler waits for one:
  /// the object nearest to it within `kPickRadius`, which is returned, or nothing.
  Entity selectAt(Vec2 at);
  static constexpr double kPickRadius = 1000.0;
  /// The object with a body nearest to `at` within `kPickRadius`, as a crew picks a target: a
  /// ship, station, pickup or asteroid, no nebula or zone; an empty handle when none lies there.
  Entity bodyNear(Vec2 at) { return nearest(at, true); }
  std::vector<std::string> gmButtons() const;
  /// The first object made with this call sign; an empty handle when none has it.
  Entity findByCallSign(std::string_view call_sign);

  // ---- the crews -------------------------------------------------------------------------------
  /// A crew takes a new ship of the template, as from the ship selection: the scenario's
  /// new-player-ship hook runs, and the transcript notes what it brought. An empty handle when the
  /// template is no player ship's or the
  /// scenario allows no new ships.
  Entity spawnPlayerShip(std::string_view template_name);
  /// The helm steers for the point at full impulse on every tick and stops within `kArrival` of it.
  void flyTo(Entity ship, Vec2 point);
  /// The helm steers for `target` at full impulse on every tick, and once within `kArrival` of the
  /// hull of a ship or station, or touching anything else (a pickup), stops and faces it, until
  /// the target is gone or the helm has other orders (a course, a dock).
  void flyTo(Entity ship, Entity target);
  static constexpr double kArrival = 500.0;
  /// Whether the ship still has a course to fly.
  bool flying(Entity ship) const;
  /// The helm flies the ship's courses at up to warp `level` (0 to `kMostWarp`), dropping out of
  /// warp in time to arrive; 0, as at the start, flies them on impulse alone.
  void cruiseAtWarp(Entity ship, int level);
  static constexpr int kMostWarp = 4;
  /// The helm gives up its course, flies to `target` as `flyTo` does and, once there, asks on
  /// every tick to dock with it until the docking begins.
  void dock(Entity ship, Entity target);
  /// The helm leaves the dock the ship is in, if any (one tick).
  void undock(Entity ship);
  /// Brings the ship alongside `station` (out of any dock it is in) and docks there; true once
  /// docked, within a minute of game time.
  bool dockAt(Entity ship, Entity station);
  /// Relay hails `target`; true when it answered with a page.
  bool hail(Entity ship, Entity target) { return host_->comms().hail(ship, target); }
  /// Relay answers the hail that waits on the ship; true when the hailer answered with a page.
  bool answerHail(Entity ship) { return host_->comms().accept(ship); }
  /// Relay rejects the hail that waits on the ship.
  void rejectHail(Entity ship) { host_->comms().reject(ship); }
  /// Relay closes the comms window.
  void closeComms(Entity ship) { host_->comms().close(ship); }
  /// A crew member presses the custom button under `key`; false when there is none.
  bool pressButton(Entity ship, std::string_view key) { return host_->pressCustomButton(ship, key); }
  /// A crew member dismisses the console message under `key`; false when there is none.
  bool dismissMessage(Entity ship, std::string_view key) { return host_->dismissCustomMessage(ship, key); }
  /// The most waypoints that relay can set on a ship.
  static constexpr int kMostWaypoints = 9;
  /// Relay chooses the reply with this caption on the open page; false when there is none.
  bool reply(Entity ship, std::string_view caption) { return host_->comms().choose(ship, caption); }
  /// The ship's open comms page, or null.
  const CommsPage* commsPage(Entity ship) const { return host_->comms().page(ship); }
  /// The captions of the open page's replies; empty without a page.
  std::vector<std::string> replies(Entity ship) const;
  /// Science scans `target`.
  void scan(Entity ship, Entity target) { ship.commandScan(target); }
  /// Weapons aim at `target` and fire every loaded tube at it; the beams fire on their own.
  void fire(Entity ship, Entity target);
  /// Weapons load `missile_type` into `tube` and the game runs until it is in; false when it is
  /// not loaded within a minute (no stock, a tube that does not take it, a damaged system).
  bool loadTube(Entity ship, int tube, std::string_view missile_type);
  void destroy(Entity target) { target.destroy(); }

 private:
  struct Course {
    Entity ship;
    Vec2 point;
    /// Followed while it exists, in place of `point`, when the course follows one.
    Entity target;
    bool follows = false;
    /// Ends in a dock with the target.
    bool docks = false;
  };
  struct CruiseWarp {
    Entity ship;
    int level = 0;
  };
  void steer();
  // The warp level that the helm asks for on a course with `remaining` to go, the bow `off`
  // degrees from the heading: no more than it can drop from in time to stop.
  int warpFor(Entity ship, double remaining, double off) const;
  // The world object nearest to `at` within `kPickRadius`, among those with a body if asked.
  Entity nearest(Vec2 at, bool with_body);

  std::string storage_path_;
  std::unique_ptr<Host> host_;
  Scenario* scenario_ = nullptr;
  Transcript transcript_;
  std::vector<TranscriptEvent> events_;  // not yet taken
  std::vector<Course> courses_;
  std::vector<CruiseWarp> cruise_warps_;
};

}  // namespace tarnholm
