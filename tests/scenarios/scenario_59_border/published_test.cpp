// The functions the border war publishes in script storage, called from outside through the
// runner: the statistics freely, the ship creators only when the call may change the game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/runner.h"
#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

struct RunResult {
  int code;
  std::string out;
  std::string err;
};

RunResult runWith(std::vector<std::string_view> extra) {
  std::vector<std::string_view> args{"run", "scenario_59_border", "--time", "1", "--storage", ":memory:"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::ostringstream out;
  std::ostringstream err;
  const int code = runCli(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(BorderPublished, TheStatisticsRecordIsPrintedWithTheStageAndTheStartingValues) {
  const RunResult run = runWith({"--call", "gatherStats"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::size_t at = run.out.find("call gatherStats: ");
  ASSERT_NE(at, std::string::npos) << run.out;
  const std::string record = run.out.substr(at);
  for (const char* part : {"\"scenario\":{\"name\":\"Vaziririza Vizaz\",\"version\":\"5.6.4\"}",
                           "\"times\":{\"stage\":\"treaty holds\",\"threshold\":20}", "\"original_count\":0",
                           "\"original_value\":0,\"percentage\":100", "\"evaluation\":100"}) {
    EXPECT_NE(record.find(part), std::string::npos) << part << " in " << record;
  }
}

TEST(BorderPublished, ACreatorIsRefusedUnlessTheCallMayChangeTheGame) {
  const RunResult refused = runWith({"--call", "createPlayerShipNarsil"});
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.err, "tarnholm: \"createPlayerShipNarsil\" changes the game; --allow-changes lets --call run it\n");
  EXPECT_EQ(refused.out.find("call createPlayerShipNarsil"), std::string::npos);

  const RunResult allowed = runWith({"--call", "createPlayerShipNarsil", "--allow-changes"});
  EXPECT_EQ(allowed.code, 0) << allowed.err;
  EXPECT_NE(allowed.out.find("call createPlayerShipNarsil: null"), std::string::npos) << allowed.out;
}

TEST(BorderPublished, UnknownOrCodeLikeNamesFindNothing) {
  for (const char* name : {"gatherstats", "scenario.gatherStats", "gatherStats()", "os.execute('ls')", ""}) {
    const RunResult run = runWith({"--call", name});
    EXPECT_EQ(run.code, 2) << name;
    EXPECT_NE(run.err.find("nothing is published under"), std::string::npos) << name << ": " << run.err;
  }
}

TEST(BorderPublished, ACreatorCalledFromOutsideMakesTheShipTheGMNoLongerOffers) {
  BorderGame game;
  ASSERT_TRUE(game.session.pressGM("+Player ships 0/0"));
  std::vector<std::string> buttons = game.session.gmButtons();
  ASSERT_NE(std::ranges::find(buttons, "Narsil"), buttons.end());

  ASSERT_TRUE(game->getScriptStorage().call("createPlayerShipNarsil", true));
  ASSERT_TRUE(game->playerNarsil);
  const Entity first = *game->playerNarsil;
  EXPECT_EQ(first.getTypeName(), "Proto-Atlantis");
  game->playerShip();
  buttons = game.session.gmButtons();
  EXPECT_EQ(std::ranges::find(buttons, "Narsil"), buttons.end());

  // A second call makes a second ship, and the global names the newer one.
  ASSERT_TRUE(game->getScriptStorage().call("createPlayerShipNarsil", true));
  EXPECT_EQ(game->getActivePlayerShips().size(), 2u);
  EXPECT_NE(*game->playerNarsil, first);
  EXPECT_TRUE(first.isValid());
}

TEST(BorderPublished, ATimedGameReportsTheTimeLeft) {
  BorderGame game({{"Timed", "40"}});
  game->gameTimeLimit = 1234.5;
  const std::string record = game->gatherStats().toJson();
  EXPECT_NE(record.find("\"game\":{\"max\":2400,\"total_seconds_left\":1234.5,\"minutes_left\":20,"
                        "\"seconds_left\":34}"),
            std::string::npos)
      << record;
}

TEST(BorderPublished, TheStatisticsFollowTheGame) {
  BorderGame game;
  game.session.step();
  *game->treatyTimer = 39;
  game.session.step();
  const Entity station = stationsOf(game, "Radadir").front();
  const double strength = station.get<border::StationFields>()->strength;
  const std::string name = station.getCallSign();
  station.destroy();
  const BorderWar::WarStats stats = game->warStats();
  EXPECT_EQ(stats.radadir.count, stats.radadir.original_count - 1);
  EXPECT_DOUBLE_EQ(stats.radadir.value, stats.radadir.original_value - strength);
  EXPECT_DOUBLE_EQ(stats.radadir.percentage, stats.radadir.value / stats.radadir.original_value * 100);
  EXPECT_DOUBLE_EQ(stats.radadir_evaluation, stats.radadir.percentage * 0.65 + stats.radadir_ships.percentage * 0.35);
  EXPECT_EQ(game->enemyStationDestroyedList.names, std::vector<std::string>{name});
  EXPECT_EQ(game->enemyStationDestroyedList.values, std::vector<double>{strength});
}

}  // namespace
}  // namespace tarnholm::testing_border
