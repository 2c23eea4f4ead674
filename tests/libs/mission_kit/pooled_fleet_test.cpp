#include "libs/mission_kit/pooled_fleet.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/script_error.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

constexpr FleetTemplate kRows[] = {{"MT52 Hornet", 5}, {"Adder MK5", 7}, {"Atlantis X23", 50}};

class PooledFleetTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  PooledFleetDef fleet(std::vector<std::string_view> pool, double strength) {
    return {.origin = {100, 200},
            .strength = strength,
            .rows = kRows,
            .pool = [pool] { return pool; },
            .make = [this](const FleetTemplate& row, Vec2 at, double remaining) {
              left.push_back(remaining);
              return env.CpuShip().setTemplate(row.name).setPosition(at.x, at.y);
            }};
  }

  std::vector<double> left;
};

TEST_F(PooledFleetTest, StrengthsReachTheFleetsAndPassItByLessThanTheLastShip) {
  const std::vector<Entity> ships = spawnPooledFleet(env, fleet({"MT52 Hornet", "Adder MK5"}, 30));
  double sum = 0;
  for (const Entity ship : ships) sum += ship.getTypeName() == "MT52 Hornet" ? 5 : 7;
  EXPECT_GE(sum, 30);
  EXPECT_LT(sum - (ships.back().getTypeName() == "MT52 Hornet" ? 5 : 7), 30);
  ASSERT_EQ(left.size(), ships.size());
  EXPECT_EQ(left.front(), 30);
  EXPECT_GT(left.back(), 0);
}

// A pool of one kind of strength 4 for a fleet of 10 makes three ships (12).
TEST_F(PooledFleetTest, APoolOfOneKindMakesAsManyAsItTakes) {
  constexpr FleetTemplate rows[] = {{"Vedodoza Drone", 4}};
  PooledFleetDef def = fleet({"Vedodoza Drone"}, 10);
  def.rows = rows;
  EXPECT_EQ(spawnPooledFleet(env, def).size(), 3U);
  EXPECT_EQ(left, (std::vector<double>{10, 6, 2}));
}

TEST_F(PooledFleetTest, TheSpacingAndFormationAreDrawnBeforeThePool) {
  host.rng().queueTestDraw(400, 900, 500);
  host.rng().queueTestDraw(1, 100, 49.9);
  PooledFleetDef def = fleet({"MT52 Hornet"}, 15);
  def.pool = [this] {
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
    return std::vector<std::string_view>{"MT52 Hornet"};
  };
  const std::vector<Entity> ships = spawnPooledFleet(env, def);
  ASSERT_EQ(ships.size(), 3U);
  // Below 50 the hexagon: slot 2 at (2, 0), slot 3 at (-2, 0) spacings.
  EXPECT_EQ(ships[0].getPosition(), (Vec2{100, 200}));
  EXPECT_EQ(ships[1].getPosition(), (Vec2{1100, 200}));
  EXPECT_EQ(ships[2].getPosition(), (Vec2{-900, 200}));
}

TEST_F(PooledFleetTest, ARollOfFiftyTakesTheOtherFormationAndAGivenOneTakesNoRoll) {
  host.rng().queueTestDraw(400, 900, 400);
  host.rng().queueTestDraw(1, 100, 50);
  std::vector<Entity> ships = spawnPooledFleet(env, fleet({"MT52 Hornet"}, 10));
  ASSERT_EQ(ships.size(), 2U);
  EXPECT_EQ(ships[1].getPosition(), (Vec2{500, 200}));  // the square's (1, 0)
  host.rng().queueTestDraw(400, 900, 400);
  host.rng().queueTestDraw(1, 100, 10);
  PooledFleetDef def = fleet({"MT52 Hornet"}, 10);
  def.formation = std::span<const FormationSlot>();
  ships = spawnPooledFleet(env, def);
  EXPECT_EQ(ships[1].getPosition(), (Vec2{100, 200}));
  EXPECT_EQ(host.rng().pendingTestDraws(), 1U);  // the roll was never made
}

TEST_F(PooledFleetTest, AnEmptyPoolTellsTheGMInTheContextAskedForAndMakesNothing) {
  EXPECT_TRUE(spawnPooledFleet(env, fleet({}, 20)).empty());
  PooledFleetDef translated = fleet({}, 20);
  translated.empty_pool_context = "msgGM";
  host.catalogue().add("msgGM", "Empty Template pool: fix excludes or other criteria", "Pool leer");
  EXPECT_TRUE(spawnPooledFleet(env, translated).empty());
  EXPECT_EQ(host.gm().messages(),
            (std::vector<std::string>{"Empty Template pool: fix excludes or other criteria", "Pool leer"}));
  EXPECT_TRUE(left.empty());
}

TEST_F(PooledFleetTest, ANameTheTableLacksIsAnError) {
  try {
    spawnPooledFleet(env, fleet({"Phobos T9"}, 20));
    FAIL() << "no error";
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "Failed to find template: Phobos T9");
  }
}

// A pool drawn up for what is left: strength 20 from kinds of 7 and 5 takes the 7 while it fits,
// then the 5 alone, and stops at 1 left, below every kind, without passing the strength.
TEST_F(PooledFleetTest, APoolForWhatIsLeftNeverPassesTheStrengthAndEndsQuietly) {
  PooledFleetDef def = fleet({}, 20);
  std::vector<double> asked;
  def.pool = {};
  def.pool_for_remaining = [&](double remaining) {
    asked.push_back(remaining);
    return getTemplatePool(kRows, remaining, {.selectivity = PoolSelectivity::less_heavy, .size = 1});
  };
  const std::vector<Entity> ships = spawnPooledFleet(env, def);
  ASSERT_EQ(ships.size(), 3U);
  EXPECT_EQ(ships[0].getTypeName(), "Adder MK5");
  EXPECT_EQ(ships[1].getTypeName(), "Adder MK5");
  EXPECT_EQ(ships[2].getTypeName(), "MT52 Hornet");
  EXPECT_EQ(asked, (std::vector<double>{20, 13, 6, 1}));
  EXPECT_TRUE(host.gm().messages().empty());
}

TEST_F(PooledFleetTest, TheFormationRollMayComeBeforeTheSpacing) {
  host.rng().queueTestDraw(1, 100, 10);
  host.rng().queueTestDraw(400, 900, 500);
  PooledFleetDef def = fleet({"MT52 Hornet"}, 10);
  def.formation_first = true;
  const std::vector<Entity> ships = spawnPooledFleet(env, def);
  EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
  ASSERT_EQ(ships.size(), 2U);
  EXPECT_EQ(ships[1].getPosition(), (Vec2{1100, 200}));  // the hexagon's (2, 0)
}

}  // namespace
}  // namespace tarnholm
