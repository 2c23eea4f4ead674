#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/simulation_fixture.h"
#include "host/systems/piloting.h"

namespace tarnholm {
namespace {

class Docking : public SimulationTest {
 protected:
  Entity station(double x, double y) {
    return env.SpaceStation().setTemplate("Small Station").setPosition(x, y).setRotation(0);
  }
};

TEST(DockPlace, BayListsAgainstClassAndSubclass) {
  struct Case {
    const char* name;
    std::vector<std::string> internal, external;
    std::string dock_class, subclass;
    std::optional<DockPlace> expected;
  };
  const Case cases[] = {
      {"inside by class", {"Starfighter"}, {"Starfighter", "Frigate"}, "Starfighter", "Gunship", DockPlace::Inside},
      {"outside by class", {"Starfighter"}, {"Frigate"}, "Frigate", "Cruiser", DockPlace::Outside},
      {"inside by subclass", {"Gunship"}, {}, "Starfighter", "Gunship", DockPlace::Inside},
      {"class not listed", {"Starfighter"}, {"Frigate"}, "Dreadnought", "Assault", std::nullopt},
      {"no class at all", {"Starfighter"}, {}, "", "", std::nullopt},
      {"both lists empty take any class", {}, {}, "Dreadnought", "", DockPlace::Outside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DockingBay bay;
    bay.internal_dock_classes = c.internal;
    bay.external_dock_classes = c.external;
    DockingPort port;
    port.classes->dock_class = c.dock_class;
    port.classes->dock_subclass = c.subclass;
    EXPECT_EQ(dockPlaceFor(bay, port), c.expected);
  }
}

TEST_F(Docking, OrderedShipDocksThenMovesWithItsCarrierInside) {
  const Entity carrier = cpu("Jump Carrier", 0, 0);
  const Entity fighter = cpu("Adder MK5", 3000, 2000).orderDock(carrier);
  ASSERT_TRUE(runUntil(60, [&] { return fighter.getDockingState() == 1; }));
  EXPECT_FALSE(fighter.isDocked(carrier));
  EXPECT_FALSE(fighter.getDockedWith());
  ASSERT_TRUE(runUntil(120, [&] { return fighter.getDockingState() == 2; }));
  EXPECT_TRUE(fighter.isDocked(carrier));
  EXPECT_EQ(fighter.getDockedWith(), carrier);
  EXPECT_EQ(fighter.getOrder(), "Dock");

  // The carrier's bay takes starfighters inside: the fighter rides at its centre.
  carrier.orderFlyTowardsBlind(8000, 0);
  runFor(30, 0.1);
  EXPECT_GT(carrier.getPosition()->x, 300.0);
  EXPECT_EQ(fighter.getPosition(), carrier.getPosition());
  EXPECT_EQ(fighter.getVelocity(), carrier.getVelocity());

  // A new order ends the stay.
  fighter.orderDefendLocation(5000, 5000);
  host.tick(kFrame);
  EXPECT_EQ(fighter.getDockingState(), 0);
  EXPECT_FALSE(fighter.getDockedWith());
}

// A CPU ship on its way starts docking once the gap between the hulls is within docking range,
// and only with its own port and a bay on the carrier.
TEST_F(Docking, OrderedShipStartsDockingWithinRangeOfTheCarriersHull) {
  struct Case {
    const char* name;
    double gap;
    bool port;
    bool bay;
    bool docks;
  };
  const Case cases[] = {
      {"just within range", kDockingRange - 1.0, true, true, true},
      {"just out of range", kDockingRange + 1.0, true, true, false},
      {"without a port", kDockingRange - 1.0, false, true, false},
      {"to a carrier without a bay", kDockingRange - 1.0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity carrier = cpu("Jump Carrier", 0, 0);
    // Without impulse the fighter keeps the gap it is given.
    const Entity fighter = cpu("Adder MK5", 0, 0).setImpulseMaxSpeed(0, 0);
    fighter.setPosition(bodyRadiusOf(carrier) + bodyRadiusOf(fighter) + c.gap, 0).orderDock(carrier);
    if (!c.port) fighter.remove<DockingPort>();
    if (!c.bay) carrier.remove<DockingBay>();
    host.tick(kFrame);
    EXPECT_EQ(fighter.getDockingState(), c.docks ? 1 : 0);
    carrier.destroy();
    fighter.destroy();
  }
}

TEST_F(Docking, ShipAlreadyTouchingIsSeenDockingForATickFirst) {
  const Entity carrier = cpu("Jump Carrier", 0, 0);
  const Entity fighter = cpu("Adder MK5", carrier.getSize() + 10, 0).orderDock(carrier);
  host.tick(kFrame);
  EXPECT_EQ(fighter.getDockingState(), 1);
  host.tick(kFrame);
  EXPECT_EQ(fighter.getDockingState(), 2);
}

// Once docking has begun, the carrier's every move carries the ship along with it, whatever moved
// the carrier: a ship that cannot close in at all keeps its place beside the carrier.
TEST_F(Docking, ShipClosingInIsCarriedAlongAsItsCarrierMoves) {
  const Entity base = station(0, 0);
  const Entity ship = cpu("Phobos T3", 0, 0).setImpulseMaxSpeed(0, 0);
  ship.setPosition(bodyRadiusOf(base) + bodyRadiusOf(ship) + 600, 0).orderDock(base);
  host.tick(kFrame);
  ASSERT_EQ(ship.getDockingState(), 1);
  const Vec2 was = *ship.getPosition();
  base.setPosition(5000, -3000);
  host.tick(kFrame);
  EXPECT_EQ(ship.getDockingState(), 1);
  EXPECT_NEAR(ship.getPosition()->x, was.x + 5000, 1e-9);
  EXPECT_NEAR(ship.getPosition()->y, was.y - 3000, 1e-9);
  // Undocked, the ship stays where it is as the carrier goes on.
  ship.orderIdle();
  host.tick(kFrame);
  ASSERT_EQ(ship.getDockingState(), 0);
  const Vec2 left_at = *ship.getPosition();
  base.setPosition(0, 0);
  host.tick(kFrame);
  EXPECT_EQ(ship.getPosition(), left_at);
}

// A carrier that moves across the ship's approach three times faster than the ship flies, placed
// anew on every tick as a script moves it or flying on its engines: the ship docks all the same and
// then rides with it.
TEST_F(Docking, ShipDocksWithACarrierFasterThanItself) {
  constexpr double kCarrierSpeed = 90;
  struct Case {
    const char* name;
    bool placed_each_tick;
  };
  for (const Case& c : {Case{"placed on every tick", true}, Case{"flying on its engines", false}}) {
    SCOPED_TRACE(c.name);
    const Entity carrier = c.placed_each_tick ? station(0, 0) : cpu("Jump Carrier", 0, 0);
    const Entity ship = cpu("Adder MK5", 0, 0).setImpulseMaxSpeed(kCarrierSpeed / 3, kCarrierSpeed / 3);
    ship.setPosition(bodyRadiusOf(carrier) + bodyRadiusOf(ship) + 600, 0).orderDock(carrier);
    if (!c.placed_each_tick) {
      carrier.setImpulseMaxSpeed(kCarrierSpeed, kCarrierSpeed).setRotation(90).orderFlyTowardsBlind(0, 1e7);
    }
    const auto move_on = [&] {
      if (c.placed_each_tick) carrier.setPosition(0, carrier.getPosition()->y + kCarrierSpeed * kFrame);
    };
    ASSERT_TRUE(runUntil(60, [&] {
      move_on();
      return ship.isDocked(carrier);
    }));
    EXPECT_GT(carrier.getPosition()->y, 600.0);
    const Vec2 ship_at = *ship.getPosition();
    const Vec2 carrier_at = *carrier.getPosition();
    runUntil(2, [&] {
      move_on();
      return false;
    });
    EXPECT_GT(carrier.getPosition()->y, carrier_at.y + kCarrierSpeed);
    EXPECT_NEAR(ship.getPosition()->x - carrier.getPosition()->x, ship_at.x - carrier_at.x, 1e-6);
    EXPECT_NEAR(ship.getPosition()->y - carrier.getPosition()->y, ship_at.y - carrier_at.y, 1e-6);
    carrier.destroy();
    ship.destroy();
  }
}

TEST_F(Docking, ShipDockedAlongsideKeepsItsPlaceInTheCarriersFrame) {
  const Entity base = station(0, 0);
  const Entity ship = cpu("Phobos T3", 1500, 0).orderDock(base);
  ASSERT_TRUE(runUntil(120, [&] { return ship.isDocked(base); }));
  const Vec2 offset{ship.getPosition()->x, ship.getPosition()->y};
  ASSERT_GT(offset.x, 0.0);
  base.setPosition(10000, 0).setRotation(90);
  host.tick(kFrame);
  EXPECT_NEAR(ship.getPosition()->x, 10000 - offset.y, 1e-6);
  EXPECT_NEAR(ship.getPosition()->y, offset.x, 1e-6);
}

// More carriers than headings are kept, each turned to a rotation of its own (0 and -0 among
// them) on every tick, or left as it was: every ship rides at its berth turned by its carrier.
TEST_F(Docking, ShipsAlongsideTurningCarriersEachRideAtTheirOwnBerth) {
  struct Pair {
    Entity base, ship;
  };
  std::vector<Pair> pairs;
  for (int i = 0; i < 12; ++i) {
    const Entity base = station(i * 20000.0, 0);
    pairs.push_back({base, cpu("Phobos T3", i * 20000.0 + 1500, 100.0 * i).orderDock(base)});
  }
  ASSERT_TRUE(runUntil(120, [&] {
    return std::all_of(pairs.begin(), pairs.end(), [](const Pair& p) { return p.ship.isDocked(p.base); });
  }));
  for (int tick = 0; tick < 4; ++tick) {
    SCOPED_TRACE(tick);
    for (int i = 0; i < 12; ++i) {
      if (i % 4 == 3) continue;  // this one holds its heading
      const double rotation = i == 0 ? (tick % 2 == 0 ? 0.0 : -0.0) : 15.0 * i + 7.5 * tick;
      pairs[static_cast<std::size_t>(i)].base.setRotation(rotation);
    }
    host.tick(kFrame);
    for (const Pair& p : pairs) {
      const Vec2 expected = *p.base.getPosition() + rotated(p.ship.get<Helm>()->berth, *p.base.getRotation());
      EXPECT_EQ(*p.ship.getPosition(), expected);
    }
  }
}

TEST_F(Docking, CarrierThatDoesNotTakeTheClassIsWaitedAt) {
  const Entity carrier = cpu("Jump Carrier", 0, 0);
  const Entity dreadnought = cpu("Dreadnought", 6000, 0).setRotation(180).orderDock(carrier);
  runFor(200, 0.1);
  EXPECT_EQ(dreadnought.getDockingState(), 0);
  EXPECT_LT(distanceBetween(dreadnought, carrier), 3000.0);
}

TEST_F(Docking, ShipWhoseCarrierIsGoneIsUndockedWhereItIs) {
  const Entity carrier = env.PlayerSpaceship().setTemplate("Benedict").setPosition(500, 500);
  const Entity fighter = env.PlayerSpaceship().setTemplate("MP52 Hornet").setPosition(500, 500).commandDock(carrier);
  host.tick(kFrame);  // docking
  host.tick(kFrame);  // docked
  ASSERT_TRUE(fighter.isDocked(carrier));
  carrier.destroy();
  host.tick(kFrame);
  EXPECT_EQ(fighter.getDockingState(), 0);
  EXPECT_EQ(fighter.getPosition(), (Vec2{500, 500}));
}

// Docked ships follow their carriers in creation order: a ship docked with a docked carrier made
// before it rides along in the same tick, one made after it in the next.
TEST_F(Docking, ShipsDockedInAChainFollowInCreationOrder) {
  struct Case {
    const char* name;
    bool carrier_first;
    double x;  // each chain far from the other
  };
  for (const Case& c : {Case{"carrier made first", true, 0}, Case{"fighter made first", false, 100000}}) {
    SCOPED_TRACE(c.name);
    const Entity base = station(c.x, 0);
    Entity carrier, fighter;
    const auto make_carrier = [&] { carrier = env.PlayerSpaceship().setTemplate("Benedict").setPosition(c.x, 0); };
    const auto make_fighter = [&] { fighter = env.PlayerSpaceship().setTemplate("MP52 Hornet").setPosition(c.x, 0); };
    if (c.carrier_first) {
      make_carrier();
      make_fighter();
    } else {
      make_fighter();
      make_carrier();
    }
    carrier.commandDock(base);
    fighter.commandDock(carrier);
    for (int i = 0; i < 3; ++i) host.tick(kFrame);
    ASSERT_TRUE(carrier.isDocked(base));
    ASSERT_TRUE(fighter.isDocked(carrier));

    const Vec2 carrier_was = *carrier.getPosition();
    base.setPosition(c.x + 10000, 0);
    host.tick(kFrame);
    EXPECT_EQ(*fighter.getPosition(), c.carrier_first ? *carrier.getPosition() : carrier_was);
    host.tick(kFrame);
    EXPECT_EQ(fighter.getPosition(), carrier.getPosition());
  }
}

TEST_F(Docking, PlayerDocksOnlyWithinRangeAndUndocksOnRequest) {
  const Entity base = station(0, 0);
  const Entity player = env.PlayerSpaceship().setTemplate("Atlantis").setPosition(6000, 0);
  player.commandDock(base);
  host.tick(kFrame);
  EXPECT_EQ(player.getDockingState(), 0);

  player.setPosition(1200, 0).commandDock(base);
  host.tick(kFrame);
  EXPECT_EQ(player.getDockingState(), 1);
  ASSERT_TRUE(runUntil(60, [&] { return player.isDocked(base); }));

  player.commandUndock();
  host.tick(kFrame);
  EXPECT_EQ(player.getDockingState(), 0);
}

TEST_F(Docking, DockedShipsGetWhatTheBayOffers) {
  const Entity base = station(0, 0);
  const Entity cpu_ship = cpu("Phobos T3", 0, 0).orderDock(base);
  const Entity player = env.PlayerSpaceship().setTemplate("Atlantis").setPosition(0, 0).commandDock(base);
  const auto drain = [&] {
    cpu_ship.setHull(10).setWeaponStorage("Homing", 0);
    player.setEnergyLevel(100).setScanProbeCount(0);
  };
  drain();
  runFor(32, 0.1);
  ASSERT_TRUE(cpu_ship.isDocked(base));
  ASSERT_TRUE(player.isDocked(base));
  EXPECT_GT(cpu_ship.getHull(), 10.0);
  EXPECT_EQ(cpu_ship.getWeaponStorage("Homing"), 3);
  EXPECT_GT(player.getEnergyLevel(), 100.0);
  EXPECT_EQ(player.getScanProbeCount(), 6);

  base.setRepairDocked(false).setRestocksMissilesDocked(false).setSharesEnergyWithDocked(false);
  base.setRestocksScanProbes(false);
  drain();
  runFor(32, 0.1);
  EXPECT_EQ(cpu_ship.getHull(), 10.0);
  EXPECT_EQ(cpu_ship.getWeaponStorage("Homing"), 0);
  EXPECT_EQ(player.getEnergyLevel(), 100.0);
  EXPECT_EQ(player.getScanProbeCount(), 0);
}

TEST_F(Docking, EachServiceFollowsItsOwnFlag) {
  struct Case {
    const char* flag;
    bool repair, energy, probes, missiles;
  };
  const Case cases[] = {{"repair", true, false, false, false},
                        {"share energy", false, true, false, false},
                        {"restock probes", false, false, true, false},
                        {"restock missiles", false, false, false, true}};
  double x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    x += 20000;
    const Entity base = station(x, 0)
                            .setRepairDocked(c.repair)
                            .setSharesEnergyWithDocked(c.energy)
                            .setRestocksScanProbes(c.probes)
                            .setRestocksMissilesDocked(c.missiles);
    const Entity cpu_ship = cpu("Phobos T3", x, 0).orderDock(base);
    const Entity player = env.PlayerSpaceship().setTemplate("Atlantis").setPosition(x, 0).commandDock(base);
    cpu_ship.setHull(10).setWeaponStorage("Homing", 0);
    player.setHull(10).setEnergyLevel(100).setScanProbeCount(0).setWeaponStorage("Homing", 0);
    runFor(32, 0.1);
    ASSERT_TRUE(cpu_ship.isDocked(base));
    ASSERT_TRUE(player.isDocked(base));
    EXPECT_EQ(cpu_ship.getHull() > 10.0, c.repair);
    EXPECT_EQ(player.getHull() > 10.0, c.repair);
    EXPECT_EQ(player.getEnergyLevel() > 100.0, c.energy);
    EXPECT_EQ(player.getScanProbeCount() > 0, c.probes);
    EXPECT_EQ(cpu_ship.getWeaponStorage("Homing") > 0, c.missiles);
    EXPECT_EQ(player.getWeaponStorage("Homing"), 0);  // player ships buy theirs over comms
  }
}

}  // namespace
}  // namespace tarnholm
