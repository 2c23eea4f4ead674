// The world by seed: the stations and bases where they belong, the mine layer beside the home
// station, the ring's gaps on the axes and clear of asteroids, and the base fleets.
#include <gtest/gtest.h>

#include <cmath>

#include "libs/mission_kit/scored_fleet.h"
#include "libs/utils.h"
#include "scenarios/scenario_50_gaps/gaps_game.h"

namespace tarnholm::testing_gaps {
namespace {

Vec2 where(Entity e) { return e.getPosition().value_or(Vec2{1e9, 1e9}); }

TEST(GapsWorld, StationsBasesAndTheMineLayerStandWhereTheyBelong) {
  for (const std::uint64_t seed : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}}) {
    GapsGame game({}, seed);
    ASSERT_EQ(game->stationList.size(), 5u) << seed;
    EXPECT_EQ(game->stationList.front(), game->homeStation);
    EXPECT_EQ(where(game->homeStation), (Vec2{0, 0}));
    EXPECT_EQ(game->homeStation.getFaction(), "Diver Uvud");
    const Vec2 corners[] = {{31000, 31000}, {-31000, 31000}, {31000, -31000}, {-31000, -31000}};
    for (std::size_t n = 0; n < 4; ++n) {
      EXPECT_EQ(where(game->stationList[n + 1]), corners[n]) << seed;
      EXPECT_EQ(game->stationList[n + 1].getFaction(), "Independent") << seed;
    }
    const struct {
      Vec2 at;
      const char* faction;
    } bases[] = {{{0, -60000}, "Radadir"}, {{0, 60000}, "Ghosts"}, {{60000, 0}, "Dizede"}, {{-60000, 0}, "Vedodoza"}};
    ASSERT_EQ(game->enemyStationList.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n) {
      EXPECT_EQ(where(game->enemyStationList[n]), bases[n].at) << seed;
      EXPECT_EQ(game->enemyStationList[n].getFaction(), bases[n].faction) << seed;
    }
    const double reach = distance(game->player, game->homeStation);
    EXPECT_GE(reach, 2500) << seed;
    EXPECT_LE(reach, 3000) << seed;
    EXPECT_EQ(game->player.getTypeName(), "Nautilus");
    EXPECT_FALSE(game->allowNewPlayerShips());
  }
}

TEST(GapsWorld, TheRingHasItsFourGapsOnTheAxes) {
  for (const std::uint64_t seed : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}}) {
    GapsGame game({}, seed);
    int ring = 0;
    for (const Entity asteroid : game.all("Asteroid")) {
      const Vec2 at = where(asteroid);
      for (const Gap gap : kAllGaps) {
        EXPECT_GT(distance(at.x, at.y, gaps::geometryOf(gap).centre.x, gaps::geometryOf(gap).centre.y), 1500)
            << "seed " << seed << " asteroid at " << at.x << ", " << at.y;
      }
      const double r = std::hypot(at.x, at.y);
      ring += r >= 18000 && r <= 22000;
    }
    // Four arcs of 70 to 149 asteroids and four bulges of 40.
    EXPECT_GE(game.all("Asteroid").size(), 4u * 70 + 4 * 40) << seed;
    EXPECT_LE(game.all("Asteroid").size(), 4u * 149 + 4 * 40) << seed;
    EXPECT_GE(ring, 4 * 70) << seed;
  }
}

TEST(GapsWorld, TheNebulaeNumberTenTimesTheDifficulty) {
  const struct {
    const char* murphy;
    std::size_t nebulae;
  } cases[] = {{"Easy", 5}, {"Normal", 10}, {"Hard", 20}};
  for (const auto& c : cases) {
    GapsGame game({{"Murphy", c.murphy}});
    EXPECT_EQ(game.all("Nebula").size(), c.nebulae) << c.murphy;
  }
}

TEST(GapsWorld, EachBaseFleetIsSizedForAPlayerStrengthOf24AndDefendsItsBase) {
  const struct {
    const char* enemies;
    double strength;
  } cases[] = {{"Easy", 120}, {"Normal", 240}, {"Quixotic", 1200}};
  for (const auto& c : cases) {
    GapsGame game({{"Enemies", c.enemies}});
    for (const Entity base : game->enemyStationList) {
      double score = 0;
      const std::string faction = *base.getFaction();
      for (const Entity ship : game.all("CpuShip")) {
        const AiController* ai = ship.get<AiController>();
        if (ship.getFaction() != faction || !ai || Entity(ai->order_target) != base) continue;
        EXPECT_EQ(ai->orders, AiOrder::DefendTarget);
        for (const ScoredTemplate& row : scoredTemplates()) {
          if (row.name == ship.getTypeName()) score += row.score;
        }
      }
      EXPECT_GE(score, c.strength) << c.enemies << " " << faction;
      EXPECT_LE(score, c.strength * 1.1 + 5) << c.enemies << " " << faction;
    }
  }
}

TEST(GapsWorld, TheMineLayerKeepsItsNameAndGetsNoStartingReputation) {
  GapsGame game;
  const std::string name = game->player.getCallSign();
  const double points = *game->player.getReputationPoints();
  game.session.stepPaused();
  EXPECT_EQ(game->player.getCallSign(), name);
  EXPECT_DOUBLE_EQ(*game->player.getReputationPoints(), points);
  EXPECT_DOUBLE_EQ(*game->fieldsOf(game->player).shipScore, 12);
  EXPECT_EQ(game->fieldsOf(game->player).cargo, 7);
}

}  // namespace
}  // namespace tarnholm::testing_gaps
