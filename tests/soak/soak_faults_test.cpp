// The soak catches what breaks a game, and the replay it prints shows the same fault again, at the
// same action and not before it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "host/components/all.h"
#include "host/script_error.h"
#include "soak/crash_note.h"
#include "soak/soak_game.h"

namespace tarnholm::soak {
namespace {

/// A station and a player ship near it, for the broken scenarios below.
class SmallWorld : public Scenario {
 public:
  using Scenario::Scenario;
  void init() override {
    station = SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setPosition(0, 0);
    PlayerSpaceship().setTemplate("Atlantis").setFaction("Diver Uvud").setPosition(1500, 0);
  }
  Entity station;
};

/// A station reports on a freighter that the scenario destroys after a while; the reply reads
/// the freighter's hull without checking that it is still there.
class UncheckedReply : public SmallWorld {
 public:
  static constexpr std::string_view kModule = "scenario_97_unchecked_reply";
  static constexpr std::string_view kHeader = "-- Name: Unchecked reply\n-- Description: A broken reply.\n-- Type: Development\n";
  using SmallWorld::SmallWorld;
  void init() override {
    SmallWorld::init();
    freighter_ = CpuShip().setTemplate("Adder MK5").setFaction("Diver Uvud").setPosition(-3000, 0);
    station.setCommsFunction([this](Entity, Entity) {
      setCommsMessage("Station here.");
      addCommsReply("How is the freighter?", [this] {
        setCommsMessage("Its hull holds at " + std::to_string(freighter_.get<Hull>()->current));
      });
      addCommsReply("Goodbye", [this] { setCommsMessage("Safe travels."); });
    });
  }
  void update(double) override {
    if (getScenarioTime() > 20 && freighter_.isValid()) freighter_.destroy();
  }

 private:
  Entity freighter_;
};

class RaisingButton : public SmallWorld {
 public:
  static constexpr std::string_view kModule = "scenario_96_raising_button";
  static constexpr std::string_view kHeader = "-- Name: Raising button\n-- Description: A broken button.\n-- Type: Development\n";
  using SmallWorld::SmallWorld;
  void init() override {
    SmallWorld::init();
    addGMFunction("Break", [] { throw ScriptError("the button is broken"); });
  }
};

class LostStation : public SmallWorld {
 public:
  static constexpr std::string_view kModule = "scenario_95_lost_station";
  static constexpr std::string_view kHeader = "-- Name: Lost station\n-- Description: A broken button.\n-- Type: Development\n";
  using SmallWorld::SmallWorld;
  void init() override {
    SmallWorld::init();
    station.setCallSign("DS1");
    addGMFunction("Lose it", [this] { station.setPosition(std::numeric_limits<double>::quiet_NaN(), 0); });
  }
};

class RunawayStation : public SmallWorld {
 public:
  static constexpr std::string_view kModule = "scenario_93_runaway_station";
  static constexpr std::string_view kHeader = "-- Name: Runaway station\n-- Description: A broken button.\n-- Type: Development\n";
  using SmallWorld::SmallWorld;
  void init() override {
    SmallWorld::init();
    station.setCallSign("DS2");
    addGMFunction("Lose it", [this] {
      if (auto* physics = station.get<Physics>()) physics->velocity = {std::numeric_limits<double>::infinity(), 0};
    });
  }
};

// The soak's clock in these games, in seconds: it stands still unless a scenario moves it.
double test_clock = 0;
// The most a tick may take in these games, and how long the slow tick below takes.
constexpr double kTestSlowTick = 0.5;
double slow_tick_takes = 2 * kTestSlowTick;

class SlowUpdate : public SmallWorld {
 public:
  static constexpr std::string_view kModule = "scenario_94_slow_update";
  static constexpr std::string_view kHeader = "-- Name: Slow update\n-- Description: One slow tick.\n-- Type: Development\n";
  using SmallWorld::SmallWorld;
  void update(double) override {
    if (getScenarioTime() < 5 || slowed_) return;
    slowed_ = true;
    test_clock += slow_tick_takes;
  }

 private:
  bool slowed_ = false;
};

const ScenarioRegistry& brokenScenarios() {
  static const ScenarioRegistry registry = [] {
    ScenarioRegistry scenarios;
    scenarios.add<UncheckedReply>();
    scenarios.add<RaisingButton>();
    scenarios.add<LostStation>();
    scenarios.add<RunawayStation>();
    scenarios.add<SlowUpdate>();
    return scenarios;
  }();
  return registry;
}

constexpr std::uint64_t kSeed = 5;
constexpr double kSeconds = 600.0;

SoakResult play(std::string_view scenario, std::optional<std::size_t> until_action = std::nullopt) {
  test_clock = 0;
  const SoakPlan plan{std::string(scenario), kSeed, kSeconds, until_action, kTestSlowTick, [] { return test_clock; }};
  return playSoakGame(plan, brokenScenarios());
}

struct CaughtFault {
  std::string_view scenario;
  std::string_view what;
  friend void PrintTo(const CaughtFault& fault, std::ostream* out) { *out << fault.scenario; }
};

class SoakCatches : public testing::TestWithParam<CaughtFault> {};

TEST_P(SoakCatches, TheFaultAndReplaysItAtTheSameAction) {
  const CaughtFault& expected = GetParam();
  const SoakResult result = play(expected.scenario);
  ASSERT_TRUE(result.fault.has_value());
  const SoakFault& fault = *result.fault;
  EXPECT_EQ(fault.what, expected.what);
  EXPECT_EQ(fault.report(), "soak: FAILED " + std::string(expected.scenario) + " seed 5 at action " +
                                std::to_string(fault.action) + ": " + fault.what + "\n  replay with: " +
                                fault.replay());
  EXPECT_EQ(fault.replay(), "tarnholm_soak --scenario " + std::string(expected.scenario) + " --seed 5 --until-action " +
                                std::to_string(fault.action));
  ASSERT_GT(fault.action, 0U);

  const SoakResult replayed = play(expected.scenario, fault.action);
  ASSERT_TRUE(replayed.fault.has_value());
  EXPECT_EQ(replayed.fault->action, fault.action);
  EXPECT_EQ(replayed.fault->what, expected.what);
  const SoakResult before = play(expected.scenario, fault.action - 1);
  EXPECT_FALSE(before.fault.has_value()) << before.fault->report();
  EXPECT_EQ(before.actions, fault.action - 1);
}

INSTANTIATE_TEST_SUITE_P(
    BrokenScenarios, SoakCatches,
    testing::Values(
        CaughtFault{RaisingButton::kModule, "log: ERROR: GM button: the button is broken (action: press a GM button)"},
        CaughtFault{LostStation::kModule, "non-finite position of Small Station \"DS1\" (action: press a GM button)"},
        CaughtFault{RunawayStation::kModule,
                    "non-finite velocity of Small Station \"DS2\" (action: press a GM button)"},
        CaughtFault{SlowUpdate::kModule, "a tick took 1.000000 s"}),
    [](const testing::TestParamInfo<CaughtFault>& param) { return std::string(param.param.scenario); });

TEST(SoakSlowTick, ATickThatTakesJustTheLimitIsNoFault) {
  slow_tick_takes = kTestSlowTick;
  const SoakResult result = play(SlowUpdate::kModule);
  slow_tick_takes = 2 * kTestSlowTick;
  EXPECT_FALSE(result.fault.has_value()) << result.fault->report();
  EXPECT_EQ(test_clock, kTestSlowTick);  // the slow tick did run
}

struct ChildRun {
  bool survived = false;
  std::string err;
};

/// Runs `body` in a child process, which a crash ends instead of this one; its stderr is kept.
ChildRun inChild(const std::function<void()>& body) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return {};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_ends[0]);
    ::dup2(pipe_ends[1], STDERR_FILENO);
    installCrashNote();
    body();
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  ChildRun run;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) run.err.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.survived = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

/// Plays in a child; what the game ends with, when it does end, goes to the child's stderr.
ChildRun playInChild(std::optional<std::size_t> until_action = std::nullopt) {
  return inChild([until_action] {
    const SoakResult result = play(UncheckedReply::kModule, until_action);
    const std::string end = result.fault ? result.fault->report()
                                         : "no fault in " + std::to_string(result.actions) + " actions";
    std::fputs(end.c_str(), stderr);
  });
}

TEST(SoakCrash, AReplyThatReadsADestroyedEntityPrintsItsReplay) {
  const ChildRun crashed = playInChild();
  ASSERT_FALSE(crashed.survived) << crashed.err;
  std::smatch found;
  const std::regex note(
      "soak: crashed; replay with: tarnholm_soak --scenario scenario_97_unchecked_reply --seed 5 --until-action "
      "([0-9]+)\n");
  ASSERT_TRUE(std::regex_search(crashed.err, found, note)) << crashed.err;
  const std::size_t action = std::stoul(found[1]);
  ASSERT_GT(action, 0U);

  const ChildRun replayed = playInChild(action);
  EXPECT_FALSE(replayed.survived);
  EXPECT_NE(replayed.err.find(found[0].str()), std::string::npos) << replayed.err;
  const ChildRun before = playInChild(action - 1);
  EXPECT_TRUE(before.survived) << before.err;
}

}  // namespace
}  // namespace tarnholm::soak
