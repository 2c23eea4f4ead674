// The same seed and inputs play the same patrol; the runner refuses what the header does not offer.
#include <gtest/gtest.h>

#include "scenarios/scenario_54_patrol/patrol_game.h"

namespace tarnholm {
namespace {

std::string playedFor(std::uint64_t seed) {
  PatrolGame game({}, seed);
  game.session.run(600);
  return game.session.transcript();
}

TEST(PatrolTranscript, TheSameSeedPlaysTheSameGame) {
  const std::string first = playedFor(7);
  EXPECT_EQ(first, playedFor(7));
  EXPECT_NE(first, playedFor(8));
}

TEST(PatrolTranscript, TheRunnerRefusesASettingValueTheHeaderLacks) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"run", "scenario_54_patrol", "--set", "Timed=45", "--storage", ":memory:"};
  EXPECT_NE(runCli(args, out, err), 0);
  EXPECT_NE(err.str().find("45"), std::string::npos) << err.str();
}

TEST(PatrolTranscript, AReplyAfterItsPageIsGoneChangesNothing) {
  PatrolGame game;
  const Entity station = game->stationVelmora;
  game.dockAt(game.player, station);
  game.talk(game.player, station, {"Buy, sell, trade"});
  const std::vector<std::string> replies = game.session.replies(game.player);
  ASSERT_FALSE(replies.empty());
  const int stock = game->record(station).goods.begin()->second.quantity;
  const std::string buy = "Buy one " + game->record(station).goods.begin()->first;
  const auto offer =
      std::find_if(replies.begin(), replies.end(), [&](const std::string& r) { return r.starts_with(buy); });
  ASSERT_NE(offer, replies.end());
  game.session.closeComms(game.player);
  EXPECT_FALSE(game.session.reply(game.player, *offer));
  EXPECT_EQ(game->record(station).goods.begin()->second.quantity, stock);
}

}  // namespace
}  // namespace tarnholm

namespace tarnholm {
namespace {

TEST(PatrolTranscript, TheListShowsTheHeaderAndItsDefaults) {
  const std::string listed = runnerOutput({"list", "scenario_54_patrol"});
  for (const std::string_view line :
       {"scenario_54_patrol: Delta quadrant patrol duty", "  Type: Mission", "    Enemies: ", "    Murphy: ",
        "    Length: ", "    Timed: ", "      Normal (default): Normal number or strength of enemies",
        "      Normal (default): Random factors are normal", "      Normal (default): Normal number of mission goals",
        "      No (default): No game time limit"}) {
    EXPECT_NE(listed.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace tarnholm
