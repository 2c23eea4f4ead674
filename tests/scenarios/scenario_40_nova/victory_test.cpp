// How the game ends: the crews destroy the Dizede base in time, or the second nova runs its course.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

constexpr std::string_view kBaseVictory =
    "You destroyed the Dizede research station before they deployed their nova fireworks device";
constexpr std::string_view kDefeat = "The Dizede really enjoyed the fireworks at your expense";

long countOf(const std::vector<std::string>& texts, std::string_view text) {
  return std::ranges::count(texts, std::string(text));
}

TEST(NovaVictory, TheBaseDestroyedBeforeTheFirstNovaWinsOnTheFirstTickAfterIt) {
  Game game(1, {{"First", "Seconds"}, {"Second", "Ten"}});
  GameSession& s = game.session;
  s.run(5);
  s.destroy(game->nemesis_station);
  ASSERT_TRUE(s.runWhile([&] { return s.time() + GameSession::kStep <= 10.0; }, 10));
  EXPECT_FALSE(s.winner().has_value());
  s.step();
  EXPECT_EQ(s.winner(), game->player_faction);
  EXPECT_EQ(countOf(s.messages(), kBaseVictory), 1);
}

TEST(NovaVictory, TheBaseCountsUntilTheSecondDeviceLeaves) {
  const struct {
    int ticks_after_launch;
    bool wins;
  } cases[] = {{0, true}, {1, false}};
  for (const auto& c : cases) {
    Game game(1, {{"First", "Seconds"}, {"Second", "Ten"}});
    GameSession& s = game.session;
    ZezezoviraRud& m = game.scenario();
    // Up to the tick before the launch.
    ASSERT_TRUE(s.runWhile([&] { return s.time() + GameSession::kStep <= m.hunt_time; }, 700));
    for (int i = 0; i < c.ticks_after_launch; ++i) s.step();
    s.destroy(m.nemesis_station);
    s.step();
    s.step();
    EXPECT_TRUE(m.final_nova_artifact_created);
    EXPECT_EQ(s.winner().has_value(), c.wins) << c.ticks_after_launch;
  }
}

TEST(NovaDefeat, TheSecondNovaWaitsForTheFirstDebrisThenTheDizedeWinOnce) {
  Game game(4, {{"First", "Seconds"}, {"Second", "Seconds"}, {"Third", "Seconds"}});
  GameSession& s = game.session;
  ZezezoviraRud& m = game.scenario();
  ASSERT_TRUE(s.runWhile([&] { return !m.reset_nova_process; }, 400));
  const double settled = s.time();
  // The device was due long before the debris settled; the rescue star stood until now.
  EXPECT_GT(settled, m.hunt_time + m.final_nova_delay);
  EXPECT_TRUE(m.rescue_star.isValid());
  // Its first step ran on the tick the debris settled, after the debris step.
  EXPECT_FALSE(m.final_nova_progress.nova_objects_identified);
  ASSERT_TRUE(s.runUntilVictory(600));
  EXPECT_EQ(s.winner(), "Dizede");
  EXPECT_FALSE(m.rescue_star.isValid());
  s.run(5);
  EXPECT_EQ(countOf(s.messages(), kDefeat), 1);
}

TEST(NovaDefeat, NeverComesWhenTheFirstDeviceIsLostBeforeItArrives) {
  Game game(4, {{"First", "Seconds"}, {"Second", "Seconds"}, {"Third", "Seconds"}});
  GameSession& s = game.session;
  s.run(2);
  s.destroy(game->nova_demo_artifact);
  EXPECT_FALSE(s.runUntilVictory(300));
  EXPECT_TRUE(game->doomed_star.isValid());
  EXPECT_TRUE(game->rescue_star.isValid());
}

std::string defeatTranscript() {
  return runnerOutput({"run", "scenario_40_nova", "--seed", "5", "--set", "First=Seconds", "--set", "Second=Seconds",
                       "--set", "Third=Seconds", "--storage", ":memory:", "--time", "900"});
}

TEST(NovaDefeat, TheRunnerTellsTheSameDefeatForTheSameSeed) {
  const std::string first = defeatTranscript();
  EXPECT_NE(first.find("] victory: Dizede (no player ship was in the game)\n"), std::string::npos) << first;
  EXPECT_EQ(first, defeatTranscript());
}

TEST(NovaFrame, APausedTickChangesNothing) {
  Game game(1, {{"First", "Seconds"}});
  GameSession& s = game.session;
  const Vec2 device = at(game->nova_demo_artifact);
  const std::size_t objects = game.host().getAllObjects<Entity>().size();
  s.stepPaused();
  EXPECT_EQ(at(game->nova_demo_artifact).x, device.x);
  EXPECT_EQ(at(game->nova_demo_artifact).y, device.y);
  EXPECT_EQ(game.host().getAllObjects<Entity>().size(), objects);
  s.step();
  EXPECT_NE(at(game->nova_demo_artifact).x, device.x);
}

}  // namespace
}  // namespace tarnholm::testing_nova
