// The lush planet: its spot drawn within its box (x, then y), its look, and the clearance kept
// about it only where a terrain is given.
#include "libs/mission_kit/lush_planet.h"

#include <gtest/gtest.h>

#include "host/rng.h"
#include "libs/mission_kit/kit_world.h"
#include "libs/mission_kit/terrain_kit.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

class LushPlanetTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  MissionState mission;
  TerrainKit terrain{env, mission, {.spot = [](double) { return std::optional<Vec2>(Vec2{0, 0}); }}};
};

TEST_F(LushPlanetTest, ItStandsWhereItsTwoDrawsPutItWithinItsBox) {
  const Vec2 cases[] = {{-27000, 65500}, {32000, 87500}, {-27000, 87500}, {1234.5, 70000.25}};
  for (const Vec2 at : cases) {
    SCOPED_TRACE(at.x);
    host.rng().queueTestDraw(-27000, 32000, at.x);
    host.rng().queueTestDraw(65500, 87500, at.y);
    const Entity planet = placeLushPlanet(env, {});
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
    EXPECT_EQ(planet.getPosition(), at);
    EXPECT_EQ(planet.getCallSign(), "Alderaan");
    EXPECT_EQ(planet.getPlanetRadius(), 3000);
    EXPECT_EQ(planet.getDescription(), "Lush planet with only mild seasonal variations");
  }
}

// The terrain keeps the clearance about it, to the unit; without a terrain nothing is kept.
TEST_F(LushPlanetTest, TheTerrainGivenKeepsItsClearance) {
  struct Case {
    bool terrain;
    double clearance;
  };
  for (const Case c : {Case{false, 3200}, Case{true, 3200}, Case{true, 500}}) {
    SCOPED_TRACE(c.clearance + (c.terrain ? 1 : 0));
    terrain.clear();
    host.rng().queueTestDraw(-27000, 32000, 0);
    host.rng().queueTestDraw(65500, 87500, 70000);
    placeLushPlanet(env, {.terrain = c.terrain ? &terrain : nullptr, .clearance = c.clearance});
    EXPECT_EQ(terrain.placeSpace().size(), c.terrain ? 1U : 0U);
    EXPECT_EQ(terrain.farEnough(c.clearance - 1, 70000, 0), !c.terrain);
    EXPECT_TRUE(terrain.farEnough(c.clearance, 70000, 0));
  }
}

}  // namespace
}  // namespace tarnholm
