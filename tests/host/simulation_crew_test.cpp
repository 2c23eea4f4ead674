#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/simulation_fixture.h"
#include "host/systems/simulation.h"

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

TEST_F(CrewOrders, SelfDestructCountsDownOnceEveryCodeIsConfirmed) {
  const Entity ship = player().setSelfDestructDamage(150).setSelfDestructSize(1500);
  const Entity near = cpu("Phobos T3", 1000, 0).setShieldsMax({}).setHullMax(1000).setHull(1000);
  const Entity far = cpu("Phobos T3", 3000, 0).setHullMax(1000).setHull(1000);
  const auto codes = [&] { return ship.get<SelfDestructSequence>()->codes; };

  ship.commandActivateSelfDestruct();
  host.tick(0.1);
  ASSERT_EQ(codes().size(), 3U);
  // Codes A and C, and a wrong answer to B: no countdown.
  ship.commandConfirmDestructCode(0, codes()[0]).commandConfirmDestructCode(2, codes()[2]);
  ship.commandConfirmDestructCode(1, codes()[1] + 1).commandConfirmDestructCode(3, codes()[1]);
  runFor(30, 0.1);
  EXPECT_TRUE(ship.isValid());
  ship.commandConfirmDestructCode(1, codes()[1]);
  runFor(5, 0.1);
  ship.commandCancelSelfDestruct();
  runFor(10, 0.1);
  EXPECT_TRUE(ship.isValid());
  EXPECT_FALSE(ship.has<SelfDestructSequence>());

  int destroyed = 0;
  ship.onDestroyed([&](Entity) { ++destroyed; });
  ship.commandActivateSelfDestruct();
  host.tick(0.1);
  for (std::size_t request = 0; request < 3; ++request) {
    ship.commandConfirmDestructCode(static_cast<int>(request), codes()[request]);
  }
  runFor(9.9, 0.1);
  EXPECT_TRUE(ship.isValid());
  runFor(0.2, 0.1);
  EXPECT_FALSE(ship.isValid());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(near.getHull(), 1000.0 - 150.0);
  EXPECT_EQ(far.getHull(), 1000.0);
}

// The same measurement on a ship whose crew asked for full power and on one that asked for half
// power of the named system: what the system does scales with its power.
TEST_F(CrewOrders, WhatASystemDoesScalesWithThePowerAskedFor) {
  struct Case {
    const char* system;
    // Starts what is measured on the ship, at the origin pointing east; the result after `seconds`.
    std::function<void(Entity)> start;
    std::function<double(Entity)> measure;
    double seconds;
  };
  // An enemy that does not fire back, out of the way but for the beams.
  const Entity target = cpu("Phobos T3", 0, 50000).setFaction("Radadir").setHullMax(1e6).setHull(1e6);
  target.setShieldsMax({});
  target.remove<BeamWeapons>();
  target.remove<MissileTubes>();
  std::map<Entity, int> hits;
  target.onTakingDamage([&](Entity, Entity by) { ++hits[by]; });
  const Case cases[] = {
      {"impulse", [](Entity e) { e.commandImpulse(1); }, [](Entity e) { return e.getPosition()->x; }, 30},
      {"maneuver", [](Entity e) { e.commandTargetRotation(170); },
       [](Entity e) { return e.getRotation().value_or(0); }, 2},
      {"beamweapons", [&](Entity e) { e.commandSetTarget(target.setPosition(900, 0)); },
       [&](Entity e) { return static_cast<double>(hits[e]); }, 60},
      {"frontshield", [](Entity e) { e.setShieldsMax({200, 200}).setShields({0, 0}).commandSetShields(true); },
       [](Entity e) { return e.getShieldLevel(0); }, 20},
      {"jumpdrive", [](Entity e) { e.get<JumpDrive>()->charge = 0; },
       [](Entity e) { return e.get<JumpDrive>()->charge; }, 10},
      {"missilesystem", [](Entity e) { e.commandLoadTube(0, "HVLI"); },
       [](Entity e) { return e.getWeaponTubeLoadType(0) ? 1.0 : 0.0; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    std::array<double, 2> results{};
    for (const double power : {1.0, 0.5}) {
      target.setPosition(0, 50000);
      const Entity ship = player().setRotation(0);
      ship.commandSetSystemPowerRequest(c.system, power);
      runFor(5);
      EXPECT_EQ(ship.getSystemPower(c.system), power);
      ship.setPosition(0, 0).setRotation(0);
      c.start(ship);
      const double load_time = ship.get<MissileTubes>()->tubes[0].load_time;
      // Loading is measured at the end of the full-power load time.
      runFor(c.seconds > 0 ? c.seconds : load_time + 0.1);
      results[power == 1.0 ? 0 : 1] = c.measure(ship);
      ship.destroy();
    }
    if (std::string_view(c.system) == "missilesystem") {
      EXPECT_EQ(results, (std::array<double, 2>{1, 0}));
    } else {
      EXPECT_GT(results[0], 0.0);
      EXPECT_NEAR(results[1] / results[0], 0.5, 0.1);
    }
  }
}

TEST_F(CrewOrders, PowerFollowsTheRequestAtItsRate) {
  const Entity ship = player();
  ship.setSystemPower("rearshield", 0.0).commandSetSystemPowerRequest("rearshield", 0.0);
  host.tick(kFrame);
  ship.commandSetSystemPowerRequest("rearshield", 1.0);
  runFor(1);
  EXPECT_GT(ship.getSystemPower("rearshield"), 0.1);
  EXPECT_LT(ship.getSystemPower("rearshield"), 0.9);
  // The scenario's test of "at least 1.0" holds once it has arrived.
  EXPECT_TRUE(runUntil(10, [&] { return ship.getSystemPower("rearshield") >= 1.0; }));
  runFor(5);
  EXPECT_EQ(ship.getSystemPower("rearshield"), 1.0);
  // A rate of the system's own.
  ship.setSystemPowerRate("rearshield", 2.0).commandSetSystemPowerRequest("rearshield", 3.0);
  runFor(1.5);
  EXPECT_EQ(ship.getSystemPower("rearshield"), 3.0);
}

TEST_F(CrewOrders, CoolantCoolsWhatOverpowerHeatsUntilItOverheats) {
  const Entity ship = player().setRepairCrewCount(0);  // nobody mends the damage
  ship.commandSetSystemPowerRequest("impulse", 3.0).commandSetSystemPowerRequest("beamweapons", 3.0);
  ship.commandSetSystemCoolantRequest("beamweapons", 10);
  runFor(10);
  EXPECT_GT(ship.getSystemHeat("impulse"), 0.3);
  EXPECT_LT(ship.getSystemHeat("beamweapons"), 0.05);
  EXPECT_EQ(ship.getSystemCoolant("beamweapons"), 1.0);
  EXPECT_EQ(ship.getSystemHealth("impulse"), 1.0);
  EXPECT_TRUE(runUntil(30, [&] { return ship.getSystemHeat("impulse") >= 1.0; }));
  runFor(10);
  EXPECT_EQ(ship.getSystemHeat("impulse"), 1.0);
  EXPECT_LT(ship.getSystemHealth("impulse"), 0.9);

  // Asked for more than the ship has, every system gets its share.
  ship.commandSetSystemCoolantRequest("impulse", 10).commandSetSystemCoolantRequest("reactor", 5);
  runFor(10);
  EXPECT_NEAR(ship.getSystemCoolant("beamweapons"), 0.4, 1e-9);
  EXPECT_NEAR(ship.getSystemCoolant("impulse"), 0.4, 1e-9);
  EXPECT_NEAR(ship.getSystemCoolant("reactor"), 0.2, 1e-9);
  // Automatic levels give the coolant to what is hot.
  ship.setAutoCoolant(true);
  runFor(10);
  EXPECT_GT(ship.getSystemCoolant("impulse"), 0.5);
  EXPECT_EQ(ship.getSystemCoolant("reactor"), 0.0);
}

// The coolant follows a request at the system's rate, which a script may slow down or stop.
TEST_F(CrewOrders, CoolantFollowsARequestAtTheSystemsRate) {
  const struct {
    std::optional<double> rate;
    double after_one_second;
  } cases[] = {{std::nullopt, 0.5}, {0.25, 0.25}, {0, 0}, {-0.1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate.value_or(-1));
    const Entity ship = player();
    if (c.rate) ship.setSystemCoolantRate("beamweapons", *c.rate);
    ship.commandSetSystemCoolantRequest("beamweapons", 10);
    runFor(1);
    EXPECT_NEAR(ship.getSystemCoolant("beamweapons"), c.after_one_second, 1e-9);
  }
}

TEST_F(CrewOrders, AutoRepairSendsIdleCrewsToTheDamagedSystem) {
  const Entity ship = player();
  const std::vector<Entity> crew = ship.getRepairCrew();
  ASSERT_FALSE(crew.empty());
  const auto reactor_room = ship.getInternalRoomForSystem("reactor");
  const auto impulse_room = ship.getInternalRoomForSystem("impulse");
  ASSERT_TRUE(reactor_room && impulse_room);
  for (int i = 1; i <= static_cast<int>(crew.size()); ++i) ASSERT_TRUE(ship.moveRepairCrewToRoom(i, *reactor_room));
  ship.setSystemHealth("impulse", 0.2).setSystemHealth("reactor", 0.9);
  runFor(30);
  // Sent to the reactor, the crew mends it, and nothing else.
  EXPECT_EQ(ship.getSystemHealth("reactor"), 1.0);
  EXPECT_EQ(ship.getSystemHealth("impulse"), 0.2);

  ship.commandSetAutoRepair(true);
  runFor(10);
  for (const Entity member : crew) {
    const Vec2 cell = member.get<InternalCrew>()->target_position;
    EXPECT_EQ(cell, impulse_room->position);
  }
  EXPECT_GT(ship.getSystemHealth("impulse"), 0.2);
  EXPECT_TRUE(runUntil(60, [&] { return ship.getSystemHealth("impulse") == 1.0; }));
}

TEST_F(CrewOrders, ShieldCalibrationTakesTheShieldsDownForItsDuration) {
  const Entity ship = player().commandSetShields(true);
  ship.commandSetShieldFrequency(7);
  EXPECT_FALSE(ship.getShieldsActive());
  EXPECT_EQ(ship.getShieldsFrequency(), 7);
  runFor(2);
  // Raised meanwhile: they come up once calibrated; a hit meanwhile reaches the hull.
  ship.commandSetShields(true);
  EXPECT_FALSE(ship.getShieldsActive());
  const double hull = ship.getHull();
  host.applyDamageToEntity(ship, 5, {});
  EXPECT_EQ(ship.getHull(), hull - 5);
  runFor(2.9);
  EXPECT_FALSE(ship.getShieldsActive());
  runFor(0.2);
  EXPECT_TRUE(ship.getShieldsActive());

  // Shields that were down stay down; a new calibration starts the time again.
  ship.commandSetShields(false).commandSetShieldFrequency(3);
  runFor(4);
  ship.commandSetShieldFrequency(4);
  runFor(4);
  EXPECT_TRUE(ship.has<ShieldCalibration>());
  runFor(1.1);
  EXPECT_FALSE(ship.has<ShieldCalibration>());
  EXPECT_FALSE(ship.getShieldsActive());
}

TEST_F(CrewOrders, ScienceLinkCallsTheLinkCallbacks) {
  const Entity ship = player();
  const Entity first = env.ScanProbe().setPosition(500, 0);
  const Entity second = env.ScanProbe().setPosition(-500, 0);
  std::vector<std::string> events;
  const auto name = [&](Entity probe) { return probe == first ? "first" : probe == second ? "second" : "other"; };
  ship.onProbeLink([&](Entity by, Entity probe) {
    EXPECT_EQ(by, ship);
    events.push_back(std::string("link ") + name(probe));
  });
  ship.onProbeUnlink([&](Entity by, Entity probe) {
    EXPECT_EQ(by, ship);
    events.push_back(std::string("unlink ") + name(probe));
  });

  ship.commandSetScienceLink(first);
  host.tick(kFrame);
  ship.commandSetScienceLink(first);
  host.tick(kFrame);
  ship.commandSetScienceLink(second);
  host.tick(kFrame);
  ship.commandSetScienceLink(env.SpaceStation());  // no probe
  host.tick(kFrame);
  ship.commandClearScienceLink();
  host.tick(kFrame);
  ship.commandClearScienceLink();
  host.tick(kFrame);
  // A probe that is gone ends its link without a call.
  ship.commandSetScienceLink(first);
  host.tick(kFrame);
  first.destroy();
  ship.commandClearScienceLink();
  host.tick(kFrame);
  EXPECT_EQ(events, (std::vector<std::string>{"link first", "unlink first", "link second", "unlink second",
                                               "link first"}));
}

TEST_F(CrewOrders, CombatManeuverBoostsUntilTheReserveIsSpent) {
  const Entity ship = player().setRotation(0);
  const double boost = ship.get<CombatManeuveringThrusters>()->boost_speed;
  ASSERT_GT(boost, 0.0);
  ship.commandCombatManeuverBoost(0.5);
  runFor(1);
  EXPECT_NEAR(ship.getPosition()->x, 0.5 * boost, 0.5 * boost * kFrame);
  // Kept until the reserve is spent, then the ship drifts no further.
  runFor(20);
  const double spent_at = ship.getPosition()->x;
  runFor(2);
  EXPECT_EQ(ship.getPosition()->x, spent_at);
  EXPECT_GT(spent_at, 4 * boost);
  // Beyond full reverse counts as full reverse, from the refilled reserve.
  runFor(30);
  ship.commandCombatManeuverBoost(-2);
  runFor(1);
  EXPECT_NEAR(ship.getPosition()->x, spent_at - boost, boost * kFrame);
}

}  // namespace
}  // namespace tarnholm
