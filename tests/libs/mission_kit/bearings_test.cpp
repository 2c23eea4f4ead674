#include "libs/mission_kit/bearings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnholm {
namespace {

TEST(Bearings, CountClockwiseFromNorthAndLeadBackToThePoint) {
  struct Case {
    double x;
    double y;
    double bearing;
  };
  // The first point as seen from the origin.
  const Case cases[] = {{0, -10, 0}, {10, 0, 90}, {0, 10, 180}, {-10, 0, 270}, {10, -10, 45}, {-10, 10, 225}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_NEAR(angleFromVectorNorth(c.x, c.y, 0, 0), c.bearing, 1e-9);
    const Vec2 offset = vectorFromAngleNorth(c.bearing, std::hypot(c.x, c.y));
    EXPECT_NEAR(offset.x, c.x, 1e-9);
    EXPECT_NEAR(offset.y, c.y, 1e-9);
  }
}

TEST(Bearings, OnePointHasBearingZero) { EXPECT_EQ(angleFromVectorNorth(5, 5, 5, 5), 0); }

// A bearing below 0 or past 360 turns the same way round: -90 is west, 450 east.
TEST(Bearings, AnglesOutsideOneTurnWrapAround) {
  EXPECT_NEAR(vectorFromAngleNorth(-90, 10).x, -10, 1e-9);
  EXPECT_NEAR(vectorFromAngleNorth(-90, 10).y, 0, 1e-9);
  EXPECT_NEAR(vectorFromAngleNorth(450, 10).x, 10, 1e-9);
  EXPECT_NEAR(vectorFromAngleNorth(-450, 10).x, -10, 1e-9);
}

}  // namespace
}  // namespace tarnholm
