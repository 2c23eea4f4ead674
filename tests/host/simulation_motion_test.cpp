#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "host/simulation_fixture.h"
#include "host/systems/piloting.h"

namespace tarnholm {
namespace {

class Motion : public SimulationTest {
 protected:
  // A player ship pointing east with round figures: 100 forward, 50 reverse, 20 per second
  // squared, 10 degrees per second, warp 1000 per level, a jump drive of 5000 to 50000.
  Entity ship() {
    const Entity e = env.PlayerSpaceship().setTemplate("Atlantis").setPosition(0, 0).setRotation(0);
    e.setImpulseMaxSpeed(100, 50).setAcceleration(20).setRotationMaxSpeed(10);
    return e.setWarpDrive(true).setWarpSpeed(1000).setJumpDrive(true).setJumpDriveRange(5000, 50000);
  }
};

// Angles fold into (-180, 180] the way the remainder of a division by a full turn folds them, to
// the last bit: replays depend on every heading.
TEST(Piloting, WrapDegreesFoldsLikeTheRemainderOfATurn) {
  const double angles[] = {0.0,   -0.0,   1e-300, 90.5,   180.0,  -180.0, 180.25, -180.25, 359.999999,
                           360.0, -360.0, 361.5,  -361.5, 540.0,  -540.0, 719.75, 1e12,    -1e12};
  for (const double angle : angles) {
    SCOPED_TRACE(angle);
    double expected = std::fmod(angle, 360.0);
    if (expected > 180.0) expected -= 360.0;
    if (expected <= -180.0) expected += 360.0;
    const double wrapped = wrapDegrees(angle);
    EXPECT_EQ(wrapped, expected);
    EXPECT_EQ(std::signbit(wrapped), std::signbit(expected));
    EXPECT_GT(wrapped, -180.0);
    EXPECT_LE(wrapped, 180.0);
  }
  EXPECT_TRUE(std::isnan(wrapDegrees(std::nan(""))));
}

// Headings of up to two turns fold by a subtraction, wider ones by the remainder: both ways agree
// with the remainder bit for bit on either side of two turns and over a sweep of headings.
TEST(Piloting, WrapDegreesAgreesWithTheRemainderAroundTwoTurns) {
  const auto folded = [](double angle) {
    double expected = std::fmod(angle, 360.0);
    if (expected > 180.0) expected -= 360.0;
    if (expected <= -180.0) expected += 360.0;
    return expected;
  };
  std::vector<double> angles = {720.0, -720.0, std::nextafter(720.0, 0.0), std::nextafter(-720.0, 0.0),
                                std::nextafter(360.0, 0.0), std::nextafter(360.0, 720.0)};
  std::mt19937_64 draw(3);
  std::uniform_real_distribution<double> heading(-1500.0, 1500.0);
  for (int i = 0; i < 2000; ++i) angles.push_back(heading(draw));
  for (const double angle : angles) {
    SCOPED_TRACE(angle);
    const double wrapped = wrapDegrees(angle);
    EXPECT_EQ(wrapped, folded(angle));
    EXPECT_EQ(std::signbit(wrapped), std::signbit(folded(angle)));
  }
}

// Headings of many turns fold by counting the turns: on either side of every whole turn, at
// every scale up to where the count hands over to the remainder and past it, and over a sweep of
// magnitudes, the fold agrees with the remainder bit for bit.
TEST(Piloting, WrapDegreesCountsTurnsExactlyAtEveryScale) {
  const auto folded = [](double angle) {
    double expected = std::fmod(angle, 360.0);
    if (expected > 180.0) expected -= 360.0;
    if (expected <= -180.0) expected += 360.0;
    return expected;
  };
  std::vector<double> angles;
  for (const double turns : {1.0, 2.0, 3.0, 7.0, 1000.0, 0x1p20, 0x1p40, 0x1p43, 0x1p44}) {
    const double whole = turns * 360.0;
    for (const double angle : {whole, std::nextafter(whole, 0.0), std::nextafter(whole, 2.0 * whole),
                               whole + 180.0, std::nextafter(whole + 180.0, 0.0), whole - 180.0}) {
      angles.push_back(angle);
      angles.push_back(-angle);
    }
  }
  for (const double edge : {0x1p52, std::nextafter(0x1p52, 0.0), std::nextafter(0x1p52, 0x1p53)}) {
    angles.push_back(edge);
    angles.push_back(-edge);
  }
  std::mt19937_64 draw(5);
  std::uniform_real_distribution<double> exponent(8.0, 54.0);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 4000; ++i) {
    const double magnitude = std::exp2(exponent(draw));
    angles.push_back(magnitude * unit(draw));
  }
  for (const double angle : angles) {
    SCOPED_TRACE(angle);
    const double wrapped = wrapDegrees(angle);
    EXPECT_EQ(wrapped, folded(angle));
    EXPECT_EQ(std::signbit(wrapped), std::signbit(folded(angle)));
  }
}

// The squared-distance test may only say "farther" where the exact test, the distance less a
// radius against a range, says so too: checked at a spread of scales, just either side of the
// limit, and for limits it must not judge.
TEST(Piloting, PlainlyFartherAgreesWithTheExactDistanceNearTheLimit) {
  std::mt19937_64 draw(11);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int judged = 0;
  for (const double scale : {1e-3, 1.0, 750.0, 30000.0, 1e9}) {
    for (int i = 0; i < 2000; ++i) {
      const double range = scale * unit(draw);
      const double radius = scale * unit(draw);
      const double angle = 6.283185307179586 * unit(draw);
      // Relative to the limit, either side, from 1e-4 down to the last bits.
      const double exponent = -4.0 - 12.5 * unit(draw);
      const double offset = (unit(draw) < 0.5 ? -1.0 : 1.0) * std::pow(10.0, exponent);
      const double reach = (range + radius) * (1.0 + offset);
      const Vec2 a{scale * (unit(draw) - 0.5), scale * (unit(draw) - 0.5)};
      const Vec2 b{a.x + reach * std::cos(angle), a.y + reach * std::sin(angle)};
      if (!plainlyFartherThan(a, b, range + radius)) continue;
      ++judged;
      ASSERT_GT(distance(a, b) - radius, range) << scale << " " << i;
    }
  }
  EXPECT_GT(judged, 500);  // it does judge the points plainly beyond the limit
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(plainlyFartherThan({0, 0}, {10, 0}, -1.0));
  EXPECT_FALSE(plainlyFartherThan({0, 0}, {1e300, 0}, inf));
  EXPECT_FALSE(plainlyFartherThan({0, 0}, {10, 0}, std::nan("")));
  EXPECT_FALSE(plainlyFartherThan({0, 0}, {std::nan(""), 0}, 1.0));
  EXPECT_FALSE(plainlyFartherThan({0, 0}, {10, 0}, 10.0));
  EXPECT_TRUE(plainlyFartherThan({0, 0}, {inf, 0}, 1.0));
  EXPECT_TRUE(plainlyFartherThan({0, 0}, {0, 10.001}, 10.0));
}

// A bare ship at (0, y) pointing east at full impulse: 100 forward, and 20 per second squared and
// one more per 1000 of y, so that no two ships' motions are alike.
Entity flyingEast(Environment& env, double y) {
  const Entity e = env.createEntity();
  e.getOrCreate<Transform>();
  placeAt(e, {0, y});
  e.assign(Patch<Physics>());
  e.assign(Patch<ImpulseEngine>()
               .set(&ImpulseEngine::max_speed_forward, 100.0)
               .set(&ImpulseEngine::acceleration_forward, 20.0 + y / 1000.0));
  e.getOrCreate<Helm>()->impulse_request = 1.0;
  return e;
}

// Each ship's parts are found once and kept from tick to tick; each of these changes must show on
// the very next tick, for the ship changed and for the others, whose parts it may have moved in
// their pools.
TEST(MotionParts, EveryChangeToAShipsPartsShowsOnTheNextTick) {
  enum class Then { Accelerates, Stays, Warps, Turns, Charges, Boosts, Drifts, Gone };
  struct Case {
    const char* change;
    void (*apply)(Environment& env, std::vector<Entity>& ships);  // to ships[1], mostly
    Then then;  // what ships[1] does on the next tick
  };
  const Case cases[] = {
      {"ships made after the walk",
       [](Environment& env, std::vector<Entity>& ships) {
         for (int i = 0; i < 50; ++i) ships.push_back(flyingEast(env, 10000.0 + 100.0 * i));
       },
       Then::Accelerates},
      {"the first ship destroyed", [](Environment&, std::vector<Entity>& ships) { ships[0].destroy(); },
       Then::Accelerates},
      {"the engine taken away", [](Environment&, std::vector<Entity>& ships) { ships[1].remove<ImpulseEngine>(); },
       Then::Stays},
      {"the transform taken away", [](Environment&, std::vector<Entity>& ships) { ships[1].remove<Transform>(); },
       Then::Gone},
      {"the body taken away", [](Environment&, std::vector<Entity>& ships) { ships[1].remove<Physics>(); },
       Then::Drifts},
      {"docked with a carrier where the ship is",
       [](Environment& env, std::vector<Entity>& ships) {
         const Entity carrier = env.createEntity();
         carrier.getOrCreate<Transform>();
         placeAt(carrier, *ships[1].getPosition());
         auto& port = *ships[1].getOrCreate<DockingPort>();
         port.state = DockingState::Docked;
         port.target = carrier;
       },
       Then::Stays},
      {"a warp drive fitted",
       [](Environment&, std::vector<Entity>& ships) {
         ships[1].getOrCreate<WarpDrive>();
         ships[1].getOrCreate<Helm>()->warp_request = 1;
       },
       Then::Warps},
      {"thrusters fitted",
       [](Environment&, std::vector<Entity>& ships) {
         ships[1].getOrCreate<ManeuveringThrusters>()->speed = 10.0;
         ships[1].getOrCreate<Helm>()->target_rotation = 90.0;
       },
       Then::Turns},
      {"a jump drive fitted", [](Environment&, std::vector<Entity>& ships) { ships[1].getOrCreate<JumpDrive>(); },
       Then::Charges},
      {"combat thrusters fitted",
       [](Environment&, std::vector<Entity>& ships) {
         ships[1].getOrCreate<CombatManeuveringThrusters>()->boost_speed = 100.0;
         ships[1].getOrCreate<Helm>()->combat_boost = 1.0;
       },
       Then::Boosts},
  };
  constexpr double kDelta = 1.0 / 60.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TestHost host;
    Environment env{host};
    std::vector<Entity> ships;
    for (int i = 0; i < 4; ++i) ships.push_back(flyingEast(env, 1000.0 * i));
    for (int i = 0; i < 30; ++i) host.tick(kDelta);
    c.apply(env, ships);
    // Twice: a part found before the change may still hold the values it held then.
    for (int round = 0; round < 2; ++round) {
      struct Before {
        std::optional<Vec2> position;
        std::optional<Vec2> velocity;
      };
      std::vector<Before> before;
      for (const Entity& e : ships) before.push_back({e.getPosition(), e.getVelocity()});
      host.tick(kDelta);

      for (std::size_t i = 0; i < ships.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "round " << round << ", ship " << i);
        const Entity& e = ships[i];
        if (!e.isValid()) continue;
        const Then then = i == 1 ? c.then : Then::Accelerates;
        const auto position = e.getPosition();
        const auto velocity = e.getVelocity();
        switch (then) {
          case Then::Accelerates:
            ASSERT_TRUE(position && velocity && before[i].position && before[i].velocity);
            EXPECT_GT(velocity->x, before[i].velocity->x);
            EXPECT_EQ(*position, (Vec2{before[i].position->x + velocity->x * kDelta, before[i].position->y}));
            break;
          case Then::Stays:
            EXPECT_EQ(position, before[i].position);
            break;
          case Then::Gone:
            EXPECT_FALSE(position);
            break;
          case Then::Drifts:
            ASSERT_TRUE(position && before[i].position);
            EXPECT_GT(position->x, before[i].position->x);
            break;
          case Then::Warps:
            ASSERT_TRUE(velocity);
            EXPECT_GT(velocity->x, before[i].velocity->x + 10.0);  // far more than the impulse gives in a tick
            break;
          case Then::Turns:
            EXPECT_GT(*e.getRotation(), 0.0);
            break;
          case Then::Charges:
            EXPECT_GT(e.get<JumpDrive>()->charge, 0.0);
            break;
          case Then::Boosts:
            EXPECT_LT(e.get<Helm>()->maneuver_reserve, 1.0);
            break;
        }
      }
    }
  }
}

TEST_F(Motion, ImpulseFollowsTheAccelerationAndTheHelmTurnsAtItsRate) {
  const Entity e = ship().commandImpulse(1).commandTargetRotation(90);
  runFor(1);
  EXPECT_NEAR(*e.getRotation(), 10.0, 1e-9);
  EXPECT_NEAR(*e.getAngularVelocity(), 10.0, 1e-6);
  const Vec2 v = *e.getVelocity();
  EXPECT_NEAR(std::hypot(v.x, v.y), 20.0, 1e-6);
  runFor(10);
  EXPECT_NEAR(*e.getRotation(), 90.0, 1e-9);
  EXPECT_NEAR(e.getVelocity()->y, 100.0, 1e-6);
  EXPECT_NEAR(e.getVelocity()->x, 0.0, 1e-6);

  e.commandImpulse(-1);
  runFor(10);
  EXPECT_NEAR(e.getVelocity()->y, -50.0, 1e-6);
}

TEST_F(Motion, DamagedEngineGivesLessSpeedAndADisabledOneNone) {
  for (const double health : {0.5, -0.2}) {
    SCOPED_TRACE(health);
    // No repair crew mends the engine meanwhile.
    const Entity e = ship().setRepairCrewCount(0).setSystemHealth("impulse", health).commandImpulse(1);
    runFor(10);
    EXPECT_NEAR(e.getVelocity()->x, 100.0 * std::max(health, 0.0), 1e-6);
    e.destroy();
  }
}

TEST_F(Motion, PausedTickMovesNothing) {
  const Entity player = ship().commandImpulse(1).commandTargetRotation(45);
  const Entity cpu_ship = cpu("Adder MK5", 5000, 0).orderFlyTowards(20000, 20000);
  runFor(2);
  const Vec2 player_at = *player.getPosition();
  const Vec2 cpu_at = *cpu_ship.getPosition();
  const double rotation = *player.getRotation();
  for (int i = 0; i < 100; ++i) host.tick(0);
  EXPECT_EQ(player.getPosition(), player_at);
  EXPECT_EQ(cpu_ship.getPosition(), cpu_at);
  EXPECT_EQ(player.getRotation(), rotation);
  host.tick(kFrame);
  EXPECT_NE(player.getPosition(), player_at);
}

TEST_F(Motion, WarpAddsSpeedUnlessJammed) {
  const Entity e = ship().commandWarp(2);
  runFor(5);
  EXPECT_NEAR(e.getVelocity()->x, 2000.0, 1e-6);

  const Entity jammer = env.WarpJammer().setPosition(e.getPosition()->x + 12000, 0);
  runFor(5);  // flies into the jammer's range, and the warp falls away there
  EXPECT_NEAR(e.getVelocity()->x, 0.0, 1e-6);
  EXPECT_LE(distanceBetween(e, jammer), 7000.0);
}

TEST_F(Motion, JumpTakesPlaceAfterTheDelayAndUsesTheCharge) {
  struct Case {
    const char* name;
    double charge;
    double length;
    Vec2 jammer;
    double landing;  // 0: no jump
    double charge_after;
  };
  const Case cases[] = {
      {"charged", 50000, 20000, {0, 100000}, 20000, 30000},
      {"beyond the range", 50000, 60000, {0, 100000}, 60000, -10000},
      {"not fully charged", 49000, 20000, {0, 100000}, 0, 50000},  // recharged meanwhile
      {"jammed where it is", 50000, 20000, {0, 3000}, 0, 50000},
      {"jammed where it lands", 50000, 20000, {20000, 3000}, 0, 50000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity e = ship().setJumpDriveCharge(c.charge).commandJump(c.length);
    const Entity jammer = env.WarpJammer().setPosition(c.jammer.x, c.jammer.y);
    host.tick(kFrame);
    runFor(9.9);
    EXPECT_LT(e.getPosition()->x, 1.0);
    runFor(0.2);
    EXPECT_NEAR(e.getPosition()->x, c.landing, 1e-6);
    // Less what the drive recharged since.
    EXPECT_NEAR(e.getJumpDriveCharge(), c.charge_after, 200.0);
    e.destroy();
    jammer.destroy();
  }
}

// Jamming is told as the jammers stand when asked: on either side of a jammer's range, beyond
// the widest range, with more jammers than a short list holds, and after a jammer moved, came or
// took a wider range since the answer was set up.
TEST_F(Motion, WarpJammingFollowsTheJammersAsTheyStand) {
  const Entity near_jammer = env.WarpJammer().setPosition(0, 0).setRange(1000);
  env.WarpJammer().setPosition(20000, 0).setRange(5000);
  struct Case {
    const char* name;
    Vec2 point;
    bool jammed;
  };
  const Case cases[] = {
      {"on a jammer", {0, 0}, true},
      {"at its range", {1000, 0}, true},
      {"just past its range", {std::nextafter(1000.0, 2000.0), 0}, false},
      {"past its range within the widest", {-4999, 0}, false},
      {"within the wider one", {20000, 4999}, true},
      {"beyond every range", {10000, 0}, false},
      {"nowhere", {std::nan(""), 0}, false},
  };
  for (const bool many : {false, true}) {
    SCOPED_TRACE(many ? "many jammers" : "two jammers");
    if (many) {
      for (int i = 0; i < 9; ++i) env.WarpJammer().setPosition(1e6 + 1e4 * i, 1e6).setRange(10);
    }
    WarpJamming jamming(host);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(jamming.at(c.point), c.jammed);
    }
  }
  WarpJamming jamming(host);
  near_jammer.setPosition(50000, 0);
  EXPECT_TRUE(jamming.at({50000, 0}));
  EXPECT_FALSE(jamming.at({0, 0}));
  near_jammer.setRange(3000);
  EXPECT_TRUE(jamming.at({52500, 0}));
  env.WarpJammer().setPosition(-30000, 0).setRange(800);
  EXPECT_TRUE(jamming.at({-30000, 100}));
}

TEST_F(Motion, AbortedJumpDoesNotHappen) {
  const Entity e = ship().setJumpDriveCharge(50000).commandJump(20000);
  runFor(5);
  e.commandAbortJump();
  runFor(10);
  EXPECT_EQ(e.getPosition(), (Vec2{0, 0}));
  EXPECT_EQ(e.getJumpDelay(), 0.0);
  EXPECT_EQ(e.getJumpDriveCharge(), 50000.0);
}

TEST_F(Motion, ShipsGoOnFromWhereAScriptPutsThem) {
  const Entity e = ship().commandImpulse(1);
  runFor(10);
  e.setPosition(-7000, 3000);
  host.tick(kFrame);
  EXPECT_NEAR(e.getPosition()->x, -7000 + 100.0 * kFrame, 1e-6);
  EXPECT_EQ(host.getObjectsInRadius<Entity>(-7000, 3000, 10), std::vector<Entity>{e});
}

}  // namespace
}  // namespace tarnholm
