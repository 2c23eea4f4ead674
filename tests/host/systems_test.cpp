#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "host/script_error.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class Systems : public testing::Test {
 protected:
  // A ship without shields: a body, a hull and an engine.
  Entity ship(double x, double y, double radius = 100) {
    const Entity e = env.createEntity();
    e.getOrCreate<Transform>();
    placeAt(e, {x, y});
    e.assign(Patch<Physics>().set(Physics::kSize, PhysicsSize{radius, {}}));
    e.assign(Patch<Hull>().set(&Hull::current, 1000.0).set(&Hull::max, 1000.0));
    e.assign(Patch<ImpulseEngine>());
    return e;
  }
  Entity playerShip(double x, double y) {
    const Entity e = ship(x, y);
    e.assign(Patch<PlayerControl>());
    e.assign(Patch<Reactor>().set(&Reactor::energy, 800.0).set(&Reactor::max_energy, 1000.0));
    e.assign(Patch<MissileTubes>()
                 .set(&MissileTubes::magazine, &MissileMagazine::storage_homing, 2.0)
                 .set(&MissileTubes::magazine, &MissileMagazine::max_homing, 4.0)
                 .set(&MissileTubes::magazine, &MissileMagazine::storage_nuke, 1.0)
                 .set(&MissileTubes::magazine, &MissileMagazine::max_nuke, 2.0));
    return e;
  }
  void run(int ticks, double delta) {
    for (int i = 0; i < ticks; ++i) host.tick(delta);
  }

  TestHost host;
  Environment env{host};
};

TEST_F(Systems, ProbeFliesArrivesOnceAndExpiresOnce) {
  const Entity probe = env.ScanProbe().setLifetime(10).setTarget(3000, 4000);
  std::vector<Vec2> arrivals;
  int expired = 0;
  probe.onArrival([&](Entity e, double x, double y) {
    EXPECT_EQ(e, probe);
    arrivals.push_back({x, y});
  });
  probe.onExpiration([&](Entity e) {
    EXPECT_EQ(e, probe);
    EXPECT_TRUE(e.isValid());
    ++expired;
  });

  host.tick(1);
  EXPECT_EQ(probe.getPosition(), (Vec2{600, 800}));
  EXPECT_EQ(probe.getLifetime(), 9.0);
  run(3, 1);
  EXPECT_TRUE(arrivals.empty());
  host.tick(1);
  EXPECT_EQ(probe.getPosition(), (Vec2{3000, 4000}));
  ASSERT_EQ(arrivals.size(), 1U);
  EXPECT_EQ(arrivals[0], (Vec2{3000, 4000}));
  run(3, 1);
  EXPECT_EQ(arrivals.size(), 1U);
  EXPECT_EQ(probe.getPosition(), (Vec2{3000, 4000}));

  // Paused ticks count nothing down.
  run(5, 0);
  EXPECT_EQ(probe.getLifetime(), 2.0);
  host.tick(1);
  EXPECT_EQ(expired, 0);
  host.tick(1);
  EXPECT_EQ(expired, 1);
  EXPECT_FALSE(probe.isValid());
  run(2, 1);
  EXPECT_EQ(expired, 1);
}

TEST_F(Systems, ArrivalCallbackMaySendTheProbeOn) {
  const Entity probe = env.ScanProbe().setPosition(0, 0).setTarget(0, 0);
  probe.setSpeed(500);
  int arrivals = 0;
  probe.onArrival([&](Entity e, double, double) {
    if (++arrivals == 1) e.setTarget(1000, 0);
  });
  host.tick(1);
  EXPECT_EQ(arrivals, 1);
  ASSERT_TRUE(probe.has<MoveTo>());
  EXPECT_EQ(probe.getSpeed(), 500.0);
  run(2, 1);
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(probe.getPosition(), (Vec2{1000, 0}));
}

TEST_F(Systems, ArrivedProbeKeepsItsFlightForTheNextPoint) {
  const Entity probe = env.ScanProbe().setPosition(0, 0).setTarget(1000, 0);
  probe.setSpeed(500);
  std::vector<Vec2> arrivals;
  probe.onArrival([&](Entity, double x, double y) { arrivals.push_back({x, y}); });
  run(3, 1);
  EXPECT_EQ(arrivals, (std::vector<Vec2>{{1000, 0}}));
  EXPECT_EQ(probe.getTarget(), (std::variant<Entity, Vec2>(Vec2{1000, 0})));
  EXPECT_EQ(probe.getSpeed(), 500.0);
  EXPECT_NE(env.getEntityExportString(probe).find("setSpeed(500)"), std::string::npos);

  // A new point: the speed and the callback set before still hold.
  probe.setTarget(1000, 1000);
  host.tick(1);
  EXPECT_EQ(probe.getPosition(), (Vec2{1000, 500}));
  run(2, 1);
  EXPECT_EQ(arrivals, (std::vector<Vec2>{{1000, 0}, {1000, 1000}}));
}

TEST_F(Systems, FailingExpiryCallbackIsLoggedAndTheEntityStillRemoved) {
  const Entity probe = env.ScanProbe().setLifetime(1);
  probe.onExpiration([](Entity) { throw ScriptError("boom"); });
  host.tick(1);
  EXPECT_FALSE(probe.isValid());
  EXPECT_TRUE(host.log().contains("ERROR: on_expire: boom"));
}

TEST_F(Systems, PlayerShipPicksUpASupplyDrop) {
  const Entity player = playerShip(0, 0);
  const Entity cpu = ship(0, 100);
  const Entity drop = env.SupplyDrop().setPosition(5000, 0).setEnergy(500);
  drop.setWeaponStorage("Homing", 4).setWeaponStorage("Nuke", 1);
  std::vector<Entity> picked;
  drop.onPickUp([&](Entity item, Entity by) {
    EXPECT_TRUE(item.isValid());
    picked = {item, by};
  });

  host.tick(1);
  EXPECT_TRUE(drop.isValid());
  drop.setPosition(0, 140);  // touches the CPU ship and the player ship (100 + 50 >= 140)
  host.tick(1);
  EXPECT_FALSE(drop.isValid());
  EXPECT_EQ(picked, (std::vector<Entity>{drop, player}));
  EXPECT_EQ(player.getEnergy(), 1000.0);
  EXPECT_EQ(player.getWeaponStorage("Homing"), 4);
  EXPECT_EQ(player.getWeaponStorage("Nuke"), 2);
  EXPECT_FALSE(cpu.has<Reactor>());
}

TEST_F(Systems, PickupCallbackMayUndoOtherPickupsOfTheSameTick) {
  // The first drop's callback acts on the drops that the same ship touches later in this tick.
  const struct {
    const char* what;
    void (*act)(Entity other);
    bool other_stays;
  } cases[] = {
      {"destroys them", [](Entity other) { other.destroy(); }, false},
      {"takes their pickup away", [](Entity other) { other.allowPickup(false); }, true},
      {"explodes them", [](Entity other) { other.explode(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestHost world;
    Environment here{world};
    const Entity player = here.PlayerSpaceship().setTemplate("Atlantis").setPosition(0, 0).setEnergy(0);
    const Entity first = here.SupplyDrop().setPosition(10, 0).setEnergy(1);
    const std::vector<Entity> others{here.SupplyDrop().setPosition(-10, 0).setEnergy(10),
                                     here.SupplyDrop().setPosition(0, 10).setEnergy(100)};
    first.onPickUp([&](Entity, Entity) {
      for (const Entity other : others) c.act(other);
    });
    world.tick(0.05);
    EXPECT_FALSE(first.isValid());
    EXPECT_EQ(player.getEnergy(), 1.0);
    for (const Entity other : others) EXPECT_EQ(other.isValid(), c.other_stays);
  }
}

TEST_F(Systems, PickupNeverLowersWhatIsAboveTheMaximum) {
  const Entity player = playerShip(0, 0).setEnergy(1500);
  env.SupplyDrop().setEnergy(100);
  host.tick(1);
  EXPECT_EQ(player.getEnergy(), 1500.0);
  EXPECT_TRUE(host.getEntitiesWithComponent<Entity>("pickup").empty());
}

TEST_F(Systems, CollisionCallbackRunsEveryTickWhileTouching) {
  const Entity artifact = env.Artifact().setPosition(0, 0);
  const Entity cpu = ship(150, 0);
  const Entity player = playerShip(-5000, 0);
  env.Mine().setPosition(0, 50);  // two sensors never touch
  std::vector<Entity> hits;
  artifact.onCollision([&](Entity self, Entity other) {
    EXPECT_EQ(self, artifact);
    hits.push_back(other);
  });
  run(2, 1);
  EXPECT_EQ(hits, (std::vector<Entity>{cpu, cpu}));

  hits.clear();
  artifact.onPlayerCollision([&](Entity, Entity other) { hits.push_back(other); });
  host.tick(1);
  EXPECT_TRUE(hits.empty());
  player.setPosition(0, 199);
  host.tick(1);
  EXPECT_EQ(hits, (std::vector<Entity>{player}));
  player.setPosition(0, 201);
  host.tick(1);
  EXPECT_EQ(hits.size(), 1U);
}

TEST_F(Systems, CollisionCallbackMayExplodeItsEntity) {
  const Entity artifact = env.Artifact();
  const Entity first = ship(0, 10);
  ship(0, -10);
  std::vector<Entity> hits;
  artifact.onCollision([&](Entity self, Entity other) {
    hits.push_back(other);
    other.takeDamage(100);
    self.explode();
  });
  host.tick(1);
  EXPECT_EQ(hits, (std::vector<Entity>{first}));
  EXPECT_FALSE(artifact.isValid());
}

TEST_F(Systems, MineExplodesAfterItsDelayWithDamageFallingToTheEdge) {
  const Entity mine = env.Mine().setPosition(0, 0);
  const Entity near = ship(0, 500);  // touches: 500 <= 600 + 100
  const Entity far = ship(800, 0);   // within the blast only
  const Entity outside = ship(1100, 0);
  host.tick(0.5);
  EXPECT_TRUE(mine.isValid());
  near.setPosition(0, 650);
  host.tick(0.5);
  EXPECT_TRUE(mine.isValid());
  EXPECT_EQ(near.getHull(), 1000.0);
  host.tick(0.5);
  EXPECT_FALSE(mine.isValid());
  EXPECT_DOUBLE_EQ(near.getHull(), 1000.0 - (160.0 - 130.0 * 0.65));
  EXPECT_DOUBLE_EQ(far.getHull(), 1000.0 - (160.0 - 130.0 * 0.8));
  EXPECT_EQ(outside.getHull(), 1000.0);
}

TEST_F(Systems, MineIgnoresItsLayerAndNonShips) {
  const Entity layer = ship(0, 100);
  const Entity mine = env.Mine();
  mine.get<DelayedExplodeOnTouch>()->owner = layer;
  const Entity station = env.createEntity();
  station.getOrCreate<Transform>();
    placeAt(station, {0, -100});
  station.assign(Patch<Physics>().set(&Physics::type, PhysicsType::Static).set(Physics::kSize, PhysicsSize{300, {}}));
  run(4, 1);
  EXPECT_TRUE(mine.isValid());

  const Entity intruder = ship(100, 0);
  int hits_on_layer = 0;
  layer.onTakingDamage([&](Entity, Entity by) {
    EXPECT_EQ(by, layer);
    ++hits_on_layer;
  });
  run(2, 1);
  EXPECT_FALSE(mine.isValid());
  EXPECT_LT(intruder.getHull(), 1000.0);
  EXPECT_EQ(hits_on_layer, 1);
}

TEST_F(Systems, ExplodeOnTouchBlowsUpAtOnce) {
  const Entity rock = env.createEntity();
  rock.assign(Patch<Transform>());
  rock.assign(Patch<Physics>().set(&Physics::type, PhysicsType::Sensor).set(Physics::kSize, PhysicsSize{120, {}}));
  rock.assign(Patch<ExplodeOnTouch>()
                  .set(&ExplodeOnTouch::damage_at_center, 35.0)
                  .set(&ExplodeOnTouch::damage_at_edge, 35.0)
                  .set(&ExplodeOnTouch::blast_range, 120.0));
  env.ScanProbe().setPosition(0, 50);  // a sensor touches no sensor
  host.tick(1);
  ASSERT_TRUE(rock.isValid());
  const Entity rammer = ship(0, 100, 50);
  host.tick(1);
  EXPECT_FALSE(rock.isValid());
  EXPECT_EQ(rammer.getHull(), 965.0);
}

TEST_F(Systems, TouchesReachABodyThatGrew) {
  // A rock too small to reach the ship beside it, ticked once so that the widest rock is known,
  // then grown through the object interface until it touches: the next tick finds the touch.
  const Entity rock = env.createEntity();
  rock.assign(Patch<Transform>());
  rock.assign(Patch<Physics>().set(Physics::kSize, PhysicsSize{10, {}}));
  rock.assign(Patch<ExplodeOnTouch>().set(&ExplodeOnTouch::blast_range, 100.0));
  ship(0, 500, 50);
  host.tick(1);
  ASSERT_TRUE(rock.isValid());
  rock.setSize(1000);
  host.tick(1);
  EXPECT_FALSE(rock.isValid());
}

constexpr double kShipRadius = 100.0;
constexpr double kRockRadius = 50.0;
constexpr double kTouching = kShipRadius + kRockRadius;

// A ship that found no rock within reach skips its touch search while it stays near where it
// looked and no rock changed. Each case changes one thing at a time and checks that the skipped
// search never hides a touch, on both sides of the touching distance.
class TouchSearch : public Systems {
 protected:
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
};

TEST_F(TouchSearch, ShipCreepingUpOnARockSetsItOffOnTheTickItFirstTouches) {
  // Steps far below the room a search leaves, about that room, and beyond it.
  for (const double step : {1.0, 7.0, 60.0, 249.0, 251.0, 400.0, 900.0}) {
    SCOPED_TRACE(step);
    const Entity target = rock(0, 0);
    const Entity creeper = ship(1000, 0, kShipRadius);
    settle();
    for (double x = 1000.0; target.isValid() && x > 0.0;) {
      x = std::max(0.0, x - step);
      creeper.setPosition(x, 0);
      host.tick(0.05);
      EXPECT_EQ(target.isValid(), x > kTouching) << "at " << x;
    }
    EXPECT_FALSE(target.isValid());
    creeper.destroy();
  }
}

TEST_F(TouchSearch, RockMovedTowardsAStandingShipGoesOffOnceItTouches) {
  const Entity standing = ship(0, 0, kShipRadius);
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
  ship(0, 0, kShipRadius);
  const Entity far = rock(5000, 0);
  settle();
  const Entity near = rock(0, kTouching);
  host.tick(0.05);
  EXPECT_FALSE(near.isValid());
  EXPECT_TRUE(far.isValid());
}

TEST_F(TouchSearch, StandingShipThatGrowsSetsOffTheRockItNowReaches) {
  const Entity grower = ship(0, 0, kShipRadius);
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
  ship(0, 0, kShipRadius);
  const Entity target = rock(kTouching, 0, false);
  settle();
  EXPECT_TRUE(target.isValid());
  giveBody(target, kRockRadius);
  host.tick(0.05);
  EXPECT_FALSE(target.isValid());
}

TEST_F(TouchSearch, RockBroughtFromAfarGoesOffWhileAnotherDriftsFarAway) {
  // The drifting rock changes the rocks on every tick; the standing ship's search still sees the
  // rock that arrives beside it from another cell, on both sides of the touching distance.
  const Entity standing = ship(0, 0, kShipRadius);
  const Entity target = rock(40'000, 0);
  const Entity drifter = rock(200'000, 0);
  double drift = 200'000.0;
  const auto tick = [&] {
    drifter.setPosition(drift += 1.0, 0);
    host.tick(0.05);
  };
  for (int i = 0; i < 3; ++i) tick();
  target.setPosition(kTouching + 1.0, 0);
  for (int i = 0; i < 3; ++i) tick();
  EXPECT_TRUE(target.isValid());
  target.setPosition(0, -kTouching);
  tick();
  EXPECT_FALSE(target.isValid());
  EXPECT_TRUE(standing.isValid());
  EXPECT_TRUE(drifter.isValid());
}

TEST_F(TouchSearch, ShipsMadeOrMovedInMemoryAfterASearchStillSetOffRocks) {
  // Made after the ships searched: a ship beside a rock, and enough bodies besides that every
  // ship's body and place move in memory.
  const Entity early = ship(0, 0, kShipRadius);
  const Entity first = rock(10'000, 0);
  const Entity second = rock(20'000, 0);
  settle();
  for (int i = 0; i < 300; ++i) ship(-100'000.0 - 1000.0 * i, 0, kShipRadius);
  ship(10'000, kTouching, kShipRadius);
  host.tick(0.05);
  EXPECT_FALSE(first.isValid());
  settle();
  early.setPosition(20'000 - kTouching, 0);
  host.tick(0.05);
  EXPECT_FALSE(second.isValid());
}

}  // namespace
}  // namespace tarnholm
