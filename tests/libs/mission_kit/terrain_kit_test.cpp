#include "libs/mission_kit/terrain_kit.h"

#include <gtest/gtest.h>

#include <vector>

#include "libs/mission_kit/kit_world.h"
#include "libs/mission_state.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

class TerrainKitTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  MissionState mission;
  TerrainKit terrain{env, mission, {.spot = [](double) { return std::optional<Vec2>(Vec2{0, 0}); }}};
};

TEST_F(TerrainKitTest, ACircleBlocksBelowTheSumOfTheClearancesAndAGoneObjectBlocksNothing) {
  const Entity rock = env.Asteroid().setPosition(0, 0);
  terrain.reserve(rock, 1000);
  EXPECT_FALSE(terrain.farEnough(1499, 0, 500));
  EXPECT_TRUE(terrain.farEnough(1500, 0, 500));
  rock.destroy();
  EXPECT_TRUE(terrain.farEnough(0, 0, 500));
}

TEST_F(TerrainKitTest, APointKeepsItsCircleAndAnOrbitBlocksItsRingOnly) {
  terrain.reservePoint({10000, 0}, 500);
  EXPECT_FALSE(terrain.farEnough(10400, 0, 100));
  EXPECT_TRUE(terrain.farEnough(10600, 0, 100));
  const Entity planet = env.Planet().setPosition(-50000, 0);
  terrain.reserveOrbit(planet, 4000, 6000);
  const struct {
    double from_planet;
    bool clear;
  } cases[] = {{3000, true}, {3900, true}, {3901, false}, {5000, false}, {6099, false}, {6100, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(terrain.farEnough(-50000 + c.from_planet, 0, 100), c.clear) << c.from_planet;
  }
}

// A rectangle takes its inside alone, whatever clearance is asked; its edge stays free.
TEST_F(TerrainKitTest, ARectangleBlocksStrictlyInsideWhateverTheClearance) {
  terrain.reserveRectangle({-1000, -500}, {1000, 500});
  const struct {
    double x, y, dist;
    bool clear;
  } cases[] = {{0, 0, 0, false}, {999, 499, 5000, false}, {1000, 0, 5000, true}, {0, -500, 5000, true},
               {1001, 0, 0, true}, {-999, 0, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(terrain.farEnough(c.x, c.y, c.dist), c.clear) << c.x << "," << c.y;
}

TEST_F(TerrainKitTest, TheDefinitionsAsteroidSizeSizesTheScatter) {
  TerrainKit sized{env, mission, {.spot = {}, .asteroid_size = [] { return 77.0; }}};
  sized.placeRandomAsteroidsAroundPoint(3, 1000, 2000, 0, 0);
  ASSERT_EQ(sized.placeSpace().size(), 3U);
  for (const TerrainClearance& entry : sized.placeSpace()) {
    EXPECT_EQ(entry.dist, 77);
    EXPECT_EQ(entry.obj.getSize(), 77);
  }
}

// Twelve asteroids on ten degrees (angles, 0 east): one at each whole degree, then two at drawn
// angles. The spot taken at 5 degrees makes nothing and records nothing; the others are sized
// from 10 to 390 and recorded.
TEST_F(TerrainKitTest, AnArcOfAsteroidsLeavesOutTheSpotsThatAreTaken) {
  const Vec2 centre{-20000, 40000};
  const double radius = 100000;
  terrain.reservePoint(centre + vectorFromAngle(5, radius), 1);
  host.rng().queueTestDraw(0, 10, 2.5);
  host.rng().queueTestDraw(0, 10, 7.5);
  const std::size_t before = env.getAllObjects().size();
  terrain.createRandomAsteroidAlongArc(12, centre, radius, 0, 10, 0);
  EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
  std::vector<double> angles;
  for (int degree = 1; degree <= 10; ++degree) {
    if (degree != 5) angles.push_back(degree);
  }
  angles.push_back(2.5);
  angles.push_back(7.5);
  const std::vector<Entity> all = env.getAllObjects();
  ASSERT_EQ(all.size(), before + angles.size());
  ASSERT_EQ(terrain.placeSpace().size(), 1 + angles.size());
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const Entity asteroid = all[before + i];
    const Vec2 expected = centre + vectorFromAngle(angles[i], radius);
    EXPECT_TRUE(isObjectType(asteroid, "Asteroid")) << angles[i];
    EXPECT_NEAR(asteroid.getPosition()->x, expected.x, 1e-6) << angles[i];
    EXPECT_NEAR(asteroid.getPosition()->y, expected.y, 1e-6) << angles[i];
    EXPECT_GE(asteroid.getSize(), 10) << angles[i];
    EXPECT_LE(asteroid.getSize(), 390) << angles[i];
    EXPECT_EQ(terrain.placeSpace()[1 + i].obj, asteroid) << angles[i];
    EXPECT_EQ(terrain.placeSpace()[1 + i].dist, asteroid.getSize()) << angles[i];
  }
}

TEST_F(TerrainKitTest, ACountedKindUsedUpPlacesAnAsteroid) {
  terrain.counts().black_hole = 1;
  terrain.placeBlackHole();
  EXPECT_EQ(terrain.counts().black_hole, 0);
  const std::size_t recorded = terrain.placeSpace().size();
  terrain.placeBlackHole();
  ASSERT_EQ(terrain.placeSpace().size(), recorded + 1);
  EXPECT_LE(terrain.placeSpace().back().dist, 800);
  EXPECT_GE(terrain.placeSpace().back().dist, 8);
}

}  // namespace
}  // namespace tarnholm
