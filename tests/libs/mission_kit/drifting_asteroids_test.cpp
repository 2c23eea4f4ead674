// Drifting asteroids: a step along the course, the turn, and the way back in from a corner band
// for one that has left the map.
#include "libs/mission_kit/drifting_asteroids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "host/rng.h"

#include "kit_world.h"

namespace tarnholm::testing_kit {
namespace {

TEST(KitDriftingAsteroids, AnAsteroidOnTheMapMovesItsTravelAndTurns) {
  KitWorld world;
  const Entity rock = world.env.Asteroid().setPosition(1000, 2000);
  DriftCourse course{.angle = 90, .travel = 100, .curve = 0.05};
  driftAsteroid(world.env, rock, course, {});
  const Vec2 at = rock.getPosition().value_or(Vec2{});
  EXPECT_NEAR(at.x, 1000, 1e-6);
  EXPECT_NEAR(at.y, 2100, 1e-6);
  EXPECT_DOUBLE_EQ(course.angle, 90.05);
  // Exactly on the bound is still on the map.
  rock.setPosition(150000, -150000);
  driftAsteroid(world.env, rock, course, {});
  EXPECT_NE(rock.getPosition(), (Vec2{150000, -150000}));
  EXPECT_LT(rock.getPosition().value_or(Vec2{}).y, -150000 + 101);
}

// The step of one tick is kept for the next: a course given a new angle or travel between ticks
// moves by the new one.
TEST(KitDriftingAsteroids, AKeptStepGivesWayToANewAngleOrTravel) {
  struct Case {
    const char* what;
    double angle;
    double travel;
    Vec2 expected;
  };
  const Case cases[] = {
      {"the same course", 90, 100, {1000, 2100}},
      {"a new travel", 90, 40, {1000, 2040}},
      {"a new angle", 180, 100, {900, 2000}},
  };
  for (const Case& c : cases) {
    KitWorld world;
    const Entity rock = world.env.Asteroid().setPosition(1000, 2000);
    DriftCourse course{.angle = 90, .travel = 100};
    driftAsteroid(world.env, rock, course, {});
    course.angle = c.angle;
    course.travel = c.travel;
    rock.setPosition(1000, 2000);
    driftAsteroid(world.env, rock, course, {});
    const Vec2 at = rock.getPosition().value_or(Vec2{});
    EXPECT_NEAR(at.x, c.expected.x, 1e-6) << c.what;
    EXPECT_NEAR(at.y, c.expected.y, 1e-6) << c.what;
  }
}

// A course along -0 steps by -0 across: a rock on the line y = -0 stays on that side of it.
TEST(KitDriftingAsteroids, AZeroAngleOfEitherSignKeepsTheSignOfItsStep) {
  KitWorld world;
  const Entity rock = world.env.Asteroid().setPosition(0, -0.0);
  DriftCourse course{.angle = 0.0, .travel = 100};
  driftAsteroid(world.env, rock, course, {});
  EXPECT_FALSE(std::signbit(rock.getPosition().value_or(Vec2{}).y));
  course.angle = -0.0;
  rock.setPosition(0, -0.0);
  driftAsteroid(world.env, rock, course, {});
  EXPECT_TRUE(std::signbit(rock.getPosition().value_or(Vec2{}).y));
}

TEST(KitDriftingAsteroids, OneOffTheMapComesBackInTheCornerItsNewCourseLeadsFrom) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    KitWorld world(seed);
    const Entity rock = world.env.Asteroid().setPosition(150001, 0);
    DriftCourse course{.angle = 10, .travel = 100, .curve = 0};
    driftAsteroid(world.env, rock, course, {.straight_below = 0});
    const Vec2 at = rock.getPosition().value_or(Vec2{});
    const int quadrant = static_cast<int>(course.angle / 90);
    const bool east = quadrant == 1 || quadrant == 2;
    const bool south = quadrant >= 2;
    EXPECT_GE(std::abs(at.x), 100000) << seed;
    EXPECT_LE(std::abs(at.x), 150000) << seed;
    EXPECT_EQ(at.x > 0, east) << seed << " at angle " << course.angle;
    EXPECT_EQ(at.y > 0, south) << seed << " at angle " << course.angle;
    const double diagonal = 45 + 90 * quadrant;
    EXPECT_LE(std::abs(course.curve), 0.08);
    EXPECT_EQ(course.curve >= 0, course.angle < diagonal) << seed << " at angle " << course.angle;
  }
}

TEST(KitDriftingAsteroids, ANewAngleOfExactlyNinetyComesInEastAndNorthWithAPositiveCurve) {
  KitWorld world;
  world.host.rng().queueTestDraw(0, 360, 90);
  world.host.rng().queueTestDraw(1, 100, 99);
  world.host.rng().queueTestDraw(0, 0.08, 0.05);
  const Entity rock = world.env.Asteroid().setPosition(0, -150001);
  DriftCourse course;
  driftAsteroid(world.env, rock, course, {.straight_below = 85});
  EXPECT_EQ(world.host.rng().pendingTestDraws(), 0U);
  const Vec2 at = rock.getPosition().value_or(Vec2{});
  EXPECT_GE(at.x, 100000);
  EXPECT_LE(at.y, -100000);
  EXPECT_DOUBLE_EQ(course.curve, 0.05);
}

// A rule whose courses come back curved on a low roll: just below the bound curved, on it straight.
TEST(KitDriftingAsteroids, ACourseThatCurvesOnALowRollComesBackCurvedOnlyBelowTheBound) {
  struct Case {
    double roll;
    bool curved;
  };
  for (const Case c : {Case{49.9, true}, Case{50, false}}) {
    KitWorld world;
    world.host.rng().queueTestDraw(0, 360, 10);
    world.host.rng().queueTestDraw(1, 100, c.roll);
    if (c.curved) world.host.rng().queueTestDraw(0, 0.08, 0.05);
    const Entity rock = world.env.Asteroid().setPosition(0, -150001);
    DriftCourse course;
    driftAsteroid(world.env, rock, course, {.reentry_curves_below = true});
    EXPECT_EQ(world.host.rng().pendingTestDraws(), 0U) << c.roll;
    EXPECT_DOUBLE_EQ(course.curve, c.curved ? 0.05 : 0) << c.roll;
  }
}

TEST(KitDriftingAsteroids, ACurveIsNoneBelowTheRollAndWithinItsRangeAbove) {
  int straight = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    KitWorld world(seed);
    const double curve = drawDriftCurve(world.env, {.straight_below = 85}, -0.08);
    EXPECT_GE(curve, -0.08);
    EXPECT_LE(curve, 0.08);
    straight += curve == 0 ? 1 : 0;
  }
  EXPECT_GT(straight, 20);
  KitWorld world;
  EXPECT_EQ(drawDriftCurve(world.env, {.straight_below = 101}, -0.08), 0);
}

// A field's tries: each draws its spot, and one the hook refuses makes nothing and draws no more.
TEST(KitDriftingAsteroids, AFieldMakesAnAsteroidAtEachSpotTheHookLeavesClear) {
  struct Case {
    const char* what;
    std::function<bool(Vec2)> clear;
    std::size_t made;
  };
  int asked = 0;
  const Case cases[] = {
      {"no hook", {}, 30},
      {"every other spot", [&asked](Vec2) { return ++asked % 2 == 0; }, 15},
      {"no spot", [](Vec2) { return false; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KitWorld world;
    Rng draws = world.host.rng();
    const std::vector<Entity> field =
        makeDriftField(world.env, {.rule = {.straight_below = 85}, .spread = 5000, .clear = c.clear});
    ASSERT_EQ(field.size(), c.made);
    for (const Entity rock : field) {
      const Vec2 at = *rock.getPosition();
      EXPECT_LE(std::abs(at.x), 5000);
      EXPECT_LE(std::abs(at.y), 5000);
      const DriftCourse* course = rock.get<DriftCourse>();
      ASSERT_NE(course, nullptr);
      EXPECT_GE(course->angle, 0);
      EXPECT_LE(course->angle, 360);
      EXPECT_GE(course->travel, 40);
      EXPECT_LE(course->travel, 220);
      EXPECT_LE(std::abs(course->curve), 0.08);
    }
    if (c.made == 0) {
      for (int n = 0; n < 60; ++n) draws.random(-5000, 5000);
      const double next = world.env.random(0, 1);
      EXPECT_EQ(next, draws.random(0, 1));
    }
  }
}

TEST(KitDriftingAsteroids, AFieldDriftsWhileOneOfItsAsteroidsExists) {
  KitWorld world;
  std::vector<Entity> field = makeDriftField(world.env, {.tries = 2, .spread = 1000});
  ASSERT_EQ(field.size(), 2U);
  const Vec2 before = *field[1].getPosition();
  field[0].destroy();
  EXPECT_TRUE(driftField(world.env, field, {}));
  EXPECT_NE(*field[1].getPosition(), before);
  field[1].destroy();
  EXPECT_FALSE(driftField(world.env, field, {}));
  EXPECT_FALSE(driftField(world.env, {}, {}));
}

}  // namespace
}  // namespace tarnholm::testing_kit
