#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/simulation_fixture.h"
#include "host/systems/piloting.h"

namespace tarnholm {
namespace {

class Autopilot : public SimulationTest {
 protected:
  // A Diver Uvud ship, the CPU ships' enemy, that stands idle; `hull` hit points and no shields.
  Entity enemy(double x, double y, double hull = 500) {
    const Entity e = cpu("Adder MK5", x, y).setFaction("Diver Uvud").setShieldsMax({});
    return e.setHullMax(hull).setHull(hull);
  }
  static Entity weaponsTarget(Entity ship) {
    return ship.get<WeaponsTarget>() ? ship.get<WeaponsTarget>()->entity : Entity();
  }
};

TEST_F(Autopilot, FlyTowardsArrivesAndThenDefendsTheLocation) {
  const Entity ship = cpu("Adder MK5", 0, 0).orderFlyTowards(0, 4000);  // due south: it turns first
  host.tick(kFrame);
  EXPECT_EQ(ship.getOrder(), "Fly towards");
  ASSERT_TRUE(runUntil(120, [&] { return ship.getOrder() == "Defend Location"; }));
  EXPECT_LE(distanceBetween(*ship.getPosition(), {0, 4000}), 500.0);
  EXPECT_EQ(ship.getOrderTargetLocation(), (Vec2{0, 4000}));
  runFor(30, 0.1);
  EXPECT_LE(distanceBetween(*ship.getPosition(), {0, 4000}), 500.0);
}

TEST_F(Autopilot, FlyTowardsFightsAnEnemyOnTheWayThenGoesOn) {
  const Entity ship = cpu("Adder MK5", 0, 0).orderFlyTowards(8000, 0);
  const Entity foe = enemy(3000, 300, 10);
  bool fought_on_the_way = false;
  foe.onTakingDamage([&](Entity, Entity by) { fought_on_the_way = by == ship && ship.getOrder() == "Fly towards"; });
  ASSERT_TRUE(runUntil(
      300, [&] { return !foe.isValid(); }, 0.1));
  EXPECT_TRUE(fought_on_the_way);
  EXPECT_TRUE(runUntil(
      200, [&] { return ship.getOrder() == "Defend Location"; }, 0.1));
}

TEST_F(Autopilot, BlindFlightIgnoresEnemiesAndEndsIdle) {
  const Entity ship = cpu("Adder MK5", 0, 0).orderFlyTowardsBlind(6000, 0);
  const Entity foe = enemy(3000, 300);
  ASSERT_TRUE(runUntil(
      200, [&] { return ship.getOrder() == "Idle"; }, 0.1));
  EXPECT_LE(distanceBetween(*ship.getPosition(), {6000, 0}), 500.0);
  EXPECT_EQ(foe.getHull(), 500.0);
}

TEST_F(Autopilot, OrderWhoseTargetIsGoneTurnsIntoRoamingWhereTheShipIs) {
  const std::vector<std::pair<std::string, std::function<void(Entity, Entity)>>> orders{
      {"attack", [](Entity s, Entity t) { s.orderAttack(t); }},
      {"defend target", [](Entity s, Entity t) { s.orderDefendTarget(t); }},
      {"dock", [](Entity s, Entity t) { s.orderDock(t); }},
      {"retreat", [](Entity s, Entity t) { s.orderRetreat(t); }},
      {"formation", [](Entity s, Entity t) { s.orderFlyFormation(t, 400, 0); }},
  };
  for (const auto& [name, give] : orders) {
    SCOPED_TRACE(name);
    const Entity ship = cpu("Adder MK5", 1000, 2000);
    const Entity target = env.SpaceStation().setTemplate("Small Station").setPosition(9000, 0);
    give(ship, target);
    host.tick(kFrame);
    EXPECT_NE(ship.getOrder(), "Roaming");
    target.destroy();
    const Vec2 at = *ship.getPosition();
    host.tick(kFrame);
    EXPECT_EQ(ship.getOrder(), "Roaming");
    EXPECT_EQ(ship.getOrderTargetLocation(), at);
  }
}

TEST_F(Autopilot, FormationOffsetsAreInTheLeadersFrame) {
  struct Case {
    double leader_rotation;
    Vec2 offset;
    Vec2 expected;  // relative to the leader
  };
  // Off the right wing, off the tail: north-pointing (rotation -90) first, then east-pointing.
  const Case cases[] = {
      {-90, {400, 0}, {400, 0}},
      {-90, {0, 400}, {0, 400}},
      {0, {400, 0}, {0, 400}},
      {0, {0, 400}, {-400, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.leader_rotation << " " << c.offset.x << "," << c.offset.y);
    const Entity leader = cpu("Phobos T3", 20000, 0).setRotation(c.leader_rotation);
    const Entity wingman = cpu("Adder MK5", 18000, -1500).orderFlyFormation(leader, c.offset.x, c.offset.y);
    runFor(90, 0.1);
    const Vec2 place{20000 + c.expected.x, c.expected.y};
    EXPECT_LE(distanceBetween(*wingman.getPosition(), place), 150.0);
    EXPECT_NEAR(wrapDegrees(*wingman.getRotation() - c.leader_rotation), 0.0, 1.0);
    leader.destroy();
    wingman.destroy();
  }
}

// A wingman makes for its place in the frame the leader has now, turned afresh whenever the
// leader's heading changed by as little as a bit, not in the frame of the tick before.
TEST_F(Autopilot, FormationPlaceFollowsEveryTurnOfTheLeader) {
  struct Case {
    const char* name;
    double rotation_then, rotation_now;
  };
  const Case cases[] = {
      {"held", 30, 30},
      {"turned a little", 0, 1e-7},
      {"turned by a bit", -90, std::nextafter(-90.0, 0.0)},
      {"turned about", 0, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec2 offset{4000, 3000};
    // Both without impulse: they stay where they are put, and the wingman turns to its place.
    const Entity leader = cpu("Phobos T3", 0, 0).setImpulseMaxSpeed(0, 0).setRotation(c.rotation_then);
    const Entity wingman = cpu("Adder MK5", -7000, 0).setImpulseMaxSpeed(0, 0);
    wingman.orderFlyFormation(leader, offset.x, offset.y);
    host.tick(kFrame);
    leader.setRotation(c.rotation_now);
    host.tick(kFrame);
    const Vec2 place = *leader.getPosition() + rotated(offset, *leader.getRotation() + 90.0);
    const std::optional<double> heading = wingman.get<Helm>()->target_rotation;
    ASSERT_TRUE(heading.has_value());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*heading),
              std::bit_cast<std::uint64_t>(bearing(*wingman.getPosition(), place)));
    leader.destroy();
    wingman.destroy();
  }
}

TEST_F(Autopilot, WingmanKeepsUpWithAMovingLeader) {
  const Entity leader = cpu("Phobos T3", 0, 0).orderFlyTowardsBlind(100000, 0);
  const Entity wingman = cpu("Adder MK5", -2000, 1000).orderFlyFormation(leader, 0, 600);
  runFor(150, 0.1);
  const Vec2 lead = *leader.getPosition();
  EXPECT_GT(lead.x, 5000.0);
  EXPECT_LE(distanceBetween(*wingman.getPosition(), {lead.x - 600, lead.y}), 300.0);
}

// A wingman in its place matches its leader's speed; wingmen of two leaders, made in turn, each
// match their own.
TEST_F(Autopilot, WingmenMadeInTurnEachMatchTheirOwnLeadersSpeed) {
  const Entity moving = cpu("Phobos T3", 0, 0).orderFlyTowardsBlind(100000, 0);
  const Entity still = cpu("Phobos T3", 0, 5000);
  runFor(5);
  std::vector<std::pair<Entity, Entity>> wings;  // wingman, leader
  for (int i = 0; i < 2; ++i) {
    for (const Entity& leader : {moving, still}) {
      // Right in its place, 400 off the tail of a leader that points east.
      const Vec2 lead = *leader.getPosition();
      wings.emplace_back(cpu("Phobos T3", lead.x - 400, lead.y).orderFlyFormation(leader, 0, 400), leader);
    }
  }
  const double speed = std::hypot(moving.getVelocity()->x, moving.getVelocity()->y);
  ASSERT_GT(speed, 0.0);
  host.tick(kFrame);
  for (const auto& [wingman, leader] : wings) {
    const double top = wingman.get<ImpulseEngine>()->max_speed_forward;
    EXPECT_EQ(wingman.get<Helm>()->impulse_request, leader == moving ? speed / top : 0.0);
  }
}

TEST_F(Autopilot, RoamingHuntsTheNearestEnemyInSensorRange) {
  const Entity ship = cpu("Adder MK5", 0, 0).orderRoaming();
  cpu("Adder MK5", 0, 3000);  // a friend, nearer
  const Entity far = enemy(-12000, 0);
  const Entity near = enemy(8000, 0);
  const Entity beyond = enemy(0, 40000);
  host.tick(kFrame);
  EXPECT_EQ(weaponsTarget(ship), near);
  near.destroy();
  host.tick(kFrame);
  EXPECT_EQ(weaponsTarget(ship), far);
  far.destroy();
  host.tick(kFrame);
  EXPECT_FALSE(weaponsTarget(ship).isValid());
  EXPECT_TRUE(beyond.isValid());
}

TEST_F(Autopilot, RoamingWithNoEnemyInSensorRangeMakesForTheNearestOneAnywhere) {
  const Entity ship = cpu("Adder MK5", 0, 0).orderRoaming();
  runFor(3);
  EXPECT_EQ(ship.getPosition(), std::optional(Vec2{0, 0}));  // nobody to fight anywhere
  const Entity farther = enemy(-50000, 0);
  const Entity nearest = enemy(0, 45000);
  runFor(10);
  EXPECT_LT(distanceBetween(ship, nearest), 44900.0);
  EXPECT_GT(distanceBetween(ship, farther), 50000.0);
  EXPECT_FALSE(weaponsTarget(ship).isValid());
  EXPECT_TRUE(runUntil(600, [&] { return weaponsTarget(ship) == nearest; }));
}

// The search widens past the friends that crowd the sensor range, and finds the enemy beyond them
// as it would among nobody; with no enemy at all, it finds none however many friends there are.
TEST_F(Autopilot, RoamingPastManyFriendsMakesForTheEnemyBeyondThem) {
  const Entity ship = cpu("Adder MK5", 0, 0).orderRoaming();
  for (int i = 1; i <= 200; ++i) cpu("Adder MK5", 1000.0 * i, 30'000).orderIdle();
  runFor(3);
  EXPECT_EQ(ship.getPosition(), std::optional(Vec2{0, 0}));
  const Entity foe = enemy(0, -1'500'000);
  runFor(10);
  EXPECT_LT(ship.getPosition()->y, 0.0);
  EXPECT_LT(distanceBetween(ship, foe), 1'499'900.0);
  EXPECT_FALSE(weaponsTarget(ship).isValid());
}

TEST_F(Autopilot, StandGroundTurnsToFireWithoutMoving) {
  const Entity ship = cpu("Adder MK5", 0, 0).orderStandGround();
  const Entity foe = enemy(0, 700);
  runFor(20, 0.1);
  EXPECT_LE(distanceBetween(*ship.getPosition(), {0, 0}), 1.0);
  EXPECT_NEAR(wrapDegrees(*ship.getRotation() - 90.0), 0.0, 1.0);
  EXPECT_LT(foe.getHull(), 500.0);
}

// The helm takes the bearing of the destination afresh whenever either end has moved by as little
// as a bit, a zero's sign among them, and not from the course worked out on the tick before.
TEST_F(Autopilot, HeadingFollowsEveryChangeOfEitherEndOfTheCourse) {
  struct Case {
    const char* name;
    Vec2 ship_then, goal_then, ship_now, goal_now;
  };
  const Case cases[] = {
      {"goal unchanged", {0, 0}, {1000, 0}, {0, 0}, {1000, 0}},
      {"goal's zero turns negative", {0, 0}, {1000, 0}, {0, 0}, {1000, -0.0}},
      {"goal's zero turns positive", {0, 0}, {1000, -0.0}, {0, 0}, {1000, 0}},
      {"goal a bit off", {0, 0}, {1000, 0}, {0, 0}, {1000, 1e-300}},
      {"ship a bit off", {0, 0}, {1000, 0}, {0, 1e-300}, {1000, 0}},
      {"ship's zero turns negative", {0, 0}, {1000, -0.0}, {0, -0.0}, {1000, -0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without impulse the ship stays where it is put.
    const Entity ship = cpu("Adder MK5", c.ship_then.x, c.ship_then.y).setImpulseMaxSpeed(0, 0);
    ship.orderFlyTowardsBlind(c.goal_then.x, c.goal_then.y);
    host.tick(kFrame);
    ship.setPosition(c.ship_now.x, c.ship_now.y);
    ship.orderFlyTowardsBlind(c.goal_now.x, c.goal_now.y);
    host.tick(kFrame);
    const std::optional<double> heading = ship.get<Helm>()->target_rotation;
    ASSERT_TRUE(heading.has_value());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*heading), std::bit_cast<std::uint64_t>(bearing(c.ship_now, c.goal_now)));
    ship.destroy();
  }
}

TEST_F(Autopilot, FarDestinationIsJumpedWhenTheDriveIsChargedAndNothingJams) {
  struct Case {
    const char* name;
    double destination;
    double charge;
    bool jammed;
    bool jumps;
  };
  const Case cases[] = {
      {"far and charged", 100000, 1000000, false, true},
      {"within impulse reach", 9000, 1000000, false, false},
      {"not charged", 100000, 0, false, false},
      {"jammed", 100000, 1000000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity carrier = cpu("Jump Carrier", 0, 0).setJumpDriveCharge(c.charge).orderFlyTowards(c.destination, 0);
    const Entity jammer = env.WarpJammer().setPosition(0, 3000);
    if (!c.jammed) jammer.destroy();
    runFor(12, 0.1);
    const double x = carrier.getPosition()->x;
    if (c.jumps) {
      // The jump covers the distance seen when it started; the ship flew on during the delay.
      EXPECT_GT(x, 100000.0);
      EXPECT_LT(x, 101000.0);
      EXPECT_LT(carrier.getJumpDriveCharge(), 1000000.0);
    } else {
      EXPECT_LT(x, 1000.0);
    }
    carrier.destroy();
    if (jammer.isValid()) jammer.destroy();
  }
}

// An Adder MK5 at (0, y), pointing east, that attacks `foe`.
Entity attacker(Environment& env, double y, Entity foe) {
  return env.CpuShip().setTemplate("Adder MK5").setPosition(0, y).setRotation(0).orderAttack(foe);
}

// Each piloted ship's parts are found once and kept from tick to tick; each of these changes must
// show on the very next tick, for the ship changed and for the others, whose parts it may have
// moved in their pools. Four Adder MK5s attack an enemy 3500 east of the first: with their beams
// they close in, with their tube alone they stand off at 4000.
TEST(PilotParts, EveryChangeToAShipsPartsShowsOnTheNextTick) {
  enum class Then { Attacks, Untouched, Halts, Jumps, Undocks, TurnsSouth };
  struct Case {
    const char* change;
    void (*apply)(Environment& env, std::vector<Entity>& ships, Entity foe);  // to ships[1], mostly
    Then then;  // what ships[1] does on the next tick
  };
  const Case cases[] = {
      // Those that make their helm and aim on their first flight move those of the others.
      {"ships made after the walk, every other one with a helm and aimed at the first ship",
       [](Environment& env, std::vector<Entity>& ships, Entity foe) {
         for (int i = 0; i < 50; ++i) {
           const Entity ship = attacker(env, -1000.0 - 100.0 * i, foe);
           if (i % 2 == 1) {
             ship.getOrCreate<Helm>();
             ship.getOrCreate<WeaponsTarget>()->entity = ships[0];
           }
           ships.push_back(ship);
         }
       },
       Then::Attacks},
      {"the first ship destroyed", [](Environment&, std::vector<Entity>& ships, Entity) { ships[0].destroy(); },
       Then::Attacks},
      {"the transform taken away",
       [](Environment&, std::vector<Entity>& ships, Entity) { ships[1].remove<Transform>(); }, Then::Untouched},
      {"the AI taken away", [](Environment&, std::vector<Entity>& ships, Entity) { ships[1].remove<AiController>(); },
       Then::Untouched},
      {"the helm taken away", [](Environment&, std::vector<Entity>& ships, Entity) { ships[1].remove<Helm>(); },
       Then::Attacks},
      {"the engine taken away",
       [](Environment&, std::vector<Entity>& ships, Entity) { ships[1].remove<ImpulseEngine>(); }, Then::Halts},
      {"the beams taken away",
       [](Environment&, std::vector<Entity>& ships, Entity) { ships[1].remove<BeamWeapons>(); }, Then::Halts},
      {"the beam mounts cleared",
       [](Environment&, std::vector<Entity>& ships, Entity) { ships[1].get<BeamWeapons>()->mounts.clear(); },
       Then::Halts},
      {"the beams and the tubes taken away",
       [](Environment&, std::vector<Entity>& ships, Entity) {
         ships[1].remove<BeamWeapons>();
         ships[1].remove<MissileTubes>();
       },
       Then::Attacks},
      {"the weapons' target taken away",
       [](Environment&, std::vector<Entity>& ships, Entity) { ships[1].remove<WeaponsTarget>(); }, Then::Attacks},
      {"a charged jump drive fitted, and a far destination ahead",
       [](Environment&, std::vector<Entity>& ships, Entity) {
         const Vec2 ahead = *ships[1].getPosition() + rotated(Vec2{100000, 0}, *ships[1].getRotation());
         ships[1].orderFlyTowardsBlind(ahead.x, ahead.y);
         ships[1].getOrCreate<JumpDrive>()->charge = 50000;
       },
       Then::Jumps},
      {"the order's target set in place to the next ship, due south",
       [](Environment&, std::vector<Entity>& ships, Entity) { ships[1].get<AiController>()->order_target = ships[2]; },
       Then::TurnsSouth},
      {"the docking port fitted anew, docking with another ship",
       [](Environment&, std::vector<Entity>& ships, Entity) {
         ships[1].remove<DockingPort>();
         auto& port = *ships[1].getOrCreate<DockingPort>();
         port.state = DockingState::Docking;
         port.target = ships[0];
       },
       Then::Undocks},
  };
  // Set before each tick, so that a helm the autopilot left alone shows.
  constexpr double kUntouched = -0.5;
  constexpr double kDelta = 1.0 / 60.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TestHost host;
    Environment env{host};
    loadFactionDefinitions(env);
    const Entity foe = env.CpuShip().setTemplate("Adder MK5").setFaction("Diver Uvud").setPosition(3500, 0).orderIdle();
    std::vector<Entity> ships;
    for (int i = 0; i < 4; ++i) ships.push_back(attacker(env, 1000.0 * i, foe));
    for (int i = 0; i < 30; ++i) host.tick(kDelta);
    // Twice: a part found before the change may still hold the values it held then.
    for (int round = 0; round < 2; ++round) {
      for (const Entity& e : ships) {
        if (auto* helm = e.get<Helm>()) helm->impulse_request = kUntouched;
      }
      if (round == 0) c.apply(env, ships, foe);
      host.tick(kDelta);

      for (std::size_t i = 0; i < ships.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "round " << round << ", ship " << i);
        const Entity& e = ships[i];
        if (!e.isValid()) continue;
        const Helm* helm = e.get<Helm>();
        ASSERT_TRUE(helm);
        switch (i == 1 ? c.then : Then::Attacks) {
          case Then::Attacks:
            EXPECT_GT(helm->impulse_request, 0.0);
            ASSERT_TRUE(e.get<WeaponsTarget>());
            EXPECT_EQ(e.get<WeaponsTarget>()->entity, foe);
            break;
          case Then::Untouched:
            EXPECT_EQ(helm->impulse_request, kUntouched);
            break;
          case Then::Halts:
            EXPECT_EQ(helm->impulse_request, 0.0);
            break;
          case Then::Jumps:
            EXPECT_EQ(helm->jump_distance, 50000.0);
            break;
          case Then::Undocks:
            EXPECT_EQ(e.get<DockingPort>()->state, DockingState::NotDocking);
            break;
          case Then::TurnsSouth:
            ASSERT_TRUE(helm->target_rotation);
            EXPECT_NEAR(*helm->target_rotation, 90.0, 1.0);
            break;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarnholm
