// Vaiken's damage reports and the end statistics.
#include <gtest/gtest.h>

#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

/// Vaiken's shields at the fractions of their maxima, its hull at a fraction of its maximum.
void damage(ShorelineGame& game, std::vector<double> fractions, double hull) {
  const Entity vaiken = game->stationVaiken;
  ASSERT_EQ(vaiken.getShieldCount(), static_cast<int>(fractions.size()));
  for (std::size_t i = 0; i < fractions.size(); ++i) fractions[i] *= vaiken.getShieldMax(static_cast<int>(i));
  vaiken.setShields(fractions);
  vaiken.setHull(vaiken.getHullMax() * hull);
}

int linesOn(const std::vector<Entity>& ships, std::string_view start) {
  int count = 0;
  for (const Entity ship : ships) count += ShorelineGame::logEntriesStartingWith(ship, start);
  return count;
}

TEST(ShorelineVaiken, ShieldsAtNinetyPercentReportTheDamageAfterTwoMinutes) {
  CrewedGame game({}, 1, {"Atlantis", "Atlantis"});
  damage(game, {0.9, 0.9, 0.9}, 1);
  for (int second = 0; second < 120; ++second) game->vaikenStatus(1);
  EXPECT_EQ(linesOn(game.ships, "[Vaiken]"), 0);
  game->vaikenStatus(1);
  EXPECT_EQ(linesOn(game.ships, "[Vaiken] Station has been damaged"), 2);
  EXPECT_EQ(linesOn(game.ships, "[Vaiken]"), 2);
  EXPECT_DOUBLE_EQ(game->vaiken_damage_timer_interval, 120);
}

TEST(ShorelineVaiken, ACriticalSegmentLowShieldsAndHullGiveThreeLinesAndTheNextIn30Seconds) {
  CrewedGame game;
  damage(game, {0.1, 0.8, 0.8}, 0.3);
  for (int second = 0; second < 121; ++second) game->vaikenStatus(1);
  const Entity ship = game.ships.front();
  const std::vector<std::string> log = GameSession::shipLog(ship);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_TRUE(log[0].starts_with("[Vaiken] Station shields have been damaged. Shields: 0:")) << log[0];
  EXPECT_EQ(log[1], "[Vaiken] Shield 0 is critical ");
  EXPECT_TRUE(log[2].starts_with("[Vaiken] Hull damage: ")) << log[2];
  // The timer reloads with the tick's second on top of the interval.
  for (int second = 0; second < 31; ++second) game->vaikenStatus(1);
  EXPECT_EQ(GameSession::shipLog(ship).size(), 3u);
  game->vaikenStatus(1);
  EXPECT_EQ(GameSession::shipLog(ship).size(), 6u);
}

TEST(ShorelineVaiken, FullShieldsNeverReport) {
  CrewedGame game;
  damage(game, {1, 1, 1}, 0.2);
  for (int second = 0; second < 600; ++second) game->vaikenStatus(1);
  EXPECT_EQ(linesOn(game.ships, "[Vaiken]"), 0);
  EXPECT_DOUBLE_EQ(game->vaiken_damage_timer, 120);
}

TEST(ShorelineStatistics, EveryFriendlyKeptAndEveryNeutralLostEarnsLieutenant) {
  CrewedGame game;
  for (const Entity station : game->stationList) {
    if (station.getFaction() == "Independent") station.destroy();
  }
  game->showGameEndStatistics();
  const std::string shown = game.session.messages().back();
  EXPECT_TRUE(shown.starts_with("Stations: 42\t survived: 8\t destroyed: 34\nFriendly Stations: 8\t survived: 8\t "
                                "destroyed: 0\nNeutral Stations: 34\t survived: 0\t destroyed: 34"))
      << shown;
  EXPECT_TRUE(shown.ends_with("\nEarned rank:  Lieutenant")) << shown;
  EXPECT_EQ(shown.find("Vaiken destroyed"), std::string::npos);
}

TEST(ShorelineStatistics, WithoutAPlayerShipThereIsNotEnoughData) {
  ShorelineGame game;
  game->showGameEndStatistics();
  EXPECT_EQ(game.session.messages().back(), "Not enough data from ship to gather statistics");
}

TEST(ShorelineTranscript, TheSameSeedGivesTheSameTranscript) {
  std::string transcripts[2];
  for (std::string& transcript : transcripts) {
    CrewedGame game({}, 7);
    game.session.run(200);
    transcript = game.session.transcript();
  }
  EXPECT_EQ(transcripts[0], transcripts[1]);
  EXPECT_NE(transcripts[0].find("There are enemies nearby"), std::string::npos);
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
