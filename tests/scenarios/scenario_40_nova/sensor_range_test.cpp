// The nova mission's long-range radar: the normal range less the strongest jammer's cut, never
// below the short range, and a docking boost lent only by the mission's own stations.
#include <gtest/gtest.h>

#include "libs/comms_data.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

/// An Atlantis (30000 long range, 5000 short) alone in empty space.
class NovaSensorRange : public testing::Test {
 protected:
  void SetUp() override {
    ship = s().spawnPlayerShip("Atlantis");
    ship.setPosition(kEmpty.x, kEmpty.y);
    s().step();
    ASSERT_EQ(ship.getLongRangeRadarRange(), 30000);
  }
  GameSession& s() { return game.session; }
  /// A jammer `d` east of the ship that the ship cannot collect, cutting `impact` thousandths of a
  /// percent within `range`.
  Entity jammer(double d, double impact, double range = 20000) {
    const Entity j = m->sensorJammer(kEmpty.x + d, kEmpty.y).allowPickup(false);
    *j.getOrCreate<nova::SensorJammerFields>() = {.jam_range = range, .jam_impact = impact, .jam_impact_units = false};
    return j;
  }
  double rangeAfterTick() {
    s().step();
    return ship.getLongRangeRadarRange();
  }

  static constexpr Vec2 kEmpty{5'000'000, 5'000'000};
  Game game{3};
  ZezezoviraRud* m = &game.scenario();
  Entity ship;
};

TEST_F(NovaSensorRange, AJammerCutsItsShareOfTheRangeFadingToNothingAtItsEdge) {
  const struct {
    double distance;
    double range;
  } cases[] = {{0, 24000}, {10000, 27000}, {20000, 30000}, {25000, 30000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    const Entity j = jammer(c.distance, 20000);
    EXPECT_DOUBLE_EQ(rangeAfterTick(), c.range);
    s().destroy(j);
  }
}

TEST_F(NovaSensorRange, OnlyTheStrongerOfTwoJammersCounts) {
  jammer(0, 10000);
  jammer(0, 20000);
  EXPECT_DOUBLE_EQ(rangeAfterTick(), 24000);
}

TEST_F(NovaSensorRange, NoJammerCutsTheRangeBelowTheShortRange) {
  jammer(0, 95000);
  EXPECT_DOUBLE_EQ(rangeAfterTick(), 5000);
}

TEST_F(NovaSensorRange, AJammerPickedUpOrDestroyedStopsCountingOnTheNextTick) {
  const Entity collectable = jammer(1000, 20000).allowPickup(true);
  collectable.setScanState("fullscan");
  EXPECT_DOUBLE_EQ(rangeAfterTick(), 24300);
  ship.setPosition(kEmpty.x + 1000, kEmpty.y);
  EXPECT_DOUBLE_EQ(rangeAfterTick(), 30000);
  EXPECT_FALSE(collectable.isValid());

  const Entity lost = jammer(6000, 20000);
  EXPECT_DOUBLE_EQ(rangeAfterTick(), 25500);  // 5000 from the ship
  s().destroy(lost);
  EXPECT_DOUBLE_EQ(rangeAfterTick(), 30000);
}

TEST_F(NovaSensorRange, OnlyTheMissionsStationsLendTheirFreeBoost) {
  m->sensor_jammer_list.clear();  // the world's jammers near the station stay out of the figures
  const Entity own = m->doomed_station;
  own.getOrCreate<CommsData>()->sensor_boost = CommsData::SensorBoost{.value = 5000, .cost = 0};
  const Vec2 beside = at(own);
  const Entity stranger = m->SpaceStation()
                              .setTemplate("Small Station")
                              .setFaction(m->player_faction)
                              .setPosition(beside.x + 8000, beside.y);
  stranger.getOrCreate<CommsData>()->sensor_boost = CommsData::SensorBoost{.value = 5000, .cost = 0};

  ASSERT_TRUE(s().dockAt(ship, stranger));
  EXPECT_DOUBLE_EQ(rangeAfterTick(), 30000);
  ASSERT_TRUE(s().dockAt(ship, own));
  EXPECT_DOUBLE_EQ(rangeAfterTick(), 35000);
  s().undock(ship);
  EXPECT_DOUBLE_EQ(rangeAfterTick(), 30000);
}

}  // namespace
}  // namespace tarnholm::testing_nova
