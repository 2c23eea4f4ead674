// Objects about a point: the draws of each (angle, then distance), the form that turns the angle
// into radians, the asteroid size and the hook.
#include "libs/mission_kit/around_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "host/rng.h"
#include "kit_world.h"

namespace tarnholm::testing_kit {
namespace {

constexpr Vec2 kCentre{1000, -500};

AroundPointDef rocks(KitWorld& world, int amount) {
  return {.make = [&world] { return world.env.VisualAsteroid(); }, .amount = amount, .centre = kCentre,
          .dist_min = 100, .dist_max = 900};
}

// Each form lands exactly where its own arithmetic puts the drawn angle and distance: the forms
// differ in the last bit, and a world keeps its own.
TEST(KitAroundPoint, EachDegreeFormPlacesByItsOwnArithmetic) {
  struct Case {
    DegreeForm form;
    double (*radians)(double degrees);
  };
  const Case cases[] = {
      {DegreeForm::per_radian, [](double a) { return a / (180.0 / std::numbers::pi); }},
      {DegreeForm::times_pi_over_180, [](double a) { return a * std::numbers::pi / 180; }},
      {DegreeForm::over_180_times_pi, [](double a) { return a / 180 * std::numbers::pi; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.form));
    KitWorld world(7);
    // Made before the draws are queued: a new object takes draws of its own.
    std::vector<Entity> pool;
    for (int n = 0; n < 40; ++n) pool.push_back(world.env.Nebula());
    std::vector<std::pair<double, double>> drawn;
    for (int n = 0; n < 40; ++n) {
      drawn.emplace_back(n * 8.9 + 0.37, 100 + n * 19.3);
      world.host.rng().queueTestDraw(0, 360, drawn.back().first);
      world.host.rng().queueTestDraw(100, 900, drawn.back().second);
    }
    AroundPointDef def = rocks(world, 40);
    def.make = [&pool, next = std::size_t{0}]() mutable { return pool[next++]; };
    def.degrees = c.form;
    const std::vector<Entity> made = placeRandomAroundPoint(world.env, def);
    EXPECT_EQ(world.host.rng().pendingTestDraws(), 0U);
    ASSERT_EQ(made.size(), 40U);
    EXPECT_EQ(made, pool);
    for (std::size_t n = 0; n < made.size(); ++n) {
      const auto [angle, dist] = drawn[n];
      const double r = c.radians(angle);
      EXPECT_EQ(made[n].getPosition(), (Vec2{kCentre.x + std::cos(r) * dist, kCentre.y + std::sin(r) * dist}));
    }
  }
}

// The size is an asteroid's (ten draws, from 10 to 390) only where asked, and for any kind made.
TEST(KitAroundPoint, AnAsteroidSizeOnlyWhereAsked) {
  for (const bool sized : {false, true}) {
    SCOPED_TRACE(sized);
    KitWorld world;
    AroundPointDef def = rocks(world, 1);
    def.asteroid_size = sized;
    // Made first: a new asteroid draws a size of its own.
    const Entity rock = world.env.VisualAsteroid();
    const double unsized = rock.getSize();
    def.make = [rock] { return rock; };
    world.host.rng().queueTestDraw(0, 360, 10);
    world.host.rng().queueTestDraw(100, 900, 500);
    if (sized) {
      world.host.rng().queueTestDraw(1, 100, 100);
      for (int n = 0; n < 2; ++n) world.host.rng().queueTestDraw(1, 75, 75);
      for (int n = 0; n < 7; ++n) world.host.rng().queueTestDraw(1, 20, 1);
    }
    const std::vector<Entity> made = placeRandomAroundPoint(world.env, def);
    EXPECT_EQ(world.host.rng().pendingTestDraws(), 0U);
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(made[0].getSize(), sized ? 257 : unsized);
  }
}

// The hook sees each object placed and sized, before the next is made; none for an amount of 0
// or below.
TEST(KitAroundPoint, TheHookSeesEachObjectInTurn) {
  struct Case {
    int amount;
    std::size_t made;
  };
  const Case cases[] = {{-1, 0}, {0, 0}, {1, 1}, {5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    KitWorld world;
    std::vector<Entity> seen;
    AroundPointDef def = rocks(world, c.amount);
    def.asteroid_size = true;
    def.then = [&](Entity made) {
      EXPECT_TRUE(made.getPosition().has_value());
      EXPECT_GE(made.getSize(), 10);
      seen.push_back(made);
    };
    const std::vector<Entity> made = placeRandomAroundPoint(world.env, def);
    EXPECT_EQ(made.size(), c.made);
    EXPECT_EQ(seen, made);
    for (const Entity rock : made) {
      const Vec2 at = *rock.getPosition();
      const double dist = std::hypot(at.x - kCentre.x, at.y - kCentre.y);
      EXPECT_GE(dist, 100 - 1e-6);
      EXPECT_LE(dist, 900 + 1e-6);
    }
  }
}

}  // namespace
}  // namespace tarnholm::testing_kit
