// A ship that found no rock within reach skips its touch search while it stays near where it
// looked and no rock changed. Each case changes one thing at a time and checks that the skipped
// search never hides a touch, on both sides of the touching distance.
#include <gtest/gtest.h>

#include <algorithm>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

constexpr double kShipRadius = 100.0;
constexpr double kRockRadius = 50.0;
constexpr double kTouching = kShipRadius + kRockRadius;

class TouchSearch : public testing::Test {
 protected:
  // A ship without shields: a body, a hull and an engine that does not move it.
  Entity ship(double x, double y) {
    const Entity e = env.createEntity();
    e.getOrCreate<Transform>();
    placeAt(e, {x, y});
    e.assign(Patch<Physics>().set(Physics::kSize, PhysicsSize{kShipRadius, {}}));
    e.assign(Patch<Hull>().set(&Hull::current, 1000.0).set(&Hull::max, 1000.0));
    e.assign(Patch<ImpulseEngine>());
    return e;
  }
  // A rock that blows up when a ship touches it; without `body`, it has no body yet.
  Entity rock(double x, double y, bool body = true) {
    const Entity e = env.createEntity();
    e.getOrCreate<Transform>();
    placeAt(e, {x, y});
    if (body) giveBody(e, kRockRadius);
    e.assign(Patch<ExplodeOnTouch>().set(&ExplodeOnTouch::blast_range, 10.0));
    return e;
  }
  static void giveBody(Entity e, double radius) {
    e.assign(Patch<Physics>().set(Physics::kSize, PhysicsSize{radius, {}}));
  }
  // Ticks enough for every ship to have searched and found the rocks clear.
  void settle() {
    for (int i = 0; i < 3; ++i) host.tick(0.05);
  }

  TestHost host;
  Environment env{host};
};

TEST_F(TouchSearch, ShipCreepingUpOnARockSetsItOffOnTheTickItFirstTouches) {
  // Steps far below the room a search leaves, about that room, and beyond it.
  for (const double step : {1.0, 7.0, 60.0, 249.0, 251.0, 400.0, 900.0}) {
    SCOPED_TRACE(step);
    const Entity target = rock(0, 0);
    const Entity creeper = ship(1000, 0);
    settle();
    double x = 1000.0;
    while (target.isValid()) {
      x = std::max(0.0, x - step);
      creeper.setPosition(x, 0);
      host.tick(0.05);
      EXPECT_EQ(target.isValid(), x > kTouching) << "at " << x;
    }
    creeper.destroy();
  }
}

TEST_F(TouchSearch, RockMovedTowardsAStandingShipGoesOffOnceItTouches) {
  const Entity standing = ship(0, 0);
  const Entity target = rock(600, 0);
  settle();
  target.setPosition(kTouching + 1.0, 0);
  settle();
  EXPECT_TRUE(target.isValid());
  target.setPosition(kTouching, 0);
  host.tick(0.05);
  EXPECT_FALSE(target.isValid());
  EXPECT_TRUE(standing.isValid());
}

TEST_F(TouchSearch, RockMadeBesideAStandingShipGoesOff) {
  ship(0, 0);
  const Entity far = rock(5000, 0);
  settle();
  const Entity near = rock(0, kTouching);
  host.tick(0.05);
  EXPECT_FALSE(near.isValid());
  EXPECT_TRUE(far.isValid());
}

TEST_F(TouchSearch, StandingShipThatGrowsSetsOffTheRockItNowReaches) {
  const Entity grower = ship(0, 0);
  const Entity target = rock(kTouching + 20.0, 0);
  settle();
  giveBody(grower, kShipRadius + 19.0);
  settle();
  EXPECT_TRUE(target.isValid());
  giveBody(grower, kShipRadius + 20.0);
  host.tick(0.05);
  EXPECT_FALSE(target.isValid());
}

TEST_F(TouchSearch, RockThatGainsABodyBesideAStandingShipGoesOff) {
  ship(0, 0);
  const Entity target = rock(kTouching, 0, false);
  settle();
  EXPECT_TRUE(target.isValid());
  giveBody(target, kRockRadius);
  host.tick(0.05);
  EXPECT_FALSE(target.isValid());
}

}  // namespace
}  // namespace tarnholm
