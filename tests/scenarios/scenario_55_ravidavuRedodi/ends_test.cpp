// How the game ends: by the loss of the home station or of the target, by the time limit and the
// goal, and the statistics with the rank they show.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"

namespace tarnholm::ravidavu_test {
namespace {

// A game whose plot 1 has reached the waves, with a player ship far from everything.
void toTheWaves(RavidavuGame& game) {
  shipAt(game, "Atlantis", 400000, 400000);
  game->plot1 = &RavidavuRedodi::pressureWaves;
  game->waveTimer = 1000;
}

struct LossCase {
  bool home_lost;
  bool target_lost;
  std::string_view winner;
  std::string_view rank_line;
};

TEST(RavidavuEnds, TheLossOfAStationEndsTheGameAndTheHomeStationFirst) {
  const LossCase cases[] = {
      {true, false, "Radadir", "\nPost Home Base Destruction Rank: "},
      {false, true, "Diver Uvud", "\nEarned rank:  "},
      {true, true, "Radadir", "\nPost Home Base Destruction Rank: "},
  };
  for (const LossCase& c : cases) {
    RavidavuGame game;
    toTheWaves(game);
    if (c.home_lost) game->homeStation.destroy();
    if (c.target_lost) game->targetEnemyStation.destroy();
    game.session.step();
    EXPECT_EQ(game.session.winner(), std::string(c.winner));
    EXPECT_EQ(game->missionVictory, c.winner == "Diver Uvud");
    EXPECT_NE(game.lastMessage().find(c.rank_line), std::string::npos) << game.lastMessage();
    // Nothing more is played once a side has won.
    const std::size_t messages = game.session.messages().size();
    game.session.step();
    EXPECT_EQ(game.session.messages().size(), messages);
  }
}

TEST(RavidavuEnds, WithoutATimeLimitOnlyAStationLossEndsTheGame) {
  RavidavuGame game;
  toTheWaves(game);
  game.session.run(5);
  EXPECT_FALSE(game.session.winner());
  EXPECT_EQ(game->plot6, nullptr);
}

struct TimeOutCase {
  std::string_view goal;
  std::string_view winner;
  std::string_view rank_line;
};

// The limit of "30min" is 1800 s of unpaused play: a tick that leaves a little of it ends nothing,
// the next one ends the game by the goal, before plot 1 runs.
TEST(RavidavuEnds, AtTheTimeLimitTheGoalDecides) {
  const TimeOutCase cases[] = {
      {"Defender", "Diver Uvud", "\nEarned rank:  "},
      {"Hunter", "Radadir", "\nPost Target Enemy Base Survival Rank: "},
  };
  for (const TimeOutCase& c : cases) {
    RavidavuGame game({{"Time", "30min"}, {"Goal", std::string(c.goal)}});
    toTheWaves(game);
    EXPECT_EQ(game->gameTimeLimit, 1800);
    game.session.step();
    EXPECT_DOUBLE_EQ(game->gameTimeLimit, 1800 - 0.05);
    game.session.stepPaused();
    EXPECT_DOUBLE_EQ(game->gameTimeLimit, 1800 - 0.05);
    game->gameTimeLimit = 0.06;
    game.session.step();
    EXPECT_FALSE(game.session.winner()) << c.goal;
    // Both ends in one tick: the time-out comes first.
    if (c.goal == "Defender") game->homeStation.destroy();
    game.session.step();
    EXPECT_EQ(game.session.winner(), std::string(c.winner)) << c.goal;
    EXPECT_NE(game.lastMessage().find(c.rank_line), std::string::npos) << game.lastMessage();
  }
}

TEST(RavidavuEnds, ADefeatInAHunterGameShowsTheTargetCaptionAlsoWhenHomeFell) {
  RavidavuGame game({{"Goal", "Hunter"}});
  toTheWaves(game);
  game->homeStation.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_NE(game.lastMessage().find("\nPost Target Enemy Base Survival Rank: "), std::string::npos);
}

struct RankCase {
  int friendly;
  int neutral;
  int enemy;
  std::string_view won;
  std::string_view lost;
};

// The survivors of each kind give the rank value; the table's rows on both sides of their bounds,
// the bounds 0.6, 0.7, 0.8 and 0.95 hit exactly.
TEST(RavidavuEnds, TheRankFollowsTheSurvivorsAndTheOutcome) {
  const RankCase cases[] = {
      {11, 0, 7, "Ensign", "Ensign"},          // 0.55
      {12, 0, 7, "Ensign", "Lieutenant"},      // 0.6
      {12, 14, 7, "Ensign", "Lieutenant"},     // 0.693
      {12, 15, 7, "Lieutenant", "Commander"},  // 0.7
      {12, 29, 7, "Lieutenant", "Commander"},  // 0.793
      {12, 30, 7, "Commander", "Captain"},     // 0.8
      {12, 30, 3, "Captain", "Admiral"},       // 0.914
      {12, 30, 2, "Captain", "Admiral"},       // 0.943
      {11, 30, 0, "Admiral", "Admiral"},       // 0.95
      {12, 30, 1, "Admiral", "Admiral"},       // 0.971
  };
  for (const RankCase& c : cases) {
    for (const bool won : {true, false}) {
      RavidavuGame game;
      shipAt(game, "Atlantis", 400000, 400000);
      RavidavuRedodi& s = game.scenario();
      for (int i = c.friendly; i < 12; ++i) s.stationList[static_cast<std::size_t>(i)].destroy();
      for (int i = 12 + c.neutral; i < 42; ++i) s.stationList[static_cast<std::size_t>(i)].destroy();
      for (int i = c.enemy; i < 7; ++i) s.enemyStationList[static_cast<std::size_t>(i)].destroy();
      s.missionVictory = won;
      s.endStatistics();
      const std::string text = game.lastMessage();
      const std::string rank(won ? c.won : c.lost);
      EXPECT_TRUE(text.ends_with(won ? "\nEarned rank:  " + rank : "\nPost Home Base Destruction Rank: " + rank))
          << c.friendly << "/" << c.neutral << "/" << c.enemy << ": " << text;
    }
  }
}

TEST(RavidavuEnds, TheStatisticsCountEachKindOfStation) {
  RavidavuGame game;
  shipAt(game, "Atlantis", 400000, 400000);
  RavidavuRedodi& s = game.scenario();
  s.stationList[3].destroy();
  s.stationList[20].destroy();
  s.stationList[21].destroy();
  s.enemyStationList[0].destroy();
  s.missionVictory = true;
  s.endStatistics();
  EXPECT_TRUE(game.lastMessage().starts_with("Stations: 42\t survived: 39\t destroyed: 3"
                                            "\nFriendly Stations: 12\t survived: 11\t destroyed: 1"
                                            "\nNeutral Stations: 30\t survived: 28\t destroyed: 2"
                                            "\n\n\n\nEnemy Stations: 7\t survived: 6\t destroyed: 1"))
      << game.lastMessage();
}

TEST(RavidavuEnds, WithEveryCrewLostTheStandingStationsCountOnTheSideTheyWereBuiltOn) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  s.stationList[3].destroy();
  s.stationList[20].destroy();
  s.missionVictory = false;
  s.endStatistics();
  EXPECT_TRUE(game.lastMessage().starts_with("Stations: 42\t survived: 40\t destroyed: 2"
                                            "\nFriendly Stations: 12\t survived: 11\t destroyed: 1"
                                            "\nNeutral Stations: 30\t survived: 29\t destroyed: 1"))
      << game.lastMessage();
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
