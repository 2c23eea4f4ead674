// The runner as a user meets it, on the scenarios of the product.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "api/object_kinds.h"
#include "cli/runner.h"
#include "game/game_session.h"

namespace tarnholm {
namespace {

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

Outcome runTarnholm(std::vector<std::string_view> args) {
  args.insert(args.end(), {"--storage", ":memory:"});
  std::ostringstream out;
  std::ostringstream err;
  const int code = runCli(args, out, err);
  return {code, out.str(), err.str()};
}

std::vector<std::string> linesWith(const std::string& transcript, std::string_view text) {
  std::vector<std::string> found;
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

std::string writeInputs(const std::string& name, const std::string& lines) {
  const std::string path = testing::TempDir() + name;
  std::ofstream(path) << lines;
  return path;
}

TEST(RunnerScenarios, ThePlayerShipsFallAndFateAreTold) {
  const Outcome run = runTarnholm({"run", "scenario_00_basic", "--seed", "2"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::regex start(R"(^\[   0\.0\] start: Basic Battle \(scenario_00_basic\), seed 2, settings Enemies=Normal, )"
                         R"(Time=Unlimited, PlayerShip=Atlantis; player ships: (.+) \(Atlantis, Diver Uvud\); )");
  std::smatch ship;
  ASSERT_TRUE(std::regex_search(run.out, ship, start)) << run.out;
  const std::vector<std::string> fallen = linesWith(run.out, "] destroyed: player ship " + ship[1].str() + " ");
  ASSERT_EQ(fallen.size(), 1u) << run.out;
  const std::string when = fallen.front().substr(1, 6);
  EXPECT_NE(run.out.find("[" + when + "] victory: Radadir (the crews lost)\n"), std::string::npos) << run.out;
  EXPECT_EQ(linesWith(run.out, "] fate: " + ship[1].str() + " (Atlantis, Diver Uvud) destroyed at ").size(), 1u)
      << run.out;
}

// Capture the flag signs crews up only while paused: two ships given at the start join on a paused
// first tick that the runner adds, one for each team, and both hide their flags.
TEST(RunnerScenarios, ShipsGivenToAPausedSignUpMakeTwoTeams) {
  const Outcome run = runTarnholm(
      {"run", "scenario_60_captureFlag", "--ship", "Atlantis", "--ship", "Atlantis", "--time", "10"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(linesWith(run.out, "] input: 0:pause (added by the runner: the scenario signs crews up only while "
                               "paused)")
                .size(),
            1u)
      << run.out;
  const std::regex fate(R"(\] fate: (.+) \(Atlantis, (Diver Uvud|Radadir)\))");
  std::vector<std::string> ships, teams;
  for (const std::string& line : linesWith(run.out, "] fate: ")) {
    std::smatch found;
    ASSERT_TRUE(std::regex_search(line, found, fate)) << line;
    ships.push_back(found[1]);
    teams.push_back(found[2]);
  }
  EXPECT_EQ(teams, (std::vector<std::string>{"Diver Uvud", "Radadir"})) << run.out;
  for (const std::string& ship : ships) {
    EXPECT_EQ(linesWith(run.out, "] console (" + ship + "): button appears on Weapons: Drop flag").size(), 1u)
        << run.out;
  }
}

// A pause among the inputs after the last ship given is the sign-up's: the runner adds none.
TEST(RunnerScenarios, APauseGivenAfterTheShipsIsTheOnlyOne) {
  const Outcome run = runTarnholm({"run", "scenario_60_captureFlag", "--ship", "Atlantis", "--ship", "Atlantis",
                                   "--input", "0:pause", "--time", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(linesWith(run.out, "] input: 0:pause").size(), 1u) << run.out;
  EXPECT_EQ(linesWith(run.out, "] input: 0:pause (added by").size(), 0u) << run.out;
  EXPECT_EQ(linesWith(run.out, ", Radadir) survives").size(), 1u) << run.out;
}

// A scenario that takes new ships on any tick gets no pause.
TEST(RunnerScenarios, ShipsGivenToAnyOtherScenarioGetNoPause) {
  const Outcome run = runTarnholm({"run", "scenario_00_basic", "--ship", "Atlantis", "--time", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(linesWith(run.out, "] input: 0:pause").size(), 0u) << run.out;
}

TEST(RunnerScenarios, AScenarioWithoutPlayerShipsSaysSo) {
  const Outcome run = runTarnholm({"run", "scenario_02_surrounded", "--time", "60"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("[   0.0] start: Surrounded (scenario_02_surrounded), seed 1, no settings; "
                                  "player ships: none; 11 other ships, 1 station\n"))
      << run.out;
  EXPECT_TRUE(run.out.ends_with("[  60.0] time limit reached: no victory\n")) << run.out;
}

TEST(RunnerScenarios, TheEnemysVictoryIsTheCrewsDefeat) {
  const Outcome run = runTarnholm({"run", "scenario_03_waves"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(linesWith(run.out, "] victory: Ghosts (the crews lost)").size(), 1u) << run.out;
  EXPECT_EQ(linesWith(run.out, "] destroyed: station ").size(), 2u) << run.out;
}

TEST(RunnerScenarios, ACountdownBannerShowsOnceAMinute) {
  const Outcome run = runTarnholm({"run", "scenario_00_basic", "--set", "Time=20min", "--set", "Enemies=Empty",
                                   "--time", "300"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> banners = linesWith(run.out, "] banner: ");
  ASSERT_EQ(banners.size(), 5u) << run.out;
  EXPECT_NE(banners.front().find("banner: Mission in progress - Time left: 19:59 - Enemies: 0"), std::string::npos);
  EXPECT_NE(banners.back().find("banner: Mission in progress - Time left: 15:59 - Enemies: 0"), std::string::npos);
}

TEST(RunnerScenarios, TheGmWinsBasicBattleFromAnInputsFile) {
  const std::string inputs = writeInputs("basic_battle_gm.txt",
                                         "# A wave placed by a click, then the GM declares the crews' victory.\n"
                                         "10:gm-button:Position: Random\n"
                                         "10:gm-button:Random wave\n"
                                         "12:gm-click:20000,-5000\n"
                                         "\n"
                                         "60:gm-button:Win\n"
                                         "60.5:gm-button:Yes\n");
  const Outcome run = runTarnholm({"run", "scenario_00_basic", "--set", "Enemies=Empty", "--inputs", inputs});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("[  10.0] input: 10:gm-button:Position: Random\n"
                         "[  10.0] GM buttons: +Named Verav | Random wave | Random friendly | Position: GM | Win\n"
                         "[  10.0] input: 10:gm-button:Random wave\n"
                         "[  12.0] input: 12:gm-click:20000,-5000 (the placement that waits for a click takes it)\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("[  60.0] input: 60:gm-button:Win\n"
                         "[  60.0] GM buttons: Victory? | Yes | No\n"
                         "[  60.5] input: 60.5:gm-button:Yes\n"
                         "[  60.5] GM message: Players have won.\n"
                         "         Scenario ended.\n"
                         "[  60.5] GM buttons: (none)\n"
                         "[  60.5] victory: Diver Uvud (the crews won)\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(linesWith(run.out, "not applied").size(), 0u) << run.out;
}

TEST(RunnerScenarios, EmptySpaceDrivenByMapClicks) {
  const Outcome run = runTarnholm({"run", "scenario_10_empty", "--ship", "Atlantis", "--ship", "Phobos M3P", "--input",
                                   "1:gm-button:Reset to asteroids", "--input", "2:gm-click:0,0", "--input",
                                   "3:gm-button:Delete unselected", "--input", "4:gm-click:90000,90000", "--input",
                                   "5:gm-button:Delete unselected", "--time", "6"});
  ASSERT_EQ(run.code, 0) << run.err;
  std::smatch picked;
  const std::regex selects(R"(\[   2\.0\] input: 2:gm-click:0,0 \(the GM selects (.+)\)\n)");
  ASSERT_TRUE(std::regex_search(run.out, picked, selects)) << run.out;
  EXPECT_NE(run.out.find("[   4.0] input: 4:gm-click:90000,90000 (nothing lies there; the GM's selection is empty)\n"),
            std::string::npos)
      << run.out;
  // The first deletion spares the ship the click selected; the second, with nothing selected, spares none.
  const std::vector<std::string> fallen = linesWith(run.out, "] destroyed: player ship ");
  ASSERT_EQ(fallen.size(), 2u) << run.out;
  EXPECT_TRUE(fallen[0].starts_with("[   3.0] ")) << fallen[0];
  EXPECT_EQ(fallen[0].find(" " + picked[1].str() + " ("), std::string::npos) << fallen[0];
  EXPECT_EQ(fallen[1].rfind("[   5.0] destroyed: player ship " + picked[1].str() + " (", 0), 0u) << fallen[1];
}

TEST(RunnerScenarios, ACrewHailsAStationAndReplies) {
  // The call signs of this seed, as the runner's game will draw them.
  GameSession game({.seed = 4});
  game.start("scenario_00_basic");
  std::string ship;
  std::string station;
  for (const Entity object : game.host().getEntitiesWithComponent<Entity>("typename")) {
    if (ship.empty() && kind::isPlayerSpaceship(object)) ship = object.getCallSign();
    if (station.empty() && kind::isSpaceStation(object)) station = object.getCallSign();
  }
  const std::string hail = "5:hail:" + ship + ":" + station;
  const std::string reply = "6:reply:" + ship + ":Please send reinforcements! (150 rep)";
  const Outcome run = runTarnholm({"run", "scenario_00_basic", "--seed", "4", "--input", hail, "--input", reply,
                                   "--input", "7:hail:" + ship + ":Nobody", "--time", "8"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> pages = linesWith(run.out, "] comms (" + ship + "): ");
  ASSERT_EQ(pages.size(), 2u) << run.out;
  EXPECT_TRUE(pages[0].starts_with("[   5.0] comms (" + ship + "): This is " + station + ".")) << pages[0];
  EXPECT_NE(run.out.find("replies: Can you send a supply drop? (100 rep) | Please send reinforcements! (150 rep)\n"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(pages[1].starts_with("[   6.0] comms (")) << pages[1];
  EXPECT_EQ(linesWith(run.out, "(not applied: nothing has the call sign \"Nobody\"; the ships and stations: \"" + ship +
                                   "\", ").size(),
            1u)
      << run.out;
}

}  // namespace
}  // namespace tarnholm
