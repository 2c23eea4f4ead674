// How the mission ends: the truce, the lost outpost, the last ship, a host without per-system
// damage; the ranks and the duration texts of the end messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_44_outpost/outpost_game.h"

namespace tarnholm::testing_outpost {
namespace {

TEST(OutpostRanks, TheTripleFactorRankKeysOnWhammiesStationsAndTime) {
  const struct {
    int whammies;
    int stations_lost;
    double minutes;
    const char* rank;
  } cases[] = {
      {0, 0, 50, "Admiral"},        {0, 0, 59.9, "Admiral"},     {0, 0, 60, "Cadet"},
      {0, 1, 50, "Captain"},        {0, 3, 50, "Lieutenant"},    {0, 4, 10, "Cadet"},
      {1, 1, 70, "Commander"},      {1, 0, 59, "Admiral"},       {1, 0, 89, "Captain"},
      {1, 0, 90, "Cadet"},          {5, 2, 200, "Acting Ensign"}, {5, 3, 10, "Cadet"},
      {9, 0, 539, "Acting Ensign"}, {10, 0, 10, "Cadet"},
  };
  for (const auto& c : cases) {
    OutpostGame game;
    game->total_whammies = c.whammies;
    for (int lost = 0; lost < c.stations_lost; ++lost) game->inner_circle[static_cast<std::size_t>(lost)].destroy();
    game.passTime(c.minutes * 60);
    EXPECT_EQ(game->getTripleFactorRank(), c.rank) << c.whammies << " " << c.stations_lost << " " << c.minutes;
  }
}

TEST(OutpostRanks, TheDurationReadsInWholeUnits) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {45.7, "45 seconds"},
      {60, "60 seconds"},
      {61, "1 minute and 1 seconds"},
      {121, "2 minutes and 1 second"},
      {125, "2 minutes and 5 seconds"},
      {3601, "60 minutes and 1 second"},
      {3725, "1 hour, 2 minutes and 5 seconds"},
      {3661, "1 hour, 1 minute and 1 second"},
      {7260, "2 hours, 1 minute and 0 second"},
      {7322, "2 hours, 2 minutes and 2 seconds"},
  };
  for (const auto& c : cases) {
    OutpostGame game;
    game.passTime(c.seconds);
    EXPECT_EQ(game->getDuration(), c.text) << c.seconds;
  }
}

TEST(OutpostEnds, TheLostOutpostGivesThePosthumousRankAndTheDizede) {
  const struct {
    int whammies;
    double minutes;
    const char* rank;
  } cases[] = {
      {0, 31, "Acting Ensign"}, {0, 30, "Cadet"}, {0, 29, "Cadet"}, {5, 340, "Admiral"}, {10, 600, "Cadet"},
  };
  for (const auto& c : cases) {
    OutpostGame game;
    game->total_whammies = c.whammies;
    game.passTime(c.minutes * 60);
    for (const Entity station : game->inner_circle) station.destroy();
    const std::string duration = game->getDuration();
    game->outpostSurvival(GameSession::kStep);
    EXPECT_EQ(game.session.winner(), "Dizede") << c.minutes;
    EXPECT_EQ(game.host().game().banner(),
              "All outpost stations destroyed.\nOutpost survived for " + duration + ". Posthumous rank: " + c.rank)
        << c.whammies << " " << c.minutes;
    EXPECT_EQ(game->mainLinearPlot, &OutpostDefence::continuousSpawn);
  }
}

TEST(OutpostEnds, AnOutpostStationStandingKeepsTheGameGoing) {
  OutpostGame game;
  for (std::size_t i = 1; i < game->inner_circle.size(); ++i) game->inner_circle[i].destroy();
  game->outpostSurvival(GameSession::kStep);
  EXPECT_FALSE(game.session.winner());
  EXPECT_EQ(game->mainLinearPlot, &OutpostDefence::continuousSpawn);
}

TEST(OutpostEnds, TheTruceComesOnlyPastSixHundredSecondsWithoutAHostileRingStation) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  for (const Entity station : game.hostileRing(ship)) station.destroy();
  game.session.step();
  EXPECT_FALSE(game.session.winner());
  game.passTime(600 - game.session.time());
  game.session.step();
  EXPECT_EQ(game.session.winner(), game->player_faction);
  EXPECT_NE(game.host().game().banner().find(
                "Aggressive enemy stations destroyed. Remaining stations agree to a truce.\nConflict lasted "),
            std::string::npos);
}

TEST(OutpostEnds, AHostileRingStationKeepsTheWarGoing) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  std::vector<Entity> hostile = game.hostileRing(ship);
  ASSERT_FALSE(hostile.empty());
  for (std::size_t i = 1; i < hostile.size(); ++i) hostile[i].destroy();
  game.passTime(700);
  game.session.step();
  EXPECT_FALSE(game.session.winner());
}

TEST(OutpostEnds, TheLastShipDestroyedByDamageHandsTheGameToTheDizede) {
  const struct {
    int stations_lost;
    const char* start;
  } cases[] = {{0, "Outpost stations surrendered without you."}, {3, "Last outpost station surrendered without you."}};
  for (const auto& c : cases) {
    OutpostGame game;
    const Entity first = game.session.spawnPlayerShip("Atlantis");
    const Entity second = game.session.spawnPlayerShip("Atlantis");
    game.session.step();
    for (int lost = 0; lost < c.stations_lost; ++lost) game->inner_circle[static_cast<std::size_t>(lost)].destroy();
    first.takeDamage(100000, "kinetic");
    game.session.step();
    EXPECT_FALSE(game.session.winner()) << c.start;
    second.takeDamage(100000, "kinetic");
    EXPECT_EQ(game.session.winner(), "Dizede");
    EXPECT_TRUE(game.host().game().banner().starts_with(std::string(c.start) + "\nOutpost resisted for "))
        << game.host().game().banner();
  }
}

TEST(OutpostEnds, AShipRemovedWithoutDamageEndsNothing) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  ship.destroy();
  game.session.step();
  EXPECT_FALSE(game.session.winner());
}

TEST(OutpostEnds, WithoutPerSystemDamageTheDizedeWinAtTheFirstRunningTickAndKeepWinning) {
  OutpostGame game;
  game.host().game().setPerSystemDamage(false);
  game.session.stepPaused();
  EXPECT_FALSE(game.session.winner());
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(game.host().game().banner(), "Scenario needs the 'Per-system damage' option under 'Extra settings'");
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  for (const Entity station : game.hostileRing(ship)) station.destroy();
  game.passTime(700);
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
}

}  // namespace
}  // namespace tarnholm::testing_outpost
