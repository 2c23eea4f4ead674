// The end statistics: the rank by its thresholds on a win and a loss, the survival shares of a
// faction's stations, and the nine lines of the summary.
#include <gtest/gtest.h>

#include "scenarios/scenario_49_allies/territories_game.h"

namespace tarnholm::testing_territories {
namespace {

TEST(TerritoriesStatistics, TheRankFollowsTheThresholdsOfAWinOrALoss) {
  const struct {
    double value;
    std::string_view won, lost;
  } cases[] = {
      {0.5, "Ensign", "Ensign"},        {0.6, "Ensign", "Lieutenant"},  {0.69, "Ensign", "Lieutenant"},
      {0.7, "Lieutenant", "Commander"}, {0.8, "Commander", "Captain"},  {0.89, "Commander", "Captain"},
      {0.9, "Captain", "Admiral"},      {0.92, "Captain", "Admiral"},   {0.95, "Admiral", "Admiral"},
      {1.0, "Admiral", "Admiral"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FactionTerritories::rankFor(c.value, true), c.won) << c.value;
    EXPECT_EQ(FactionTerritories::rankFor(c.value, false), c.lost) << c.value;
  }
}

TEST(TerritoriesStatistics, DestroyedStationsLeaveTheCountAndTheStrengthOfTheirFaction) {
  TerritoriesGame game;
  const std::size_t placed = game->humanStationList.size();
  const Entity lost = game->humanStationList.front();
  const double strength = game->stationOf(lost).strength;
  lost.destroy();
  const std::array<double, 10> shares = game->stationStatus();
  EXPECT_NEAR(shares[0], 100.0 * static_cast<double>(placed - 1) / static_cast<double>(placed), 1e-9);
  EXPECT_NEAR(shares[1], 100.0 * (game->humanStationStrength - strength) / game->humanStationStrength, 1e-9);
  EXPECT_DOUBLE_EQ(shares[2], 100);
}

TEST(TerritoriesStatistics, TheSummaryHasNineLinesEndingInReasonAndRank) {
  TerritoriesGame game;
  game->missionCompleteReason = "testing";
  game->missionVictory = true;
  game->endStatistics();
  const std::string summary = game.session.messages().back();
  EXPECT_EQ(lineCount(summary), 9) << summary;
  EXPECT_EQ(summary.rfind("Human stations: survived:100.0%, strength:100.0%\n", 0), 0u) << summary;
  EXPECT_NE(summary.find("\nHuman ships: strength:100.0%\nDevudored ships: strength:100.0%\n"), std::string::npos);
  // Nothing lost on either side: a rank value of 0.5.
  EXPECT_NE(summary.find("\nMission ended because testing\nEarned rank: Ensign"), std::string::npos) << summary;
}

}  // namespace
}  // namespace tarnholm::testing_territories
