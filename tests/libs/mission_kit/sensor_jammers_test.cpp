#include "libs/mission_kit/sensor_jammers.h"

#include <gtest/gtest.h>

#include <set>

#include "libs/comms_library/cpu_ship_fields.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class SensorJammersTest : public testing::Test, protected testing_kit::KitWorld {};

// Both draws of the missions that use jammers, with the ranges and impacts they can give. The
// complexity is at most 4 whatever the mix, so the terrain's impact stops at 20000.
TEST_F(SensorJammersTest, StrengthDrawsGiveEveryStepOfTheirTables) {
  struct Case {
    JammerDraw draw;
    std::set<double> ranges;
    std::set<double> impacts;
  };
  const Case cases[] = {
      {{6, 8, 20000, 40000, 20000, 40000},
       {25000, 27500, 30000, 32500, 35000, 37500, 40000},
       {25000, 30000, 35000, 40000}},
      {{2, 8, 10000, 30000, 10000, 20000},
       {12500, 15000, 17500, 20000, 22500, 25000, 27500, 30000},
       {12500, 15000, 17500, 20000}},
  };
  for (const Case& c : cases) {
    std::set<double> ranges;
    std::set<double> impacts;
    for (int i = 0; i < 2000; ++i) {
      const JammerStrength s = drawJammerStrength(env, c.draw);
      ranges.insert(s.range);
      impacts.insert(s.impact);
      EXPECT_GE(s.scan_complexity, 1);
      EXPECT_LE(s.scan_depth, 8);
    }
    EXPECT_EQ(ranges, c.ranges);
    EXPECT_EQ(impacts, c.impacts);
  }
}

TEST_F(SensorJammersTest, JammerIsListedAndTellsItsStrengthInUnits) {
  SensorJammerList list;
  int number = 0;
  const Entity jammer =
      sensorJammer(env, list, number, 10, 20, {.scan_complexity = 2, .scan_depth = 3, .range = 30000, .impact = 12500},
                   false, [](Entity, Entity) {});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.begin()->second, jammer);
  EXPECT_GE(number, 1);
  EXPECT_LE(number, 4);
  EXPECT_TRUE(jammer.getCallSign().starts_with("SJ" + std::to_string(number)));
  EXPECT_EQ(jammer.getDescription("scanned"),
            "Source of emanations interfering with long range sensors. Range:30.0u Impact:12.5u");
  EXPECT_EQ(jammer.get<SensorJammerFields>()->jam_range, 30000);
}

TEST_F(SensorJammersTest, OnlyAnUnscannedJammerFriesTheScanners) {
  for (const bool scanned : {false, true}) {
    SensorJammerList list;
    int number = 0;
    const Entity ship = env.PlayerSpaceship().setTemplate("Phobos M3P").setFaction("Diver Uvud");
    const Entity jammer = sensorJammer(env, list, number, 0, 0, {}, false, [](Entity, Entity) {});
    if (scanned) jammer.setScanned(true);
    EXPECT_EQ(sensorJammerPickedUp(env, list, jammer, ship), !scanned);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(ship.getCanScan(), scanned);
  }
}

}  // namespace
}  // namespace tarnholm
