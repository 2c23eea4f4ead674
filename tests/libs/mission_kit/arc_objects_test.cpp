#include "libs/mission_kit/arc_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/rng.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class ArcObjectsTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  ArcDef arc(double amount, double start, double end) {
    return {.make = [this] { return env.Nebula(); }, .amount = amount, .centre = {1000, -500},
            .distance = 20000, .start_arc = start, .end_arc = end};
  }
  // The angle (0 east) and the distance of an object from the arc's centre.
  static double angleOf(Entity object) {
    const Vec2 at = *object.getPosition();
    const double angle = std::atan2(at.y + 500, at.x - 1000) * 180 / std::numbers::pi;
    return angle < 0 ? angle + 360 : angle;
  }
  static double distanceOf(Entity object) {
    const Vec2 at = *object.getPosition();
    return std::hypot(at.x - 1000, at.y + 500);
  }
};

// Thirty over the 20 degrees from bearing 350 to bearing 10, through north: twenty one degree apart
// from angle 261 to 280, then ten drawn over the arc.
TEST_F(ArcObjectsTest, MoreThanTheArcHoldsFillsEveryWholeDegreeFirst) {
  ArcDef def = arc(30, 350, 10);
  def.bearings = true;
  const ArcObjects made = createRandomAlongArc(env, def);
  ASSERT_EQ(made.objects.size(), 30U);
  for (std::size_t k = 0; k < 20; ++k) EXPECT_NEAR(angleOf(made.objects[k]), 261.0 + static_cast<double>(k), 1e-6);
  for (std::size_t k = 20; k < 30; ++k) {
    EXPECT_GE(angleOf(made.objects[k]), 260 - 1e-6);
    EXPECT_LE(angleOf(made.objects[k]), 280 + 1e-6);
  }
  for (const Entity object : made.objects) EXPECT_NEAR(distanceOf(object), 20000, 1e-6);
  EXPECT_EQ(made.last, made.objects.back().getPosition());
}

// The mission's form of the call: the ends are bearings only when asked (350 to 10 then runs
// from angle 260, else from angle 350 on through 0), and every radius lies within the jitter.
TEST_F(ArcObjectsTest, TheOfferedFormTakesBearingsOnlyWhenAsked) {
  const struct {
    bool bearings;
    double first;
  } cases[] = {{true, 261}, {false, 351}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bearings);
    const std::vector<Entity> made = createRandomAlongArc(env, [this] { return env.Nebula(); }, 25, 1000, -500, 20000,
                                                          350, 10, 100, c.bearings);
    ASSERT_EQ(made.size(), 25U);
    for (std::size_t k = 0; k < 20; ++k) {
      EXPECT_NEAR(std::remainder(angleOf(made[k]) - c.first - static_cast<double>(k), 360), 0, 1e-6) << k;
    }
    for (const Entity object : made) {
      EXPECT_GE(distanceOf(object), 19900 - 1e-6);
      EXPECT_LE(distanceOf(object), 20100 + 1e-6);
    }
  }
}

// Thirty over the same 20 degrees, every one at a drawn angle: none stands on the whole degrees
// in order.
TEST_F(ArcObjectsTest, DrawnAnglesOnlyDrawsEveryAngle) {
  ArcDef def = arc(30, 350, 10);
  def.bearings = true;
  def.drawn_angles_only = true;
  const ArcObjects made = createRandomAlongArc(env, def);
  ASSERT_EQ(made.objects.size(), 30U);
  int on_the_degree = 0;
  for (std::size_t k = 0; k < 20; ++k) {
    on_the_degree += std::abs(angleOf(made.objects[k]) - (261.0 + static_cast<double>(k))) < 1e-6 ? 1 : 0;
  }
  EXPECT_EQ(on_the_degree, 0);
  for (const Entity object : made.objects) {
    EXPECT_GE(angleOf(object), 260 - 1e-6);
    EXPECT_LE(angleOf(object), 280 + 1e-6);
  }
}

TEST_F(ArcObjectsTest, CountsFollowTheWholeParts) {
  const struct {
    double amount;
    double start;
    double end;
    std::size_t made;
  } cases[] = {
      {80, 10, 49.5, 79},  // 39 whole degrees and the whole part of 40.5
      {50, 0, 60, 50},     // all drawn
      {60, 0, 60, 60},     // not more than the arc: all drawn
      {61, 0, 60, 61},     // 60 whole degrees and one drawn
      {7.9, 0, 60, 7},
      {1, 350, 10, 1},     // through 0 as angles too
      {0.5, 0, 60, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(createRandomAlongArc(env, arc(c.amount, c.start, c.end)).objects.size(), c.made)
        << c.amount << " over " << c.start << " to " << c.end;
  }
}

TEST_F(ArcObjectsTest, AnArcWithoutObjectsHasNoLastPosition) {
  EXPECT_EQ(createRandomAlongArc(env, arc(0, 0, 90)).last, std::nullopt);
}

// Over many draws the angles reach both ends of the arc and the radii both ends of their spread.
TEST_F(ArcObjectsTest, DrawnAnglesAndRadiiSpanTheirRanges) {
  // 40 over 40 degrees: none stands on a whole degree, every angle is drawn.
  ArcDef def = arc(40, 100, 140);
  def.randomize = 1000;
  double low_angle = 360, high_angle = 0, low_radius = 1e9, high_radius = 0;
  for (int round = 0; round < 20; ++round) {
    for (const Entity object : createRandomAlongArc(env, def).objects) {
      low_angle = std::min(low_angle, angleOf(object));
      high_angle = std::max(high_angle, angleOf(object));
      low_radius = std::min(low_radius, distanceOf(object));
      high_radius = std::max(high_radius, distanceOf(object));
    }
  }
  EXPECT_GE(low_angle, 100 - 1e-6);
  EXPECT_LT(low_angle, 101);
  EXPECT_LE(high_angle, 140 + 1e-6);
  EXPECT_GT(high_angle, 139);
  EXPECT_GE(low_radius, 19000 - 1e-6);
  EXPECT_LT(low_radius, 19050);
  EXPECT_LE(high_radius, 21000 + 1e-6);
  EXPECT_GT(high_radius, 20950);
}

TEST_F(ArcObjectsTest, OnlyAsteroidsAreResizedAndOnlyWhenAsked) {
  ArcDef def = arc(30, 0, 90);
  def.resize_asteroids = true;
  const double nebula_size = env.Nebula().getSize();
  for (const Entity nebula : createRandomAlongArc(env, def).objects) EXPECT_EQ(nebula.getSize(), nebula_size);
  def.make = [this] { return env.Asteroid(); };
  for (const Entity asteroid : createRandomAlongArc(env, def).objects) {
    EXPECT_GE(asteroid.getSize(), 10);
    EXPECT_LE(asteroid.getSize(), 390);
  }
  def.resize_asteroids = false;
  def.make = [this] { return env.Asteroid().setSize(5); };
  for (const Entity asteroid : createRandomAlongArc(env, def).objects) EXPECT_EQ(asteroid.getSize(), 5);
}

// Drawn first, the size takes the draws right after the object's angle and radius, before the
// asteroid's own.
TEST_F(ArcObjectsTest, ASizeDrawnFirstTakesTheDrawsBeforeTheObjectsOwn) {
  for (const bool first : {false, true}) {
    ArcDef def = arc(1, 0, 90);
    def.make = [this] { return env.Asteroid(); };
    def.resize_asteroids = true;
    def.size_drawn_first = first;
    Rng replay = host.rng();
    replay.random(0, 90);
    replay.random(0, 0);
    double size = replay.random(1, 100);
    for (int draw = 0; draw < 2; ++draw) size += replay.random(1, 75);
    for (int draw = 0; draw < 7; ++draw) size += replay.random(1, 20);
    const ArcObjects made = createRandomAlongArc(env, def);
    ASSERT_EQ(made.objects.size(), 1U);
    EXPECT_EQ(made.objects[0].getSize() == size, first);
  }
}

// The hook sees each object placed and sized, before the next one is made.
TEST_F(ArcObjectsTest, TheHookSeesEachObjectInPlaceBeforeTheNextIsMade) {
  ArcDef def = arc(3, 0, 90);
  def.make = [this] { return env.Asteroid(); };
  def.resize_asteroids = true;
  std::vector<Entity> seen;
  def.then = [&](Entity made) {
    EXPECT_TRUE(made.getPosition());
    EXPECT_GE(made.getSize(), 10);
    EXPECT_EQ(host.getAllObjects<Entity>().size(), seen.size() + 1);
    seen.push_back(made);
  };
  EXPECT_EQ(createRandomAlongArc(env, def).objects, seen);
  EXPECT_EQ(seen.size(), 3U);
}

}  // namespace
}  // namespace tarnholm

namespace tarnholm {
namespace {

// The hook makes what it likes at each point of the arc, and the points it drops make nothing.
TEST_F(ArcObjectsTest, APlacingHookMakesOrDropsEachPoint) {
  ArcDef def = arc(6, 0, 90);
  int asked = 0;
  def.place_at = [&](Vec2 at) -> std::optional<Entity> {
    if (++asked % 2 == 0) return std::nullopt;
    return env.Asteroid().setPosition(at.x, at.y);
  };
  const ArcObjects made = createRandomAlongArc(env, def);
  EXPECT_EQ(asked, 6);
  ASSERT_EQ(made.objects.size(), 3U);
  for (const Entity rock : made.objects) {
    EXPECT_NEAR(distanceOf(rock), 20000, 1e-6);
    EXPECT_LE(angleOf(rock), 90);
  }
  EXPECT_TRUE(made.last.has_value());
}

}  // namespace
}  // namespace tarnholm

namespace tarnholm {
namespace {

// Several objects at each angle: the amount counts angles, whether they are whole degrees or
// drawn, and each object of an angle has a radius of its own.
TEST_F(ArcObjectsTest, EachAngleHoldsTheObjectsPerAngle) {
  struct Case {
    int per_angle;
    double amount;
    std::size_t made;
    std::size_t on_whole_degrees;
  };
  const Case cases[] = {
      {1, 5, 5, 0},
      {3, 5, 15, 0},
      {1, 12, 12, 10},
      {3, 12, 36, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.per_angle * 100 + static_cast<int>(c.amount));
    ArcDef def = arc(c.amount, 0, 10);
    def.randomize = 500;
    def.objects_per_angle = c.per_angle;
    const ArcObjects made = createRandomAlongArc(env, def);
    ASSERT_EQ(made.objects.size(), c.made);
    const auto per = static_cast<std::size_t>(c.per_angle);
    for (std::size_t k = 0; k < made.objects.size(); ++k) {
      const std::size_t angle_index = k / per;
      if (k < c.on_whole_degrees) {
        EXPECT_NEAR(angleOf(made.objects[k]), 1.0 + static_cast<double>(angle_index), 1e-6);
      }
      EXPECT_NEAR(angleOf(made.objects[k]), angleOf(made.objects[angle_index * per]), 1e-6);
      EXPECT_NEAR(distanceOf(made.objects[k]), 20000, 500 + 1e-6);
    }
    if (per > 1) {
      EXPECT_NE(distanceOf(made.objects[0]), distanceOf(made.objects[1]));
    }
    EXPECT_EQ(made.last, made.objects.back().getPosition());
  }
}

}  // namespace
}  // namespace tarnholm
