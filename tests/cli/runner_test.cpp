#include "cli/runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "scenarios/test_scenario.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

using testing_scenarios::Broken;
using testing_scenarios::Countdown;

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

Outcome runTarnholm(std::vector<std::string_view> args) {
  static const ScenarioRegistry registry = testing_scenarios::testScenarios();
  std::ostringstream out;
  std::ostringstream err;
  const int code = runCli(args, out, err, registry);
  return {code, out.str(), err.str()};
}

// The init line the countdown logs under a seed: it holds a draw from the game's generator.
std::string initLine(std::uint64_t seed, const ScenarioSettings& chosen) {
  TestHost host({.seed = seed, .storage_path = ":memory:"});
  startScenario(host, testing_scenarios::testScenarios().get(Countdown::kModule), chosen);
  return host.log().lines().at(1);
}

TEST(Runner, ListsEveryScenarioWithItsSettings) {
  const Outcome listed = runTarnholm({"list"});
  EXPECT_EQ(listed.code, 0);
  EXPECT_EQ(listed.err, "");
  EXPECT_EQ(listed.out,
            "scenario_98_broken: Broken\n"
            "  Type: Development\n"
            "  Description:\n"
            "    Its top level raises an error.\n"
            "  Settings: none\n"
            "\n"
            "scenario_99_countdown: Countdown: a test\n"
            "  Type: Development\n"
            "  Description:\n"
            "    Counts down, then a faction wins.\n"
            "    The GM can end it at once.\n"
            "  Settings:\n"
            "    Length: Seconds until the end\n"
            "      Short (default): 1 second\n"
            "      Long: 3 seconds\n"
            "    Winner: Who wins\n"
            "      Diver Uvud (default): the crews\n"
            "      Radadir: the enemy\n");
}

TEST(Runner, TheLastSetOfAKeyWins) {
  const struct {
    std::string_view first;
    std::string_view last;
    std::string_view victory;
  } cases[] = {{"Length=Short", "Length=Long", "[   3.0] victory: Diver Uvud\n"},
               {"Length=Long", "Length=Short", "[   1.0] victory: Diver Uvud\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    const Outcome run = runTarnholm({"run", Countdown::kModule, "--set", c.first, "--set", c.last, "--storage", ":memory:"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(c.victory), std::string::npos) << run.out;
  }
}

TEST(Runner, RunPrintsWhatCrewsAndTheGmSeeUntilVictory) {
  const Outcome run = runTarnholm({"run", Countdown::kModule, "--set", "Length=Long", "--ship", "Atlantis", "--seed",
                                   "7", "--storage", ":memory:", "--call", "progress"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "[   0.0] log: top level; Radadir defined: yes\n"
                     "[   0.0] log: " + initLine(7, {{"Length", "Long"}}) + "\n"
                     "[   0.0] GM buttons: Win\n"
                     "[   0.0] new player ship: Hawk (Atlantis)\n"
                     "[   0.0] ship's log (Hawk): Welcome aboard\n"
                     "[   3.0] message: Game over\n"
                     "[   3.0] banner: The end\n"
                     "[   3.0] victory: Diver Uvud\n"
                     "[   3.0] call progress: {\"updates\":60}\n");
}

TEST(Runner, RunStopsAtTheTimeLimit) {
  const Outcome run = runTarnholm({"run", Countdown::kModule, "--time", "0.5", "--storage", ":memory:"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "[   0.0] log: top level; Radadir defined: yes\n"
                     "[   0.0] log: " + initLine(1, {}) + "\n"
                     "[   0.0] GM buttons: Win\n"
                     "[   0.5] time limit reached, no victory\n");
}

TEST(Runner, SameSeedSameTranscript) {
  const auto transcript = [](const char* seed) {
    return runTarnholm({"run", Countdown::kModule, "--seed", seed, "--storage", ":memory:"}).out;
  };
  EXPECT_EQ(transcript("42"), transcript("42"));
  EXPECT_NE(transcript("42"), transcript("43"));
}

TEST(Runner, BadInputExitsWithTheChoices) {
  const std::string m(Countdown::kModule);
  const struct {
    std::vector<std::string_view> args;
    std::string err;
  } cases[] = {
      {{"run", "scenario_00_basic"},
       "no scenario \"scenario_00_basic\"; the scenarios: \"scenario_98_broken\", \"scenario_99_countdown\""},
      {{"run", m, "--set", "Speed=Fast"},
       "scenario_99_countdown has no setting \"Speed\"; its settings: \"Length\", \"Winner\""},
      {{"run", m, "--set", "Length=Forever"}, "setting \"Length\" has no value \"Forever\"; its values: \"Short\", \"Long\""},
      {{"run", m, "--set", "Length"}, "--set takes KEY=VALUE, not \"Length\""},
      {{"run", m, "--set", "=Long"}, "--set takes KEY=VALUE, not \"=Long\""},
      {{"run", m, "--seed", "-1"}, "--seed takes a whole number from 0, not \"-1\""},
      {{"run", m, "--time", "soon"}, "--time takes seconds above 0, not \"soon\""},
      {{"run", m, "--time", "0"}, "--time takes seconds above 0"},
      {{"run", m, "--time"}, "--time needs a value; see 'tarnholm run --help'"},
      {{"run", m, "--speed", "2"}, "unknown option --speed; see 'tarnholm run --help'"},
      {{"run", m, "again"}, "unexpected argument \"again\"; see 'tarnholm run --help'"},
      {{"run"}, "run needs a scenario module; 'tarnholm list' shows them"},
      {{"list", "all"}, "list takes no arguments; see 'tarnholm list --help'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const Outcome run = runTarnholm(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarnholm: " + c.err + "\n");
  }
}

TEST(Runner, UnknownShipTemplateNamesThePlayerShips) {
  const Outcome run = runTarnholm({"run", Countdown::kModule, "--ship", "Nope", "--storage", ":memory:"});
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("tarnholm: no player ship template \"Nope\"; the player ship templates: \""))
      << run.err;
  EXPECT_NE(run.err.find("\"Atlantis\""), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("\"Adder MK5\""), std::string::npos) << run.err;
}

TEST(Runner, UnknownCommandShowsTheUsage) {
  const Outcome run = runTarnholm({"fly"});
  EXPECT_EQ(run.code, 2);
  EXPECT_TRUE(run.err.starts_with("tarnholm: unknown command \"fly\"\n\nusage: tarnholm COMMAND")) << run.err;
}

TEST(Runner, HelpForEachCommand) {
  const struct {
    std::vector<std::string_view> args;
    std::string first_line;
  } cases[] = {
      {{"--help"}, "usage: tarnholm COMMAND [OPTIONS]\n"},
      {{"list", "--help"}, "usage: tarnholm list\n"},
      {{"run", "--help"}, "usage: tarnholm run MODULE [--set KEY=VALUE]..."},
      {{"run", "scenario_00_basic", "-h"}, "usage: tarnholm run MODULE [--set KEY=VALUE]..."},
  };
  for (const auto& c : cases) {
    const Outcome help = runTarnholm(c.args);
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with(c.first_line)) << help.out;
  }
}

TEST(Runner, FailedLoadAndUnknownCallExitNonZero) {
  const Outcome broken = runTarnholm({"run", Broken::kModule, "--storage", ":memory:"});
  EXPECT_EQ(broken.code, 1);
  EXPECT_EQ(broken.out, "[   0.0] log: ERROR: top level: no such module: utils\n");
  EXPECT_EQ(broken.err, "tarnholm: scenario_98_broken failed to load; the log above says why\n");

  const Outcome call = runTarnholm({"run", Countdown::kModule, "--storage", ":memory:", "--call", "gatherStats"});
  EXPECT_EQ(call.code, 2);
  EXPECT_EQ(call.err, "tarnholm: nothing is published under \"gatherStats\"; published: progress\n");
}

}  // namespace
}  // namespace tarnholm
