#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class CpuShip : public testing::Test {
 protected:
  CpuShip() { env.FactionInfo().setName("Radadir"); }

  TestHost host{HostOptions{.seed = 1}, {.stock_data = false}};
  Environment env{host};
};

TEST_F(CpuShip, StartsRoamingWithTheDefaultAiAndFaction) {
  const Entity ship = env.CpuShip();
  EXPECT_EQ(ship.getOrder(), "Roaming");
  EXPECT_EQ(ship.get<AiController>()->new_name, "default");
  ASSERT_TRUE(ship.getOrderTarget());
  EXPECT_FALSE(ship.getOrderTarget()->isValid());
  EXPECT_EQ(ship.getFaction(), "Radadir");
  EXPECT_TRUE(ship.get<ScanStateRecord>()->allow_simple_scan);
  EXPECT_FALSE(ship.has<Hull>());
  EXPECT_FALSE(ship.has<Physics>());

  const Entity other = env.CpuShip();
  EXPECT_NE(ship.getCallSign(), other.getCallSign());
  for (const Entity each : {ship, other}) {
    EXPECT_GE(*each.getRotation(), 0.0);
    EXPECT_LE(*each.getRotation(), 360.0);
  }
}

TEST_F(CpuShip, DefaultFactionIsReadAtEachCreation) {
  env.default_cpu_ship_faction = "Nobody";
  const Entity ship = env.CpuShip();
  EXPECT_TRUE(host.log().contains("Failed to find faction: Nobody"));
  EXPECT_FALSE(ship.getFaction());
  EXPECT_EQ(ship.getOrder(), "Roaming");
}

TEST_F(CpuShip, EachOrderReadsBackAsItsDisplayName) {
  const Entity target = env.CpuShip();
  struct Case {
    std::function<void(Entity)> give;
    const char* display;
  };
  const Case cases[] = {
      {[](Entity s) { s.orderIdle(); }, "Idle"},
      {[](Entity s) { s.orderRoaming(); }, "Roaming"},
      {[](Entity s) { s.orderRoamingAt(1, 2); }, "Roaming"},
      {[](Entity s) { s.orderStandGround(); }, "Stand Ground"},
      {[](Entity s) { s.orderDefendLocation(1, 2); }, "Defend Location"},
      {[&](Entity s) { s.orderDefendTarget(target); }, "Defend Target"},
      {[&](Entity s) { s.orderFlyFormation(target, 1, 2); }, "Fly in formation"},
      {[](Entity s) { s.orderFlyTowards(1, 2); }, "Fly towards"},
      {[](Entity s) { s.orderFlyTowardsBlind(1, 2); }, "Fly towards (ignore all)"},
      {[&](Entity s) { s.orderAttack(target); }, "Attack"},
      {[&](Entity s) { s.orderDock(target); }, "Dock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    const Entity ship = env.CpuShip().orderIdle().orderAttack(target).orderIdle();
    c.give(ship);
    EXPECT_EQ(ship.getOrder(), c.display);
  }
}

TEST_F(CpuShip, OrdersKeepTheFieldsTheyDoNotName) {
  const Entity target = env.CpuShip();
  const Entity ship = env.CpuShip();

  ship.orderAttack(target).orderIdle();
  EXPECT_EQ(ship.getOrder(), "Idle");
  EXPECT_EQ(ship.getOrderTarget(), target);

  ship.orderFlyTowards(0, 5000);
  EXPECT_EQ(ship.getOrder(), "Fly towards");
  EXPECT_EQ(ship.getOrderTarget(), target);

  ship.orderDefendLocation(500, 1000).orderAttack(target);
  EXPECT_EQ(ship.getOrderTargetLocation(), (Vec2{500, 1000}));

  // An empty handle is a missing target: the one before stays.
  ship.orderDock(Entity());
  EXPECT_EQ(ship.getOrder(), "Dock");
  EXPECT_EQ(ship.getOrderTarget(), target);
}

TEST_F(CpuShip, FormationStoresTheLeaderAndTheOffsets) {
  const Entity leader = env.CpuShip();
  leader.setPosition(10000, 20000);
  const Entity ship = env.CpuShip().orderFlyFormation(leader, -400, 0);
  EXPECT_EQ(ship.getOrder(), "Fly in formation");
  EXPECT_EQ(ship.getOrderTarget(), leader);
  const auto [x, y] = *ship.getOrderTargetLocation();
  EXPECT_EQ(x, -400.0);
  EXPECT_EQ(y, 0.0);
}

TEST_F(CpuShip, RoamingKeepsThePositionAtTheTimeOfTheCall) {
  const Entity ship = env.CpuShip().setPosition(300, -700).orderDefendLocation(1, 2).orderRoaming();
  ship.setPosition(5000, 5000);
  EXPECT_EQ(ship.getOrderTargetLocation(), (Vec2{300, -700}));

  // Without a transform the order is not given at all.
  const Entity bare = env.createEntity();
  bare.getOrCreate<AiController>()->orders = AiOrder::Idle;
  EXPECT_EQ(bare.orderRoaming(), bare);
  EXPECT_EQ(bare.getOrder(), "Idle");
}

TEST_F(CpuShip, AiNameIsIndependentOfTheOrder) {
  const Entity ship = env.CpuShip().orderStandGround().setAI("fighter");
  EXPECT_EQ(ship.getOrder(), "Stand Ground");
  ship.orderRoaming();
  EXPECT_EQ(ship.get<AiController>()->new_name, "fighter");
}

TEST_F(CpuShip, EntityWithoutAiTakesNoOrders) {
  const Entity target = env.CpuShip();
  const Entity player = env.PlayerSpaceship();
  EXPECT_EQ(player.orderAttack(target).setAI("fighter").orderRoaming().orderDefendLocation(1, 2), player);
  EXPECT_FALSE(player.has<AiController>());
  EXPECT_EQ(player.getOrder(), std::nullopt);
  EXPECT_EQ(player.getOrderTarget(), std::nullopt);
  EXPECT_EQ(player.getOrderTargetLocation(), std::nullopt);
}

}  // namespace
}  // namespace tarnholm
