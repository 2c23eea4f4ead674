#include "cli/runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/transcript_event.h"
#include "cli/input_actions.h"
#include "host/host.h"
#include "scenarios/scenario.h"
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

TEST(Runner, ListsALineAScenario) {
  const Outcome listed = runTarnholm({"list"});
  EXPECT_EQ(listed.code, 0);
  EXPECT_EQ(listed.err, "");
  EXPECT_EQ(listed.out,
            "scenario_98_broken: Broken (Development)\n"
            "scenario_99_countdown: Countdown: a test (Development; no player ship of its own)\n");
}

/// A scenario that sets up a player ship of its own.
class Crewed : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_96_crewed";
  static constexpr std::string_view kHeader = "-- Name: Crewed\n-- Description: A ship.\n-- Type: Development\n";
  using Scenario::Scenario;
  void init() override { PlayerSpaceship().setTemplate("Atlantis").setCallSign("Hawk"); }
};

// The note goes only where the scenario set up no player ship.
TEST(Runner, ListsTheScenariosThatBringNoPlayerShip) {
  ScenarioRegistry registry;
  registry.add<Crewed>();
  registry.add<Countdown>();
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(runCli(std::vector<std::string_view>{"list"}, out, err, registry), 0) << err.str();
  EXPECT_EQ(out.str(),
            "scenario_96_crewed: Crewed (Development)\n"
            "scenario_99_countdown: Countdown: a test (Development; no player ship of its own)\n");
}

// A faction's victory is the crews' only in a game that had a player ship.
TEST(Runner, AVictoryInAGameWithoutAPlayerShipIsNoCrewsWin) {
  const struct {
    std::vector<std::string_view> ships;
    std::string_view victory;
    std::string_view json;
  } cases[] = {
      {{}, "[   1.0] victory: Diver Uvud (no player ship was in the game)\n",
       R"({"time":1,"event":"victory","faction":"Diver Uvud","crews_won":false,"no_player_ship":true})"},
      {{"--ship", "Atlantis"}, "[   1.0] victory: Diver Uvud (the crews won)\n",
       R"({"time":1,"event":"victory","faction":"Diver Uvud","crews_won":true})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.victory);
    std::vector<std::string_view> args{"run", Countdown::kModule, "--storage", ":memory:"};
    args.insert(args.end(), c.ships.begin(), c.ships.end());
    const std::string text = runTarnholm(args).out;
    EXPECT_NE(text.find(c.victory), std::string::npos) << text;
    args.insert(args.end(), {"--format", "jsonl"});
    const std::string json = runTarnholm(args).out;
    EXPECT_NE(json.find(std::string(c.json) + "\n"), std::string::npos) << json;
  }
}

// A file's line seed:N plays that seed, unless --seed names another.
TEST(Runner, AnInputsFileNamesItsSeedThatASeedOptionOverrides) {
  const std::string inputs = testing::TempDir() + "runner_seed_inputs.txt";
  std::ofstream(inputs) << "# a seed of its own\nseed:7\n0:pause\n";
  const struct {
    std::vector<std::string_view> seed;
    std::uint64_t played;
  } cases[] = {{{}, 7}, {{"--seed", "3"}, 3}, {{"--seed", "1"}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.played);
    std::vector<std::string_view> args{"run", Countdown::kModule, "--inputs", inputs, "--storage", ":memory:"};
    args.insert(args.end(), c.seed.begin(), c.seed.end());
    const Outcome run = runTarnholm(args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("[   0.0] start: Countdown: a test (scenario_99_countdown), seed " +
                                    std::to_string(c.played) + ", "))
        << run.out;
    EXPECT_NE(run.out.find("[   0.0] log: " + initLine(c.played, {}) + "\n"), std::string::npos) << run.out;
  }
}

TEST(Runner, ListsTheWholeHeaderOfAScenario) {
  const Outcome listed = runTarnholm({"list", "scenario_99_countdown"});
  EXPECT_EQ(listed.code, 0);
  EXPECT_EQ(listed.err, "");
  EXPECT_EQ(listed.out,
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
  EXPECT_EQ(runTarnholm({"list", "scenario_98_broken"}).out,
            "scenario_98_broken: Broken\n"
            "  Type: Development\n"
            "  Description:\n"
            "    Its top level raises an error.\n"
            "  Settings: none\n");
}

TEST(Runner, TheLastSetOfAKeyWins) {
  const struct {
    std::string_view first;
    std::string_view last;
    std::string_view victory;
  } cases[] = {{"Length=Short", "Length=Long", "[   3.0] victory: Diver Uvud (no player ship was in the game)\n"},
               {"Length=Long", "Length=Short", "[   1.0] victory: Diver Uvud (no player ship was in the game)\n"}};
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
  EXPECT_EQ(run.out, "[   0.0] start: Countdown: a test (scenario_99_countdown), seed 7, settings Length=Long, "
                     "Winner=Diver Uvud; player ships: none; 0 other ships, 0 stations\n"
                     "[   0.0] log: top level; Radadir defined: yes\n"
                     "[   0.0] log: " + initLine(7, {{"Length", "Long"}}) + "\n"
                     "[   0.0] GM buttons: Win\n"
                     "[   0.0] input: 0:spawn:Atlantis\n"
                     "[   0.0] ship's log (Hawk): Welcome aboard\n"
                     "[   0.0] new player ship: Hawk (Atlantis, Diver Uvud) in sector F5\n"
                     "[   3.0] message: Game over\n"
                     "[   3.0] banner: The end\n"
                     "[   3.0] victory: Diver Uvud (the crews won)\n"
                     "[   3.0] fate: Hawk (Atlantis, Diver Uvud) survives with hull 250 of 250 in sector F5\n"
                     "[   3.0] call progress: {\"updates\":60}\n");
}

TEST(Runner, RunStopsAtTheTimeLimit) {
  const Outcome run = runTarnholm({"run", Countdown::kModule, "--time", "0.5", "--storage", ":memory:"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "[   0.0] start: Countdown: a test (scenario_99_countdown), seed 1, settings Length=Short, "
                     "Winner=Diver Uvud; player ships: none; 0 other ships, 0 stations\n"
                     "[   0.0] log: top level; Radadir defined: yes\n"
                     "[   0.0] log: " + initLine(1, {}) + "\n"
                     "[   0.0] GM buttons: Win\n"
                     "[   0.5] time limit reached: no victory\n");
}

TEST(Runner, SameSeedAndInputsSameTranscript) {
  const auto transcript = [](const char* seed) {
    return runTarnholm({"run", Countdown::kModule, "--seed", seed, "--storage", ":memory:", "--set", "Length=Long",
                        "--input", "1.5:spawn:Atlantis", "--input", "2:gm-button:Win"})
        .out;
  };
  const std::string first = transcript("42");
  EXPECT_NE(first.find("[   2.0] victory: Diver Uvud (the crews won)\n"), std::string::npos) << first;
  EXPECT_EQ(transcript("42"), first);
  EXPECT_NE(transcript("43"), first);
}

TEST(Runner, InputsActAtTheirTimeAndWhatFindsNothingIsNoted) {
  const Outcome run = runTarnholm({"run", Countdown::kModule, "--set", "Length=Long", "--set", "Winner=Radadir",
                                   "--storage", ":memory:", "--input", "0.5:gm-button:Lose", "--input",
                                   "1:reply:Hawk:Yes", "--input", "2.5:gm-button:Win", "--input", "2.5:gm-button:Win",
                                   "--input", "9:gm-click:0,0"});
  EXPECT_EQ(run.code, 0) << run.err;
  const std::string out = run.out.substr(run.out.find("[   0.0] GM buttons: Win\n"));
  EXPECT_EQ(out, "[   0.0] GM buttons: Win\n"
                 "[   0.5] input: 0.5:gm-button:Lose (not applied: no GM button \"Lose\"; the GM buttons: \"Win\")\n"
                 "[   1.0] input: 1:reply:Hawk:Yes (not applied: no player ship \"Hawk\"; there are no player ships)\n"
                 "[   2.5] input: 2.5:gm-button:Win\n"
                 "[   2.5] GM message: The GM ended the game.\n"
                 "         Well played.\n"
                 "[   2.5] GM buttons: (none)\n"
                 "[   2.5] victory: Radadir (no player ship was in the game)\n"
                 "[   2.5] input: 2.5:gm-button:Win (not applied: the run ended first)\n"
                 "[   2.5] input: 9:gm-click:0,0 (not applied: the run ended first)\n");
}

TEST(Runner, JsonLinesHoldTheEventsOfTheText) {
  const auto run = [](std::string_view format) {
    return runTarnholm({"run", Countdown::kModule, "--format", format, "--set", "Length=Long", "--ship", "Atlantis",
                        "--input", "1:gm-button:Nope", "--storage", ":memory:", "--call", "progress"});
  };
  const Outcome text = run("text");
  const Outcome jsonl = run("jsonl");
  ASSERT_EQ(jsonl.code, 0) << jsonl.err;
  std::vector<std::string> text_events;  // an event's lines after its first start with blanks
  std::istringstream text_lines(text.out);
  for (std::string line; std::getline(text_lines, line);) {
    if (line.starts_with('[')) {
      text_events.push_back(line);
    } else {
      text_events.back() += "\n" + line;
    }
  }
  std::vector<nlohmann::json> events;
  std::istringstream json_lines(jsonl.out);
  for (std::string line; std::getline(json_lines, line);) {
    SCOPED_TRACE(line);
    ASSERT_NO_THROW(events.push_back(nlohmann::json::parse(line)));
  }
  ASSERT_EQ(events.size(), text_events.size()) << jsonl.out << text.out;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const nlohmann::json& event = events[i];
    const std::string& line = text_events[i];
    SCOPED_TRACE(line);
    EXPECT_TRUE(line.starts_with(timeStamp(event.at("time").get<double>()))) << event;
    // Every text field of the event shows in its line (the text's continuation lines indented).
    for (const auto& [key, value] : event.items()) {
      if (!value.is_string() || key == "event") continue;
      std::string shown = value.get<std::string>();
      for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 1)) {
        shown.insert(at + 1, 9, ' ');
      }
      EXPECT_NE(line.find(shown), std::string::npos) << key;
    }
  }
  EXPECT_EQ(events.front().at("event"), "start");
  EXPECT_EQ(events.front().at("settings"), nlohmann::json::parse(R"({"Length":"Long","Winner":"Diver Uvud"})"));
  EXPECT_EQ(events.back(),
            nlohmann::json::parse(R"({"time":3,"event":"call","name":"progress","result":{"updates":60}})"));
  const auto fate = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.at("event") == "fate"; });
  ASSERT_NE(fate, events.end());
  EXPECT_EQ(*fate, nlohmann::json::parse(R"({"time":3,"event":"fate","call_sign":"Hawk",
    "type":"Atlantis","faction":"Diver Uvud","sector":"F5","destroyed_at":null,"hull":250,"hull_max":250})"));
}

TEST(Runner, ProgressStaysOutOfTheTranscript) {
  static const ScenarioRegistry registry = testing_scenarios::testScenarios();
  const std::vector<std::string_view> args{"run", Countdown::kModule, "--storage", ":memory:"};
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(runCli(args, out, err, registry, true), 0);
  EXPECT_EQ(out.str(), runTarnholm(args).out);
}

TEST(Runner, OptionsTakeTheirValueAfterAnEqualsSign) {
  const Outcome spaced = runTarnholm({"run", Countdown::kModule, "--seed", "3", "--set", "Length=Long", "--time", "2",
                                      "--storage", ":memory:"});
  const Outcome joined = runTarnholm({"run", Countdown::kModule, "--seed=3", "--set=Length=Long", "--time=2",
                                      "--storage=:memory:"});
  EXPECT_EQ(joined.code, 0) << joined.err;
  EXPECT_NE(joined.out.find("seed 3, settings Length=Long"), std::string::npos) << joined.out;
  EXPECT_EQ(joined.out, spaced.out);
}

// An inputs file may choose settings too: a line set:KEY=VALUE stands for --set KEY=VALUE, and a
// --set of the same key on the command line wins over it.
TEST(Runner, AnInputsFileChoosesSettingsThatASetOverrides) {
  const std::string inputs = testing::TempDir() + "runner_set_inputs.txt";
  std::ofstream(inputs) << "# the short game\nset:Length=Short\n0:pause\n";
  const struct {
    std::vector<std::string_view> sets;
    std::string_view victory;
  } cases[] = {{{}, "[   1.0] victory: Diver Uvud (no player ship was in the game)\n"},
               {{"--set", "Length=Long"}, "[   3.0] victory: Diver Uvud (no player ship was in the game)\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.victory);
    std::vector<std::string_view> args{"run", Countdown::kModule, "--inputs", inputs, "--storage", ":memory:"};
    args.insert(args.end(), c.sets.begin(), c.sets.end());
    const Outcome run = runTarnholm(args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(c.victory), std::string::npos) << run.out;
  }
}

TEST(Runner, BadUsageExitsWithTheValueAndTheChoices) {
  const std::string m(Countdown::kModule);
  const std::string kActions(testing_inputs::kActions);
  const std::string kTimeTakes = "--time takes seconds of game time from one step (0.05) to a week (604800), not ";
  const std::string inputs = testing::TempDir() + "runner_bad_inputs.txt";
  std::ofstream(inputs) << "# the GM\n0.5:gm-button:Win\n\n2:gm-press:Win\n";
  const std::string keyless = testing::TempDir() + "runner_keyless_set.txt";
  std::ofstream(keyless) << "set:=Long\n";
  const std::string unknown = testing::TempDir() + "runner_unknown_set.txt";
  std::ofstream(unknown) << "set:Speed=Fast\n";
  const std::string bad_seed = testing::TempDir() + "runner_bad_seed.txt";
  std::ofstream(bad_seed) << "seed:first\n";
  const std::string two_seeds = testing::TempDir() + "runner_two_seeds.txt";
  std::ofstream(two_seeds) << "seed:1\n0:pause\nseed:2\n";
  const struct {
    std::vector<std::string_view> args;
    std::string err;
  } cases[] = {
      {{"run", "scenario_00_basic"},
       "no scenario \"scenario_00_basic\"; the scenarios: \"scenario_98_broken\", \"scenario_99_countdown\""},
      {{"run", m, "--set", "Speed=Fast", "--storage", ":memory:"},
       "scenario_99_countdown has no setting \"Speed\"; its settings: \"Length\", \"Winner\""},
      {{"run", m, "--set", "Length=Forever", "--storage", ":memory:"},
       "setting \"Length\" has no value \"Forever\"; its values: \"Short\", \"Long\""},
      {{"run", m, "--set", "Length"}, "--set takes KEY=VALUE, not \"Length\""},
      {{"run", m, "--set", "=Long"}, "--set takes KEY=VALUE, not \"=Long\""},
      {{"run", m, "--seed", "-1"}, "--seed takes a whole number from 0, not \"-1\""},
      {{"run", m, "--seed", "2.5"}, "--seed takes a whole number from 0, not \"2.5\""},
      {{"run", m, "--time", "soon"}, kTimeTakes + "\"soon\""},
      {{"run", m, "--time", "0"}, kTimeTakes + "\"0\""},
      {{"run", m, "--time", "0.01"}, kTimeTakes + "\"0.01\""},
      {{"run", m, "--time", "inf"}, kTimeTakes + "\"inf\""},
      {{"run", m, "--time", "604800.01"}, kTimeTakes + "\"604800.01\""},
      {{"run", m, "--time", "1e308"}, kTimeTakes + "\"1e308\""},
      {{"run", m, "--time"}, "--time: 1 required SECONDS missing; see 'tarnholm run --help'"},
      {{"run", m, "--format", "xml"}, "--format: xml not in {text,jsonl}; see 'tarnholm run --help'"},
      {{"run", m, "--input", "5:gm-buton:Win"},
       "input \"5:gm-buton:Win\": no action \"gm-buton\"; the actions: " + kActions},
      {{"run", m, "--input", std::string_view("5:gm-buton:\0Win", 15)},
       "input \"5:gm-buton:\\x00Win\": no action \"gm-buton\"; the actions: " + kActions},
      {{"run", m, "--inputs", inputs},
       inputs + ":4: input \"2:gm-press:Win\": no action \"gm-press\"; the actions: " + kActions},
      {{"run", m, "--inputs", keyless}, keyless + ":1: setting \"set:=Long\": takes set:KEY=VALUE"},
      {{"run", m, "--inputs", bad_seed}, bad_seed + ":1: seed \"seed:first\": takes seed:N, N a whole number from 0"},
      {{"run", m, "--inputs", two_seeds}, two_seeds + ":3: seed \"seed:2\": the file names its seed once"},
      {{"run", m, "--input", "1:crew:Hawk"}, "input \"1:crew:Hawk\": crew takes SHIP:POSITION, not \"Hawk\""},
      {{"run", m, "--input", "1:crew:Hawk:Captain"},
       "input \"1:crew:Hawk:Captain\": crew takes SHIP:POSITION, not \"Hawk:Captain\": no position \"Captain\"; the "
       "positions: Helms, Weapons, Engineering, Science, Relay, Tactical, Engineering+, Operations, Single, "
       "SinglePilot, DamageControl, AltRelay, CommsOnly, ShipLog"},
      {{"run", m, "--input", "1:leave::Science"},
       "input \"1:leave::Science\": leave takes SHIP:POSITION, not \":Science\""},
      {{"run", m, "--input", "1:radar:"}, "input \"1:radar:\": radar takes SHIP, not \"\""},
      {{"run", m, "--input", "1:radar:#40"},
       "input \"1:radar:#40\": radar takes SHIP, not \"#40\": #N names the player ship of slot N, from 1 to 32"},
      {{"run", m, "--inputs", unknown, "--storage", ":memory:"},
       "scenario_99_countdown has no setting \"Speed\"; its settings: \"Length\", \"Winner\""},
      {{"run", m, "--inputs", ""}, "--inputs takes a FILE, not the empty text"},
      {{"run", m, "--inputs="}, "--inputs: 1 required FILE missing; see 'tarnholm run --help'"},
      {{"run", m, "--storage", ""}, "--storage takes a PATH or :memory:, not the empty text"},
      {{"run", m, "--", "--version"}, "unexpected argument \"--version\"; see 'tarnholm run --help'"},
      {{"run", m, "--storage", ":memory:", "--call", "gatherStats"},
       "nothing is published under \"gatherStats\"; published: progress"},
      {{"run", m, "--inputs", "/no/such/inputs.txt"}, "--inputs /no/such/inputs.txt: No such file or directory"},
      {{"run", m, "--speed", "2"}, "unknown option --speed; see 'tarnholm run --help'"},
      {{"run", m, "again"}, "unexpected argument \"again\"; see 'tarnholm run --help'"},
      {{"run"}, "MODULE is required; see 'tarnholm run --help'"},
      {{"list", "all"}, "no scenario \"all\"; the scenarios: \"scenario_98_broken\", \"scenario_99_countdown\""},
      {{"list", m, "again"}, "unexpected argument \"again\"; see 'tarnholm list --help'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const Outcome run = runTarnholm(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarnholm: " + c.err + "\n");
  }
}

TEST(Runner, TheTimeLimitMayBeAWeek) {
  const Outcome run = runTarnholm({"run", Countdown::kModule, "--time", "604800", "--storage", ":memory:"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("[   1.0] victory: Diver Uvud (no player ship was in the game)\n"), std::string::npos)
      << run.out;
}

TEST(Runner, AStorageFileThatCannotBeUsedIsLeftAsItWas) {
  const std::string notes = testing::TempDir() + "runner_notes.txt";
  std::ofstream(notes) << "my notes\n";
  const std::string too_long = testing::TempDir() + std::string(300, 'x');
  const struct {
    std::string path;
    std::string err;
  } cases[] = {
      {"/nonexistent/dir/s.db",
       "script storage: /nonexistent/dir/s.db: cannot open: there is no folder /nonexistent/dir"},
      {notes, "script storage: " + notes + ": cannot open: file is not a database"},
      {testing::TempDir(), "script storage: " + testing::TempDir() + ": cannot open: unable to open database file"},
      {too_long + "/s.db", "script storage: " + too_long + "/s.db: cannot open: File name too long"},
      {notes + "/s.db", "script storage: " + notes + "/s.db: cannot open: there is no folder " + notes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Outcome run = runTarnholm({"run", Countdown::kModule, "--storage", c.path});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarnholm: " + c.err + "\n");
  }
  std::ifstream kept(notes);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "my notes\n");
  EXPECT_FALSE(std::filesystem::exists("/nonexistent"));
}

// A folder that cannot be searched hides whether the folder below it exists; root searches any.
TEST(Runner, AStorageFolderThatCannotBeSearched) {
  if (geteuid() == 0) GTEST_SKIP() << "root searches every folder";
  const std::filesystem::path locked = testing::TempDir() + "runner_locked";
  std::filesystem::create_directories(locked / "inner");
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::string path = (locked / "inner" / "s.db").string();
  const Outcome run = runTarnholm({"run", Countdown::kModule, "--storage", path});
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tarnholm: script storage: " + path + ": cannot open: Permission denied\n");
}

TEST(Runner, UnknownShipTemplateNamesThePlayerShips) {
  for (const std::string_view how : {"--ship", "--input"}) {
    SCOPED_TRACE(how);
    const Outcome run = runTarnholm(
        {"run", Countdown::kModule, how, how == "--ship" ? "Nope" : "4:spawn:Nope", "--storage", ":memory:"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("tarnholm: no player ship template \"Nope\"; the player ship templates: \""))
        << run.err;
    EXPECT_NE(run.err.find("\"Atlantis\""), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("\"Adder MK5\""), std::string::npos) << run.err;
  }
}

TEST(Runner, UnknownCommandShowsTheUsage) {
  const struct {
    std::string_view arg;
    std::string err;
  } cases[] = {{"fly", "tarnholm: unknown command \"fly\"\n\nPlays"},
               {"--fly", "tarnholm: unknown option --fly\n\nPlays"},
               {"", "tarnholm: a command is needed\n\nPlays"}};
  for (const auto& c : cases) {
    const Outcome run = runTarnholm(c.arg.empty() ? std::vector<std::string_view>{} : std::vector{c.arg});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
  }
}

TEST(Runner, HelpAndVersion) {
  const struct {
    std::vector<std::string_view> args;
    std::vector<std::string> shows;
  } cases[] = {
      {{"--help"},
       {"Usage: tarnholm [OPTIONS] SUBCOMMAND", "Exit codes:\n  0  the run ended",
        "\n  list                    print a line for each scenario, or with MODULE the header and settings of one\n"}},
      {{"list", "--help"},
       {"Usage: tarnholm list [OPTIONS] [MODULE]\n", "\"(default)\" marks", "\"no player ship of its own\""}},
      {{"run", "--help"},
       {"Usage: tarnholm run [OPTIONS] MODULE\n", "--inputs FILE", "TIME:crew:SHIP:POSITION", "TIME:radar:SHIP",
        "line seed:N names the seed", "TIME:gm-click:X,Y", "Exit codes:\n  0  the run ended",
        "  1  the scenario failed to load", "  2  bad usage"}},
      {{"run", "scenario_00_basic", "-h"}, {"Usage: tarnholm run [OPTIONS] MODULE"}},
      {{"--version"}, {"tarnholm ", " (host " + std::string(Host::kVersion) + ")\n"}},
  };
  for (const auto& c : cases) {
    const Outcome help = runTarnholm(c.args);
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    for (const std::string& shown : c.shows) EXPECT_NE(help.out.find(shown), std::string::npos) << help.out;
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
