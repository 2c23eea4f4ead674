#include "libs/mission_kit/civilian_traffic.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/components/all.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class TrafficTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  void SetUp() override {
    traffic.stations = {env.SpaceStation().setTemplate("Small Station").setPosition(0, 0)};
    traffic.timer = now();
  }
  double now() { return env.getScenarioTime(); }
  void wait(double seconds) { host.game().advance(seconds); }
  void tick() { updateTraffic(env, traffic, def); }
  static void beginDocking(Entity ship) { ship.getOrCreate<DockingPort>()->state = DockingState::Docking; }

  CivilianTraffic traffic;
  int made = 0;
  TrafficDef def{.most = 2,
                 .exitPoint = [] { return Vec2{90000, 0}; },
                 .spawn = [this] {
                   ++made;
                   return env.CpuShip().setTemplate("MT52 Hornet").setPosition(20000, 0).orderDock(
                       traffic.stations.front());
                 }};
};

TEST_F(TrafficTest, ANewShipComesEveryIntervalWhileTheListsHoldNoMoreThanTheMost) {
  wait(29.9);
  tick();
  EXPECT_EQ(made, 0);
  wait(0.1);
  tick();
  EXPECT_EQ(made, 1);
  tick();
  EXPECT_EQ(made, 1);
  wait(30);
  tick();
  wait(30);
  tick();
  EXPECT_EQ(made, 3);  // two listed are not more than two
  wait(30);
  tick();
  EXPECT_EQ(made, 3);  // three are
  EXPECT_EQ(traffic.new_ships.size(), 3U);
}

TEST_F(TrafficTest, AShipDocksStaysAMinuteThenLeavesAndVanishesAtItsPoint) {
  wait(30);
  tick();
  const Entity ship = traffic.new_ships.at(0);
  tick();
  EXPECT_EQ(traffic.new_ships.size(), 1U);
  beginDocking(ship);
  tick();
  ASSERT_EQ(traffic.docked_ships, std::vector<Entity>{ship});
  EXPECT_EQ(ship.get<TrafficShipFields>()->docked_at, now());
  wait(59.9);
  tick();
  EXPECT_EQ(traffic.docked_ships.size(), 1U);
  wait(0.1);
  tick();
  ASSERT_EQ(traffic.leaving_ships, std::vector<Entity>{ship});
  EXPECT_EQ(ship.getOrder(), "Fly towards");
  EXPECT_EQ(ship.get<TrafficShipFields>()->dx, 90000);
  ship.setPosition(84999, 0);
  tick();
  EXPECT_TRUE(ship.isValid());
  ship.setPosition(85000, 0);
  tick();
  EXPECT_FALSE(ship.isValid());
  EXPECT_TRUE(traffic.leaving_ships.empty());
}

// A destroyed ship is passed over where it stands and goes on counting against the most.
TEST_F(TrafficTest, ADestroyedShipStaysInItsListAndCounts) {
  for (int round = 0; round < 3; ++round) {
    wait(30);
    tick();
  }
  ASSERT_EQ(made, 3);
  for (const Entity ship : traffic.new_ships) ship.destroy();
  wait(30);
  tick();
  EXPECT_EQ(traffic.new_ships.size(), 3U);
  EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace tarnholm
