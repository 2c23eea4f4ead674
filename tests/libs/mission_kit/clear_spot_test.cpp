#include "libs/mission_kit/clear_spot.h"

#include <gtest/gtest.h>

#include "host/script_error.h"
#include "libs/mission_kit/kit_world.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

class ClearSpotTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  Entity asteroidAt(double x, double y) { return env.Asteroid().setPosition(x, y); }
  std::optional<Vec2> search(const ClearanceList& list, const ClearSpotArea& area, ClearSpotRule rule = {}) {
    return findClearSpot(env, list, area, rule);
  }
};

TEST_F(ClearSpotTest, EmptyListTakesTheFirstCandidateInsideTheArea) {
  for (int i = 0; i < 50; ++i) {
    const std::optional<Vec2> spot =
        search({}, {.shape = AreaShape::torus, .point = {100, 100}, .distance = 1000, .distance_2 = 2000});
    ASSERT_TRUE(spot);
    const double d = distance(100, 100, spot->x, spot->y);
    EXPECT_GE(d, 1000 - 1e-6);
    EXPECT_LE(d, 2000 + 1e-6);
  }
}

TEST_F(ClearSpotTest, BellTorusDrawsBetweenTheSumsOfItsRanges) {
  const DistanceRange ranges[] = {{1000, 8000}, {1000, 8000}, {1000, 8000}};
  for (int i = 0; i < 50; ++i) {
    const std::optional<Vec2> spot = search({}, {.shape = AreaShape::bell_torus, .point = {0, 0}, .ranges = ranges});
    ASSERT_TRUE(spot);
    const double d = distance(0, 0, spot->x, spot->y);
    EXPECT_GE(d, 3000 - 1e-6);
    EXPECT_LE(d, 24000 + 1e-6);
  }
  const std::optional<Vec2> centre = search({}, {.shape = AreaShape::bell_torus, .point = {5, 7}});
  ASSERT_TRUE(centre) << "no ranges: distance 0";
  EXPECT_NEAR(centre->x, 5, 1e-9);
  EXPECT_NEAR(centre->y, 7, 1e-9);
}

TEST_F(ClearSpotTest, ClearanceIsKeptAndExactlyEnoughIsClear) {
  // A circle of radius 0 draws only its centre, so the candidate is known.
  const ClearanceList at_500 = {{asteroidAt(500, 0), ClearShape::circle, 400}};
  EXPECT_TRUE(search(at_500, {.point = {0, 0}}, {.new_buffer = 100})) << "exactly 400 + 100 away";
  EXPECT_FALSE(search(at_500, {.point = {0, 0}}, {.new_buffer = 100.001}));
}

TEST_F(ClearSpotTest, StationsKeepTheirStationClearanceWhilePlacingStations) {
  const Entity station = env.SpaceStation().setTemplate("Small Station").setPosition(20000, 0);
  const ClearanceList list = {{station, ClearShape::circle, 1000}};
  const auto is_station = [](Entity e) { return isObjectType(e, "SpaceStation"); };
  EXPECT_TRUE(search(list, {.point = {0, 0}}, {.new_buffer = 12000}));
  EXPECT_FALSE(search(list, {.point = {0, 0}}, {.new_buffer = 12000, .is_station = is_station}));
  EXPECT_TRUE(search(list, {.point = {-4000, 0}}, {.new_buffer = 12000, .is_station = is_station}));
}

TEST_F(ClearSpotTest, AllBlockedGivesNothing) {
  const ClearanceList list = {{asteroidAt(0, 0), ClearShape::circle, 5000}};
  EXPECT_FALSE(search(list, {.point = {0, 0}, .distance = 1000}, {.max_tries = 50}));
}

TEST_F(ClearSpotTest, ZonesBlockTheirInsideAndLeaveNoArtifact) {
  const Entity zone = env.Zone().setPoints({-100, -100, 100, -100, 100, 100, -100, 100});
  const std::size_t objects = env.getAllObjects().size();
  EXPECT_FALSE(search({{zone, ClearShape::zone, {}}}, {.point = {0, 0}}));
  EXPECT_TRUE(search({{zone, ClearShape::zone, {}}}, {.point = {500, 0}}));
  EXPECT_EQ(env.getAllObjects().size(), objects);
}

TEST_F(ClearSpotTest, MalformedEntriesRaiseTheirErrors) {
  const Entity rock = asteroidAt(9000, 0);
  struct Case {
    ClearanceEntry entry;
    std::string_view error;
  };
  const Case cases[] = {
      {{rock, std::nullopt, 10},
       "function findClearSpot expects an object list table where each item in the table is identified by shape, "
       "but item index 2's shape was nil"},
      {{Entity(), ClearShape::circle, 10},
       "function findClearSpot expects a space object or table as the object in the object list table item index 2, "
       "but got a nil instead"},
      {{rock, ClearShape::circle, std::nullopt},
       "function findClearSpot expects a distance number as the dist value in the object list table item index 2, "
       "but got a nil instead"},
  };
  for (const Case& c : cases) {
    const ClearanceList list = {{rock, ClearShape::circle, 10}, c.entry};
    try {
      search(list, {.point = {0, 0}});
      ADD_FAILURE() << "no error for " << c.error;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.what(), std::string(c.error));
    }
  }
}

}  // namespace
}  // namespace tarnholm
