#include "libs/mission_kit/faction_fleet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/kit_world.h"
#include "libs/mission_state.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

constexpr FleetTemplate kRows[] = {{"MT52 Hornet", 5}, {"Adder MK5", 7}};

class FactionFleetTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  std::vector<Entity> spawn(const FactionFleetDef& def) { return spawnFactionFleet(env, variants, call_signs, def); }

  MissionState mission;
  CpuShipVariants variants{env, mission};
  FactionCallSigns call_signs{env, mission};
};

// The scavenger's rule: a whole roll of 1 or 2, the first giving the hexagon. The second ship of a
// hexagon stands two spacings east of the first, of a square one spacing.
TEST_F(FactionFleetTest, AWholeRollAgainstItsThresholdPicksTheFormation) {
  const struct {
    double roll;
    double second_x;
  } cases[] = {{1, 2 * 500}, {2, 500}};
  for (const auto& c : cases) {
    host.rng().queueTestDraw(400, 900, 500);
    host.rng().queueTestDraw(1, 2, c.roll);
    const std::vector<Entity> ships = spawn({.origin = {1000, 0},
                                             .strength = 10,
                                             .rows = kRows,
                                             .formation_roll = {DrawKind::whole, 1, 2},
                                             .formation_threshold = 2});
    ASSERT_GE(ships.size(), 2U);
    const Vec2 first = *ships[0].getPosition();
    const Vec2 second = *ships[1].getPosition();
    EXPECT_NEAR(std::abs(second.x - first.x) + std::abs(second.y - first.y), c.second_x, 1e-6) << c.roll;
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
  }
}

// Three ships of a ring of 2000 stand 120 degrees apart; with a largest radius all share the one
// drawn radius.
TEST_F(FactionFleetTest, ARingStandsTheFleetEvenlyOnOneRadius) {
  constexpr FleetTemplate hornets[] = {{"MT52 Hornet", 5}};
  const Vec2 origin{-500, 700};
  const struct {
    FleetRing ring;
    double radius;
  } cases[] = {{{2000}, 2000}, {{3000, 5000}, 4200}};
  for (const auto& c : cases) {
    if (c.ring.max) host.rng().queueTestDraw(3000, 5000, c.radius);
    const std::vector<Entity> ships =
        spawn({.origin = origin, .strength = 15, .faction = "Dizede", .rows = hornets, .ring = c.ring});
    ASSERT_EQ(ships.size(), 3U);
    std::vector<double> angles;
    for (const Entity ship : ships) {
      const Vec2 at = *ship.getPosition();
      EXPECT_NEAR(std::hypot(at.x - origin.x, at.y - origin.y), c.radius, 1e-6);
      angles.push_back(std::atan2(at.y - origin.y, at.x - origin.x) * 180 / std::acos(-1.0));
      EXPECT_EQ(ship.getFaction(), "Dizede");
    }
    for (std::size_t i = 1; i < angles.size(); ++i) {
      EXPECT_NEAR(std::fmod(angles[i] - angles[i - 1] + 720, 360), 120, 1e-6) << i;
    }
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
  }
}

// An ambush ring: four ships 90 degrees apart from the angle given, no draw for the ring, each
// turned to face the origin only when asked (a new ship's rotation is drawn).
TEST_F(FactionFleetTest, ARingFromAGivenAngleTurnsItsShipsToFaceTheOriginWhenAsked) {
  constexpr FleetTemplate hornets[] = {{"MT52 Hornet", 5}};
  const Vec2 origin{300, 300};
  for (const bool face : {true, false}) {
    SCOPED_TRACE(face);
    host.rng().queueTestDraw(400, 900, 600);
    const std::vector<Entity> ships = spawn({.origin = origin,
                                             .strength = 20,
                                             .rows = hornets,
                                             .formation = std::span<const FormationSlot>(),
                                             .ring = FleetRing{.min = 5000, .angle = 30, .face_origin = face}});
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
    ASSERT_EQ(ships.size(), 4U);
    for (std::size_t i = 0; i < ships.size(); ++i) {
      const double angle = 30 + 90 * static_cast<double>(i);
      const Vec2 expected = origin + vectorFromAngle(angle, 5000);
      EXPECT_NEAR(ships[i].getPosition()->x, expected.x, 1e-6) << i;
      EXPECT_NEAR(ships[i].getPosition()->y, expected.y, 1e-6) << i;
      EXPECT_EQ(std::abs(*ships[i].getRotation() - (angle + 180)) < 1e-9, face) << i;
    }
  }
}

// A pyramid about its centre, not the fleet's origin: at the angle given, or at one drawn once the
// ships are made (each ship's own rotation is a draw over the same bounds before it).
TEST_F(FactionFleetTest, APyramidStandsAboutItsCentreAtAGivenOrDrawnAngle) {
  constexpr FleetTemplate hornets[] = {{"MT52 Hornet", 5}};
  const Vec2 centre{-4000, 2500};
  for (const std::optional<double> given : {std::optional<double>(45), std::optional<double>()}) {
    SCOPED_TRACE(given.has_value());
    host.rng().queueTestDraw(400, 900, 600);
    if (!given) {
      for (int rotation = 0; rotation < 3; ++rotation) host.rng().queueTestDraw(0, 360, 0);
      host.rng().queueTestDraw(0, 360, 200);
    }
    const std::vector<Entity> ships =
        spawn({.origin = {9000, 9000},
               .strength = 15,
               .rows = hornets,
               .formation = std::span<const FormationSlot>(),
               .pyramid = FleetPyramid{.centre = centre, .radius = 30000, .angle = given}});
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
    ASSERT_EQ(ships.size(), 3U);
    const double angle = given.value_or(200);
    const std::span<const PyramidPlace> places = pyramidFormation(3);
    for (std::size_t i = 0; i < ships.size(); ++i) {
      const Vec2 expected = centre + vectorFromAngle(std::fmod(angle + places[i].angle + 360, 360),
                                                     30000 + places[i].distance * 800);
      EXPECT_NEAR(ships[i].getPosition()->x, expected.x, 1e-6) << i;
      EXPECT_NEAR(ships[i].getPosition()->y, expected.y, 1e-6) << i;
      EXPECT_EQ(ships[i].getOrderTargetLocation(), centre) << i;
    }
  }
}

// A formation given takes no roll: the chosen roll stays untaken, and an empty formation keeps
// every ship on the origin. A pool given is drawn from in place of the rule's.
TEST_F(FactionFleetTest, AGivenFormationAndPoolReplaceTheRollAndTheRule) {
  constexpr std::string_view adders[] = {"Adder MK5"};
  host.rng().queueTestDraw(400, 900, 600);
  host.rng().queueTestDraw(1, 100, 1);
  const std::vector<Entity> ships = spawn({.origin = {700, -700},
                                           .strength = 20,
                                           .rows = kRows,
                                           .pool = adders,
                                           .formation = std::span<const FormationSlot>()});
  EXPECT_EQ(host.rng().pendingTestDraws(), 1U) << "the formation's roll is not drawn";
  ASSERT_EQ(ships.size(), 3U);
  for (const Entity ship : ships) {
    EXPECT_EQ(*ship.getPosition(), (Vec2{700, -700}));
    EXPECT_EQ(ship.getTypeName(), "Adder MK5");
  }
}

// One ship when a kind fits the strength, at the origin and roaming under the faction's call
// sign; nothing but the log line when none does (the weakest kind is 5).
TEST_F(FactionFleetTest, ASingleShipComesOnlyWhenAKindFits) {
  for (const double strength : {5.0, 4.9}) {
    SCOPED_TRACE(strength);
    const std::size_t lines = host.log().lines().size();
    const std::optional<Entity> ship = spawnFactionShip(
        env, variants, call_signs,
        {.origin = {1200, 3400}, .strength = strength, .faction = "Dizede", .rows = kRows,
         .pool_rule = {.selectivity = PoolSelectivity::less_heavy, .size = 5}});
    if (strength < 5) {
      EXPECT_FALSE(ship);
      ASSERT_EQ(host.log().lines().size(), lines + 1);
      EXPECT_EQ(host.log().lines().back(), "Empty Template pool: fix excludes or other criteria");
      continue;
    }
    ASSERT_TRUE(ship);
    EXPECT_EQ(host.log().lines().size(), lines);
    EXPECT_EQ(ship->getTypeName(), "MT52 Hornet");
    EXPECT_EQ(*ship->getPosition(), (Vec2{1200, 3400}));
    EXPECT_EQ(ship->getFaction(), "Dizede");
    EXPECT_EQ(ship->getOrder(), "Roaming");
    EXPECT_FALSE(ship->getCallSign().empty());
  }
}

}  // namespace
}  // namespace tarnholm
