#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class NaturalSystems : public testing::Test {
 protected:
  // A ship without shields: a body, a hull and an engine.
  Entity ship(double x, double y) {
    const Entity e = env.createEntity();
    e.getOrCreate<Transform>();
    placeAt(e, {x, y});
    e.assign(Patch<Physics>().set(Physics::kSize, PhysicsSize{100, {}}));
    e.assign(Patch<Hull>().set(&Hull::current, 1000.0).set(&Hull::max, 1000.0));
    e.assign(Patch<ImpulseEngine>());
    return e;
  }
  void run(int ticks, double delta) {
    for (int i = 0; i < ticks; ++i) host.tick(delta);
  }
  static double distance(Entity a, Entity b) {
    const Vec2 p = *a.getPosition();
    const Vec2 q = *b.getPosition();
    return std::hypot(p.x - q.x, p.y - q.y);
  }

  TestHost host;
  Environment env{host};
};

void expectAt(Entity e, Vec2 expected) {
  const Vec2 p = *e.getPosition();
  EXPECT_NEAR(p.x, expected.x, 1e-6);
  EXPECT_NEAR(p.y, expected.y, 1e-6);
}

TEST_F(NaturalSystems, OrbitCarriesABodyAQuarterTurnInAQuarterPeriod) {
  const Entity sun = env.Planet().setPosition(1000, 1000);
  const Entity planet = env.Planet().setPosition(4000, 1000).setOrbit(sun, 40);
  for (int i = 0; i < 100; ++i) {
    host.tick(0.1);
    ASSERT_NEAR(distance(planet, sun), 3000.0, 1e-6);
  }
  // Angles grow towards south, as rotations do.
  expectAt(planet, {1000, 4000});
  run(5, 0);
  expectAt(planet, {1000, 4000});
}

TEST_F(NaturalSystems, OrbitFollowsItsMovingTargetAndOutlivesIt) {
  const Entity sun = env.Planet();
  const Entity planet = env.Planet().setPosition(2000, 0).setOrbit(sun, 8);
  const Entity held = env.Planet().setPosition(2000, 500).setOrbit(planet, 0);
  const Entity moon = env.Planet().setPosition(1000, 0).setOrbit(planet, 2);
  run(20, 0.1);  // a quarter turn of the planet, a full one of the moon
  expectAt(planet, {0, 2000});
  expectAt(held, {0, 2500});
  expectAt(moon, {-1000, 2000});

  // The moon goes on circling the planet's last place.
  planet.destroy();
  run(5, 0.1);
  expectAt(moon, {0, 1000});
  expectAt(held, {0, 2500});
}

TEST_F(NaturalSystems, SpinTurnsByItsRate) {
  const Entity planet = env.Planet().setRotation(10).setAxialRotationTime(20);
  run(10, 0.5);
  EXPECT_DOUBLE_EQ(*planet.getRotation(), 10.0 + 5 * 18.0);
  run(3, 0);
  EXPECT_DOUBLE_EQ(*planet.getRotation(), 100.0);
}

// What spins is found once and kept from tick to tick; each of these changes must show on the
// very next tick, for every body, those whose values the change moved in their pools too.
TEST(Spin, EveryChangeToWhatSpinsShowsOnTheNextTick) {
  struct Case {
    const char* change;
    void (*apply)(Environment& env, std::vector<Entity>& bodies);
  };
  const Case cases[] = {
      {"more spinning bodies than the pools held",
       [](Environment& env, std::vector<Entity>& bodies) {
         for (int i = 0; i < 100; ++i) {
           const Entity e = env.createEntity();
           e.getOrCreate<Transform>();
           bodies.push_back(e.setRotation(i).setSpin(0.25 * i + 1.0));
         }
       }},
      {"the first body destroyed", [](Environment&, std::vector<Entity>& bodies) { bodies[0].destroy(); }},
      {"the first body's spin taken away", [](Environment&, std::vector<Entity>& bodies) { bodies[0].setSpin(0); }},
      {"the first body's transform taken away",
       [](Environment&, std::vector<Entity>& bodies) { bodies[0].remove<Transform>(); }},
      {"a new rate set", [](Environment&, std::vector<Entity>& bodies) { bodies[1].setSpin(-7.5); }},
      {"a rate written in place",
       [](Environment&, std::vector<Entity>& bodies) { bodies[1].get<Spin>()->rate = -7.5; }},
      {"the still body set spinning", [](Environment&, std::vector<Entity>& bodies) { bodies[3].setSpin(4); }},
  };
  constexpr double kDelta = 0.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TestHost host;
    Environment env{host};
    std::vector<Entity> bodies;
    for (const double rate : {3.0, 1.5, 0.75, 0.0}) {
      const Entity e = env.createEntity();
      e.getOrCreate<Transform>();
      bodies.push_back(e.setRotation(10 * rate).setSpin(rate));
    }
    host.tick(kDelta);
    c.apply(env, bodies);
    std::vector<std::optional<double>> expected;
    for (const Entity& e : bodies) {
      const auto* spin = e.get<Spin>();
      const auto rotation = e.getRotation();
      expected.push_back(rotation && spin ? *rotation + spin->rate * kDelta : rotation);
    }
    host.tick(kDelta);
    for (std::size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(bodies[i].getRotation(), expected[i]) << "body " << i;
  }
}

TEST_F(NaturalSystems, WormHoleTeleportsEachShipOnceToTheTargetOfTheMoment) {
  const Entity hole = env.WormHole().setPosition(0, 0).setTargetPosition(50000, -20000);
  const Entity first = ship(1000, 0);
  const Entity second = ship(0, 1500);  // arrives later
  std::vector<std::pair<Entity, Entity>> calls;
  hole.onTeleportation([&](Entity wormhole, Entity teleported) {
    calls.emplace_back(wormhole, teleported);
    wormhole.setTargetPosition(-50000, 0);  // the next one goes elsewhere
  });

  run(10, 0.1);
  EXPECT_TRUE(calls.empty());
  EXPECT_LT(distance(first, hole), 1000.0);
  run(50, 0.1);
  ASSERT_EQ(calls.size(), 2U);
  EXPECT_EQ(calls[0], std::make_pair(hole, first));
  EXPECT_EQ(calls[1], std::make_pair(hole, second));
  expectAt(first, {50000, -20000});
  expectAt(second, {-50000, 0});
  EXPECT_EQ(first.getHull(), 1000.0);
  run(10, 0.1);
  EXPECT_EQ(calls.size(), 2U);
}

TEST_F(NaturalSystems, WormHoleWithoutDestinationHoldsWhatReachesItsCentre) {
  const Entity hole = env.WormHole().setPosition(3000, 3000);
  const Entity caught = ship(3500, 3000);
  int calls = 0;
  hole.onTeleportation([&](Entity, Entity) { ++calls; });
  run(30, 0.1);
  expectAt(caught, {3000, 3000});
  EXPECT_EQ(calls, 0);
}

TEST_F(NaturalSystems, OnlyBodiesThatAreNotStaticAreDrawnIn) {
  env.WormHole().setPosition(0, 0);
  const Entity asteroid = env.Asteroid().setPosition(1000, 0);
  const Entity planet = env.Planet().setPlanetRadius(100).setPosition(0, 1000);
  const Entity decoration = env.VisualAsteroid().setPosition(-1000, 0);
  const Entity outside = ship(0, -2600);
  host.tick(0.1);
  EXPECT_LT(asteroid.getPosition()->x, 1000.0);
  EXPECT_EQ(planet.getPosition(), (Vec2{0, 1000}));
  EXPECT_EQ(decoration.getPosition(), (Vec2{-1000, 0}));
  EXPECT_EQ(outside.getPosition(), (Vec2{0, -2600}));
}

TEST_F(NaturalSystems, BlackHoleDamagesMoreTheCloserAndDestroysWhatItHolds) {
  const Entity hole = env.BlackHole().setPosition(0, 0);
  const Entity near = ship(1000, 0);
  const Entity far = ship(0, 4000);
  std::vector<std::pair<Entity, Entity>> destroyed;
  near.onDestruction([&](Entity victim, Entity by) { destroyed.emplace_back(victim, by); });

  host.tick(0.1);
  const double near_damage = 1000.0 - near.getHull();
  const double far_damage = 1000.0 - far.getHull();
  EXPECT_GT(far_damage, 0.0);
  EXPECT_GT(near_damage, far_damage);

  run(30, 0.1);
  ASSERT_TRUE(near.isValid());
  EXPECT_EQ(near.getPosition(), (Vec2{0, 0}));
  run(150, 0.1);
  EXPECT_FALSE(near.isValid());
  ASSERT_EQ(destroyed.size(), 1U);
  EXPECT_EQ(destroyed[0], std::make_pair(near, hole));
}

// A station stays where it stands. Its harm falls with the square of closeness, as the pull
// does: a station near the edge of the range is worn down slowly, one deep inside is destroyed.
TEST_F(NaturalSystems, BlackHoleWearsAStationDownWhereItStandsAndWormHolesLeaveStations) {
  // A station: a static body with a hull.
  const auto station = [&](double x, double y) {
    const Entity e = ship(x, y);
    e.remove<ImpulseEngine>();
    e.getOrCreate<Physics>()->type = PhysicsType::Static;
    return e;
  };
  const Entity hole = env.BlackHole().setPosition(0, 0);  // range 5000
  const Entity planet = env.Planet().setPlanetRadius(100).setPosition(0, 2000);
  env.WormHole().setPosition(100000, 0);
  const Entity kept = station(101000, 0);
  struct Case {
    double distance;
    double damage;  // in one tick of 0.1 s: 100 a second at the centre, times closeness squared
  };
  const Case cases[] = {{1000, 6.4}, {2000, 3.6}, {4800, 0.016}, {4999, 4e-7}, {5001, 0.0}};
  std::vector<Entity> stations;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const double angle = static_cast<double>(i) * 0.7;
    stations.push_back(station(std::cos(angle) * cases[i].distance, std::sin(angle) * cases[i].distance));
  }
  std::vector<Vec2> places;
  for (const Entity& s : stations) places.push_back(*s.getPosition());
  std::vector<std::pair<Entity, Entity>> destroyed;
  stations[0].onDestruction([&](Entity victim, Entity by) { destroyed.emplace_back(victim, by); });

  host.tick(0.1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(stations[i].getPosition(), places[i]) << cases[i].distance;
    EXPECT_NEAR(1000.0 - stations[i].getHull(), cases[i].damage, 1e-9) << cases[i].distance;
  }
  EXPECT_EQ(planet.getPosition(), (Vec2{0, 2000}));
  EXPECT_EQ(kept.getPosition(), (Vec2{101000, 0}));

  // 1000 hull at 64 a second: gone in the sixteenth second, while the station near the edge has
  // lost less than 3.
  run(150, 0.1);
  ASSERT_TRUE(stations[0].isValid());
  run(10, 0.1);
  EXPECT_FALSE(stations[0].isValid());
  ASSERT_EQ(destroyed.size(), 1U);
  EXPECT_EQ(destroyed[0], std::make_pair(stations[0], hole));
  EXPECT_GT(stations[2].getHull(), 997.0);
  EXPECT_EQ(stations[2].getPosition(), places[2]);
  EXPECT_EQ(kept.getHull(), 1000.0);
}

}  // namespace
}  // namespace tarnholm
