#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "cli/runner.h"
#include "game/game_session.h"
#include "host/components/all.h"
#include "host/host.h"
#include "libs/utils.h"

namespace tarnholm {

/// What the runner prints for the command line `args` ("list", "run" ...); a run that exits
/// otherwise than with 0 fails the test, with what the runner wrote to its error stream.
inline std::string runnerOutput(const std::vector<std::string_view>& args) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runCli(args, out, err), 0) << err.str();
  return out.str();
}

/// Starts `module` on the session; throws, with the log of the start, when it does not start.
inline Scenario& startOrThrow(GameSession& session, std::string_view module, const ScenarioSettings& settings = {},
                              const ScenarioRegistry& scenarios = builtinScenarios()) {
  if (Scenario* started = session.start(module, settings, scenarios)) return *started;
  std::string log;
  for (const std::string& line : session.log()) log += "\n  " + line;
  throw std::runtime_error(std::string(module) + " did not start; the log:" + log);
}

/// A started game of scenario class `S` on a session of its own, and what scenario tests do in it:
/// look at the world, talk to its ships and stations, read the logs. The session is public: the
/// crews and the GM act through it. A start that fails throws, so that the test stops at once and
/// shows the log of the start.
template <class S>
class ScenarioGame {
 public:
  /// Starts `S` from `scenarios`, which must register it under `S::kModule`.
  explicit ScenarioGame(const ScenarioSettings& settings, std::uint64_t seed = 1,
                        const ScenarioRegistry& scenarios = builtinScenarios())
      : session({.seed = seed}), scenario_(start(session, settings, scenarios)) {}
  /// The same with the settings written out: `{{"Enemies", "Hard"}}`.
  explicit ScenarioGame(std::initializer_list<ScenarioSettings::value_type> settings = {}, std::uint64_t seed = 1,
                        const ScenarioRegistry& scenarios = builtinScenarios())
      : ScenarioGame(ScenarioSettings(settings), seed, scenarios) {}
  ScenarioGame(const ScenarioGame&) = delete;
  ScenarioGame& operator=(const ScenarioGame&) = delete;

  S& scenario() const { return scenario_; }
  S* operator->() const { return &scenario_; }
  Host& host() { return session.host(); }

  // ---- the world -------------------------------------------------------------------------------
  /// The world objects of one kind ("Mine", "CpuShip" ...), in creation order.
  std::vector<Entity> all(std::string_view kind) {
    std::vector<Entity> found;
    for (const Entity& e : host().template getAllObjects<Entity>()) {
      if (isObjectType(e, kind)) found.push_back(e);
    }
    return found;
  }
  /// A new player ship of the template, as a crew takes it, moved to (x, y).
  Entity shipAt(std::string_view template_name, double x = 0, double y = 0) {
    const Entity ship = session.spawnPlayerShip(template_name);
    ship.setPosition(x, y);
    return ship;
  }
  /// A crew member takes each of the positions on the ship.
  void seat(Entity ship, std::initializer_list<std::string_view> positions) {
    for (const std::string_view position : positions) ASSERT_TRUE(host().players().seatCrew(ship, position));
  }
  /// The ship in player slot `slot`, -1 for the first; an empty handle when the slot is empty.
  Entity ship(int slot = -1) const { return scenario_.getPlayerShip(slot).value_or(Entity()); }
  /// The order a CPU ship follows; a ship without AI fails the test.
  static AiOrder orderOf(Entity ship) {
    const AiController* ai = ship.get<AiController>();
    EXPECT_NE(ai, nullptr) << ship.getCallSign() << " has no AI";
    return ai ? ai->orders : AiOrder{};
  }

  // ---- comms -----------------------------------------------------------------------------------
  /// The text of the ship's open comms page; the empty text without one.
  std::string page(Entity ship) const {
    const CommsPage* open = session.commsPage(ship);
    return open ? open->message : std::string();
  }
  /// Whether the ship's open comms page offers the reply.
  bool offers(Entity ship, std::string_view caption) const { return offers(session.replies(ship), caption); }
  /// Whether the list of replies or buttons holds the caption.
  static bool offers(const std::vector<std::string>& captions, std::string_view caption) {
    return std::ranges::find(captions, caption) != captions.end();
  }
  /// Relay hails `target`, then chooses the replies by caption in order and leaves the window
  /// open; the page shown last, the empty text when the target gave none. A reply that the page
  /// does not offer fails the test.
  std::string talk(Entity from, Entity target, std::initializer_list<std::string_view> replies = {}) {
    return session.hail(from, target) ? choosePage(from, replies) : std::string();
  }
  /// The same for the hail that waits on `from`: Relay answers it; the empty text when none waits.
  std::string answer(Entity from, std::initializer_list<std::string_view> replies = {}) {
    return session.answerHail(from) ? choosePage(from, replies) : std::string();
  }
  /// Chooses the replies on the open page in order; false at the first that it does not offer.
  bool choose(Entity ship, std::initializer_list<std::string_view> captions) {
    for (const std::string_view caption : captions) {
      if (!session.reply(ship, caption)) return false;
    }
    return true;
  }

  // ---- logs and messages -----------------------------------------------------------------------
  /// How many entries of the ship's log begin with `start`.
  static int logEntriesStartingWith(Entity ship, std::string_view start) {
    int count = 0;
    for (const std::string& text : GameSession::shipLog(ship)) count += text.starts_with(start) ? 1 : 0;
    return count;
  }
  /// How many entries of the ship's log are exactly `text`.
  static int logEntriesReading(Entity ship, std::string_view text) {
    int count = 0;
    for (const std::string& entry : GameSession::shipLog(ship)) count += entry == text ? 1 : 0;
    return count;
  }
  /// The last entry of the ship's log; the empty text for an empty log.
  static std::string lastLogEntry(Entity ship) {
    const std::vector<std::string> log = GameSession::shipLog(ship);
    return log.empty() ? std::string() : log.back();
  }
  /// The last message on the main screens; the empty text before the first.
  std::string lastMessage() const {
    const std::vector<std::string> messages = session.messages();
    return messages.empty() ? std::string() : messages.back();
  }
  /// The last GM message; the empty text before the first.
  std::string gmMessage() {
    const std::vector<std::string>& messages = host().gm().messages();
    return messages.empty() ? std::string() : messages.back();
  }

 private:
  std::string choosePage(Entity from, std::initializer_list<std::string_view> replies) {
    for (const std::string_view caption : replies) {
      EXPECT_TRUE(session.reply(from, caption))
          << "no reply \"" << caption << "\" on: " << page(from) << " " << testing::PrintToString(session.replies(from));
    }
    return page(from);
  }
  static S& start(GameSession& session, const ScenarioSettings& settings, const ScenarioRegistry& scenarios) {
    S* scenario = dynamic_cast<S*>(&startOrThrow(session, S::kModule, settings, scenarios));
    if (!scenario) throw std::logic_error(std::string(S::kModule) + " is registered with another class");
    return *scenario;
  }

 public:
  GameSession session;

 private:
  S& scenario_;
};

}  // namespace tarnholm
