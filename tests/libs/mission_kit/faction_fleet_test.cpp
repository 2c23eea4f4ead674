#include "libs/mission_kit/faction_fleet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/kit_world.h"
#include "libs/mission_state.h"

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

}  // namespace
}  // namespace tarnholm
