#include <string>
#include <vector>

#include "host/simulation_fixture.h"

namespace tarnholm {
namespace {

class CrewOrders : public SimulationTest {
 protected:
  Entity player() { return env.PlayerSpaceship().setTemplate("Atlantis").setPosition(0, 0); }
};

TEST_F(CrewOrders, ScanCompletesAfterAShortTimeWithItsCallbacks) {
  const Entity ship = player();
  const Entity first = cpu("Adder MK5", 3000, 0);
  const Entity second = cpu("Adder MK5", -3000, 0);
  std::vector<std::string> events;
  for (const Entity target : {first, second}) {
    const std::string name = target == first ? "first" : "second";
    target.onScanInitiated([&events, name, ship, target](Entity scanned, Entity scanner, Entity source) {
      EXPECT_EQ(scanned, target);
      EXPECT_EQ(scanner, ship);
      EXPECT_EQ(source, ship);
      events.push_back(name + " initiated");
    });
    target.onScanCompleted([&events, name](Entity, Entity, Entity) { events.push_back(name + " completed"); });
    target.onScanCancelled([&events, name](Entity, Entity, Entity) { events.push_back(name + " cancelled"); });
  }

  ship.commandScan(first);
  runFor(1);
  ship.commandScan(second);
  runFor(2.9);
  EXPECT_FALSE(second.isFullyScannedByFaction("Diver Uvud"));
  runFor(0.2);
  EXPECT_TRUE(second.isFullyScannedByFaction("Diver Uvud"));
  EXPECT_FALSE(first.isFullyScannedByFaction("Diver Uvud"));
  EXPECT_FALSE(second.isFullyScannedByFaction("Radadir"));
  EXPECT_EQ(events,
            (std::vector<std::string>{"first initiated", "first cancelled", "second initiated", "second completed"}));
}

TEST_F(CrewOrders, LaunchedProbeLeavesTheStockAndFliesToThePoint) {
  const Entity ship = player().setScanProbeCount(1);
  std::vector<Entity> launched;
  ship.onProbeLaunch([&](Entity by, Entity probe) {
    EXPECT_EQ(by, ship);
    launched.push_back(probe);
  });
  ship.commandLaunchProbe(4000, 3000).commandLaunchProbe(-4000, 0);  // the second finds no probe left
  host.tick(kFrame);
  ASSERT_EQ(launched.size(), 1U);
  EXPECT_EQ(ship.getScanProbeCount(), 0);
  const Entity probe = launched[0];
  EXPECT_EQ(probe.getFaction(), ship.getFaction());
  EXPECT_EQ(probe.getOwner(), ship);
  runFor(10, 0.1);
  EXPECT_EQ(probe.getPosition(), (Vec2{4000, 3000}));
}

TEST_F(CrewOrders, SelfDestructBlowsUpTheShipAfterItsCountdownUnlessCancelled) {
  const Entity ship = player().setSelfDestructDamage(150).setSelfDestructSize(1500);
  const Entity near = cpu("Phobos T3", 1000, 0).setShieldsMax({}).setHullMax(1000).setHull(1000);
  const Entity far = cpu("Phobos T3", 3000, 0).setHullMax(1000).setHull(1000);

  ship.commandActivateSelfDestruct();
  runFor(5, 0.1);
  ship.commandCancelSelfDestruct();
  runFor(10, 0.1);
  EXPECT_TRUE(ship.isValid());

  int destroyed = 0;
  ship.onDestroyed([&](Entity) { ++destroyed; });
  ship.commandActivateSelfDestruct();
  runFor(9.9, 0.1);
  EXPECT_TRUE(ship.isValid());
  runFor(0.2, 0.1);
  EXPECT_FALSE(ship.isValid());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(near.getHull(), 1000.0 - 150.0);
  EXPECT_EQ(far.getHull(), 1000.0);
}

}  // namespace
}  // namespace tarnholm
