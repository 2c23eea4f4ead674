#include "libs/mission_kit/terrain_kit.h"

#include <gtest/gtest.h>

#include "libs/mission_kit/kit_world.h"
#include "libs/mission_state.h"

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
