// The two ends: the target station destroyed, and the time limit; the end page with its rank.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

// Plays on until the waves run.
void untilTheWaves(CarrierGame& game) {
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot1 != &CarrierFighters::pressureWaves; }, 10));
}

TEST(CarrierEnds, DestroyingTheTargetWinsWithOneMilestoneMore) {
  CarrierGame game;
  untilTheWaves(game);
  const int milestones = game->mission_milestones;
  game->targetEnemyStation.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(game->missionVictory, true);
  EXPECT_EQ(game->mission_milestones, milestones + 1);
  const std::string page = game.lastMessage();
  EXPECT_NE(page.find("\nEarned rank: "), std::string::npos) << page;
  EXPECT_NE(page.find("\n6 out of 7 enemy stations survived."), std::string::npos) << page;
  EXPECT_NE(page.find("12 out of 12 friendly stations survived."), std::string::npos) << page;
}

TEST(CarrierEnds, TheWinComesBeforeAWaveDueInTheSameTick) {
  CarrierGame game;
  untilTheWaves(game);
  game->waveTimer = 0;
  const double danger = *game->dangerValue;
  const std::size_t ships = game.all("CpuShip").size();
  game->targetEnemyStation.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_DOUBLE_EQ(*game->dangerValue, danger);
  EXPECT_EQ(game.all("CpuShip").size(), ships);
}

TEST(CarrierEnds, AOneMinuteGameIsLostOnTheFirstTickPastSixtySeconds) {
  CarrierGame game({{"Timed", "1"}});
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() + 0.025 < 60; }, 70));
  EXPECT_FALSE(game.session.winner());
  game.session.step();
  EXPECT_GT(game.session.time(), 60);
  EXPECT_EQ(game.session.winner(), "Vedodoza");
  EXPECT_EQ(game->missionVictory, false);
  const std::string page = game.lastMessage();
  EXPECT_NE(page.find("\nRank after several military leaders disappeared: "), std::string::npos) << page;
  EXPECT_NE(page.find("\nGame duration: 1:00"), std::string::npos) << page;
}

TEST(CarrierEnds, WithoutATimeLimitTheGameGoesOn) {
  CarrierGame game({{"Timed", "None"}});
  game.session.run(200);
  EXPECT_FALSE(game.session.winner());
}

TEST(CarrierEnds, RanksByTheirBoundsOnBothSides) {
  const struct {
    double value;
    bool victorious;
    std::string_view rank;
  } cases[] = {
      {0.59, true, "Cadet"},      {0.6, true, "Ensign"},       {0.69, true, "Ensign"},     {0.7, true, "Lieutenant"},
      {0.8, true, "Commander"},   {0.9, true, "Captain"},      {0.95, true, "Admiral"},    {0.49, false, "Cadet"},
      {0.5, false, "Ensign"},     {0.6, false, "Lieutenant"},  {0.7, false, "Commander"},  {0.8, false, "Captain"},
      {0.89, false, "Captain"},   {0.9, false, "Admiral"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CarrierFighters::rankFor(c.value, c.victorious), c.rank) << c.value << " " << c.victorious;
  }
}

// Destroys the first `count` stations of `list`.
void destroyStations(const std::vector<Entity>& list, std::size_t count) {
  for (std::size_t n = 0; n < count; ++n) list[n].destroy();
}

TEST(CarrierEnds, AWinWithARankValueOfExactlySixTenthsIsEnsign) {
  CarrierGame game;
  untilTheWaves(game);
  // 8 of 12 friendly (0.4), no neutral (0), no enemy (0.2): 0.6.
  const std::vector<Entity> friendly = game->friendlyStationList;
  const std::vector<Entity> neutral(game->stationList.begin() + 12, game->stationList.end());
  destroyStations(std::vector<Entity>(friendly.begin() + 8, friendly.end()), 4);
  destroyStations(neutral, neutral.size());
  destroyStations(game->enemyStationList, game->enemyStationList.size());
  game.session.step();
  const std::string page = game.lastMessage();
  EXPECT_NE(page.find("\nEarned rank: Ensign"), std::string::npos) << page;
}

TEST(CarrierEnds, ATimeOutWithARankValueOfExactlyNineTenthsIsAdmiral) {
  CarrierGame game({{"Timed", "1"}});
  // Every friendly (0.6), half the neutral (0.1), no enemy (0.2): 0.9. No enemy left means the
  // target is gone too, so the pressure, which would win at once, is held.
  game->plot1 = nullptr;
  const std::vector<Entity> neutral(game->stationList.begin() + 12, game->stationList.end());
  destroyStations(neutral, 15);
  destroyStations(game->enemyStationList, game->enemyStationList.size());
  ASSERT_TRUE(game.session.runUntilVictory(70));
  const std::string page = game.lastMessage();
  EXPECT_NE(page.find("\nRank after several military leaders disappeared: Admiral"), std::string::npos) << page;
}

}  // namespace
}  // namespace tarnholm::testing_carrier
