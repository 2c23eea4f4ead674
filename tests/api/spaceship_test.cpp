#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "data/faction_info.h"
#include "host/components/all.h"
#include "host/host.h"
#include "host/ship_log_book.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class Spaceship : public testing::Test {
 protected:
  Spaceship() { loadFactionDefinitions(env); }

  Entity asteroid() {
    const Entity e = env.createEntity();
    e.getOrCreate<Transform>();
    return e;
  }
  Entity cpuShip(std::string_view template_name) { return env.CpuShip().setTemplate(template_name); }
  /// A ship's log of this faction that hears broadcasts.
  Entity listener(std::string_view faction) { return env.PlayerSpaceship().setFaction(faction); }
  std::vector<ShipLogBook::Entry> log(Entity ship) {
    const auto* book = ship.get<ShipLogBook>();
    return book ? book->entries : std::vector<ShipLogBook::Entry>{};
  }

  TestHost host;
  Environment env{host};
};

// ---- movement ---------------------------------------------------------------------------------

TEST_F(Spaceship, ImpulseSpeedAndAccelerationTakeReverseFromForwardWhenNotGiven) {
  const Entity ship = cpuShip("Phobos T3");
  ship.setImpulseMaxSpeed(30);
  EXPECT_EQ(ship.getImpulseMaxSpeed().forward, 30);
  EXPECT_EQ(ship.getImpulseMaxSpeed().reverse, 30);
  ship.setImpulseMaxSpeed(30, 20);
  EXPECT_EQ(ship.getImpulseMaxSpeed().forward, 30);
  EXPECT_EQ(ship.getImpulseMaxSpeed().reverse, 20);

  ship.setAcceleration(5, 3.5);
  EXPECT_EQ(ship.getAcceleration(), 5);
  EXPECT_EQ(ship.get<ImpulseEngine>()->acceleration_reverse, 3.5);
  ship.setAcceleration(7);
  EXPECT_EQ(ship.get<ImpulseEngine>()->acceleration_reverse, 7);

  EXPECT_EQ(ship.getRotationMaxSpeed(), 10);
  EXPECT_EQ(ship.setRotationMaxSpeed(12.5).getRotationMaxSpeed(), 12.5);
}

TEST_F(Spaceship, SetCombatManeuverCreatesTheComponent) {
  const Entity ship = cpuShip("Phobos T3");
  ASSERT_FALSE(ship.has<CombatManeuveringThrusters>());
  ship.setCombatManeuver(400, 250);
  EXPECT_EQ(ship.get<CombatManeuveringThrusters>()->boost_speed, 400);
  EXPECT_EQ(ship.get<CombatManeuveringThrusters>()->strafe_speed, 250);
}

TEST_F(Spaceship, WithoutComponentsTheFallbacksHold) {
  for (const Entity e : {asteroid(), Entity()}) {
    EXPECT_EQ(e.setImpulseMaxSpeed(30).setAcceleration(5).setRotationMaxSpeed(3), e);
    EXPECT_EQ(e.setJumpDriveRange(1, 2).setJumpDriveCharge(3).setWarpSpeed(750).setMaxEnergy(10), e);
    EXPECT_EQ(e.getImpulseMaxSpeed().forward, 0.0);
    EXPECT_EQ(e.getImpulseMaxSpeed().reverse, 0.0);
    EXPECT_EQ(e.getAcceleration(), 0.0);
    EXPECT_EQ(e.getRotationMaxSpeed(), 0.0);
    EXPECT_FALSE(e.hasJumpDrive());
    EXPECT_FALSE(e.hasWarpDrive());
    EXPECT_EQ(e.getJumpDriveCharge(), 0.0);
    EXPECT_EQ(e.getJumpDelay(), 0.0);
    EXPECT_EQ(e.getWarpSpeed(), 0.0);
    EXPECT_EQ(e.getEnergy(), 1000);
    EXPECT_EQ(e.getMaxEnergy(), 1000);
    EXPECT_EQ(e.getDockingState(), 0);
    EXPECT_FALSE(e.getDockedWith().has_value());
    EXPECT_FALSE(e.isDocked(Entity()));
    EXPECT_EQ(e.getDynamicRadarSignatureGravity(), 0.0);
    EXPECT_EQ(e.getDynamicRadarSignatureElectrical(), 0.0);
    EXPECT_EQ(e.getDynamicRadarSignatureBiological(), 0.0);
  }
  const Entity rock = asteroid();
  rock.setImpulseMaxSpeed(30).setWarpSpeed(750).setMaxEnergy(10);
  EXPECT_FALSE(rock.has<ImpulseEngine>());
  EXPECT_FALSE(rock.has<WarpDrive>());
  EXPECT_FALSE(rock.has<Reactor>());
}

// ---- drives -----------------------------------------------------------------------------------

TEST_F(Spaceship, JumpDriveSwitchAddsADefaultDriveAndKeepsAPresentOne) {
  const Entity ship = cpuShip("Phobos T3");
  ASSERT_FALSE(ship.hasJumpDrive());
  ship.setJumpDrive(true);
  EXPECT_TRUE(ship.hasJumpDrive());
  EXPECT_EQ(ship.get<JumpDrive>()->min_distance, 5000);
  EXPECT_EQ(ship.get<JumpDrive>()->max_distance, 50000);

  ship.setJumpDriveRange(2000, 30000).setJumpDriveCharge(-100);
  ship.get<JumpDrive>()->delay = 4;
  ship.setJumpDrive(true);
  EXPECT_EQ(ship.get<JumpDrive>()->min_distance, 2000);
  EXPECT_EQ(ship.get<JumpDrive>()->max_distance, 30000);
  EXPECT_EQ(ship.getJumpDriveCharge(), -100);
  EXPECT_EQ(ship.getJumpDelay(), 4);

  ship.setJumpDrive(false);
  EXPECT_FALSE(ship.hasJumpDrive());
  EXPECT_EQ(ship.getJumpDriveCharge(), 0.0);
  EXPECT_EQ(ship.getJumpDelay(), 0.0);
}

TEST_F(Spaceship, WarpSpeedNeedsADrive) {
  const Entity ship = cpuShip("Adder MK5");
  ship.setWarpSpeed(750);
  EXPECT_FALSE(ship.hasWarpDrive());
  ship.setWarpDrive(true);
  EXPECT_EQ(ship.getWarpSpeed(), 1000);
  ship.setWarpSpeed(750).setWarpDrive(true);
  EXPECT_EQ(ship.getWarpSpeed(), 750);
  ship.setWarpDrive(false);
  EXPECT_FALSE(ship.hasWarpDrive());
  EXPECT_EQ(ship.getWarpSpeed(), 0.0);
}

// ---- energy -----------------------------------------------------------------------------------

TEST_F(Spaceship, SetMaxEnergyLeavesTheStoredEnergy) {
  const Entity ship = env.PlayerSpaceship().setTemplate("Atlantis");
  ship.get<Reactor>()->energy = 800;
  ship.setMaxEnergy(500);
  EXPECT_EQ(ship.getMaxEnergy(), 500);
  EXPECT_EQ(ship.getEnergy(), 800);
}

// ---- docking ----------------------------------------------------------------------------------

TEST_F(Spaceship, DockingStateFollowsThePort) {
  const Entity station = env.SpaceStation().setTemplate("Small Station");
  const Entity other = env.SpaceStation().setTemplate("Small Station");
  struct Case {
    DockingState state;
    Entity target;
    int docking_state;
    bool docked_at_station;
  };
  const Case cases[] = {
      {DockingState::NotDocking, Entity(), 0, false},
      {DockingState::Docking, station, 1, false},
      {DockingState::Docked, station, 2, true},
      {DockingState::Docked, other, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text(c.state));
    const Entity ship = cpuShip("Adder MK5");
    ship.getOrCreate<DockingPort>()->state = c.state;
    ship.get<DockingPort>()->target = c.target;
    EXPECT_EQ(ship.getDockingState(), c.docking_state);
    EXPECT_EQ(ship.isDocked(station), c.docked_at_station);
    if (c.state == DockingState::Docked) {
      EXPECT_EQ(ship.getDockedWith(), c.target);
    } else {
      EXPECT_FALSE(ship.getDockedWith().has_value());
    }
  }
}

// ---- identification and scan state ------------------------------------------------------------

TEST_F(Spaceship, IdentificationTestsReadTheShortStates) {
  struct Case {
    std::string_view written, read;
    bool identified, fully;
  };
  const Case cases[] = {
      {"none", "none", false, false},       {"notscanned", "none", false, false},
      {"friendorfoeidentified", "friendorfoeidentified", true, false},
      {"simplescan", "simple", true, false}, {"simple", "simple", true, false},
      {"fullscan", "full", true, true},     {"full", "full", true, true},
  };
  const Entity diver_uvud_ship = cpuShip("Adder MK5").setFaction("Diver Uvud");
  const Entity radadir_ship = cpuShip("Adder MK5");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const Entity ship = cpuShip("Phobos T3").setScanStateByFaction("Diver Uvud", c.written);
    const auto& entries = ship.get<ScanStateRecord>()->entries;
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(text(entries[0].state), c.read);
    EXPECT_EQ(ship.isFriendOrFoeIdentifiedBy(diver_uvud_ship), c.identified);
    EXPECT_EQ(ship.isFriendOrFoeIdentifiedByFaction("Diver Uvud"), c.identified);
    EXPECT_EQ(ship.isFriendOrFoeIdentified(), c.identified);
    EXPECT_EQ(ship.isFullyScannedBy(diver_uvud_ship), c.fully);
    EXPECT_EQ(ship.isFullyScannedByFaction("Diver Uvud"), c.fully);
    EXPECT_EQ(ship.isFullyScanned(), c.fully);
    // The Radadir have no entry of their own.
    EXPECT_FALSE(ship.isFriendOrFoeIdentifiedBy(radadir_ship));
    EXPECT_FALSE(ship.isFriendOrFoeIdentifiedByFaction("Radadir"));
    EXPECT_FALSE(ship.isFullyScannedByFaction("Radadir"));
  }
}

TEST_F(Spaceship, IdentificationFallsBackToFalse) {
  const Entity ship = cpuShip("Phobos T3").setScanState("full");
  const Entity gone = cpuShip("Adder MK5").setFaction("Diver Uvud");
  gone.destroy();
  const Entity factionless = asteroid();
  for (const Entity looker : {gone, factionless, Entity()}) {
    EXPECT_FALSE(ship.isFullyScannedBy(looker));
    EXPECT_FALSE(ship.isFriendOrFoeIdentifiedBy(looker));
  }
  EXPECT_FALSE(ship.isFriendOrFoeIdentifiedByFaction("Nobody"));
  EXPECT_FALSE(ship.isFullyScannedByFaction("diver uvud"));

  const Entity rock = asteroid();
  EXPECT_EQ(rock.setScanState("full").setScanStateByFaction("Radadir", "full"), rock);
  EXPECT_FALSE(rock.has<ScanStateRecord>());
  EXPECT_FALSE(rock.isFullyScannedByFaction("Radadir"));
  EXPECT_FALSE(rock.isFriendOrFoeIdentified());
  EXPECT_FALSE(rock.isFullyScanned());
}

TEST_F(Spaceship, SetScanStateByFactionAppendsOnceThenChangesThatEntry) {
  const Entity ship = cpuShip("Phobos T3");
  const auto& entries = ship.get<ScanStateRecord>()->entries;
  ASSERT_TRUE(entries.empty());
  ship.setScanStateByFaction("Radadir", "fullscan");
  EXPECT_TRUE(ship.isFullyScannedByFaction("Radadir"));
  ship.setScanStateByFaction("Radadir", "simplescan");
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].faction, host.findFaction("Radadir"));
  EXPECT_EQ(text(entries[0].state), "simple");

  // Names that match no faction and texts that name no state change nothing.
  ship.setScanStateByFaction("radadir", "full").setScanStateByFaction("Radadir", "scanned");
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(text(entries[0].state), "simple");
}

TEST_F(Spaceship, SetScanStateWalksTheRegisteredFactionsInCreationOrder) {
  const Entity ship = cpuShip("Phobos T3").setScanStateByFaction("Ghosts", "full");
  env.FactionInfo();  // never named, so not registered
  const Entity latecomer = env.FactionInfo().setName("Aardvarks");
  ship.setScanState("simplescan");

  std::vector<Entity> expected_order;
  for (const Entity faction : host.getEntitiesWithComponent<Entity>("faction_info")) {
    const std::string& name = faction.get<FactionInfoRecord>()->name;
    if (name == "Ghosts") {
      expected_order.insert(expected_order.begin(), faction);  // its entry was there first
    } else if (!name.empty()) {
      expected_order.push_back(faction);
    }
  }
  ASSERT_EQ(expected_order.size(), 11U);
  const auto& entries = ship.get<ScanStateRecord>()->entries;
  std::vector<Entity> order;
  for (const ScanStateEntry& entry : entries) {
    order.push_back(entry.faction);
    EXPECT_EQ(text(entry.state), "simple");
  }
  EXPECT_EQ(order, expected_order);
  EXPECT_EQ(order.back(), latecomer);
}

TEST_F(Spaceship, SetScanStateNoneHidesAPlayerShipFromEveryFaction) {
  const Entity player = env.PlayerSpaceship().setTemplate("Atlantis");
  const Entity radadir_ship = cpuShip("Adder MK5");
  ASSERT_TRUE(player.isFullyScannedBy(radadir_ship));
  player.setScanState("none");
  for (const Entity faction : host.getEntitiesWithComponent<Entity>("faction_info")) {
    const std::string& name = faction.get<FactionInfoRecord>()->name;
    SCOPED_TRACE(name);
    EXPECT_FALSE(player.isFriendOrFoeIdentifiedByFaction(name));
    EXPECT_FALSE(player.isScannedByFaction(name));
  }
  EXPECT_FALSE(player.isFullyScannedBy(radadir_ship));
}

// ---- broadcast --------------------------------------------------------------------------------

TEST_F(Spaceship, BroadcastReachesReceiversByTheirViewOfTheSender) {
  const std::optional<Color> friendly = Color{154, 255, 154, 255};
  const std::optional<Color> neutral = Color{128, 128, 128, 255};
  const std::optional<Color> enemy = Color{255, 102, 102, 255};
  const std::optional<Color> none;
  struct Case {
    int threshold;
    std::vector<std::optional<Color>> colours;  // sender, own faction, friend, neutral, factionless, enemy
  };
  const Case cases[] = {
      {0, {friendly, friendly, friendly, none, none, none}},
      {1, {friendly, friendly, friendly, neutral, neutral, none}},
      {2, {friendly, friendly, friendly, neutral, neutral, enemy}},
      {5, {friendly, friendly, friendly, none, none, none}},
      {-1, {friendly, friendly, friendly, none, none, none}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.threshold);
    const Entity sender = listener("Diver Uvud").setCallSign("DU-1");
    const std::vector<Entity> receivers{sender,           listener("Diver Uvud"), listener("TSN"),
                                        listener("Independent"), listener("Nobody"),     listener("Radadir")};
    const Entity no_log = cpuShip("Adder MK5").setFaction("Diver Uvud");
    sender.addBroadcast(c.threshold, "Help!");
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      SCOPED_TRACE(i);
      const auto entries = log(receivers[i]);
      if (!c.colours[i]) {
        EXPECT_TRUE(entries.empty());
      } else {
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_EQ(entries[0].text, "DU-1 : Help!");
        EXPECT_EQ(entries[0].rgba, *c.colours[i]);
      }
    }
    EXPECT_TRUE(log(no_log).empty());
    // Ships of earlier cases do not hear this sender: clear the world for the next one.
    for (const Entity ship : host.getEntitiesWithComponent<Entity>("ship_log")) ship.destroy();
  }
}

TEST_F(Spaceship, BroadcastFromAnObjectWithoutCallSignOrFaction) {
  const Entity beacon = asteroid();
  const Entity hearer = listener("Independent");
  beacon.addBroadcast(1, "beep");
  const auto entries = log(hearer);
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].text, "? : beep");
  EXPECT_EQ(entries[0].rgba, (Color{128, 128, 128, 255}));
}

}  // namespace
}  // namespace tarnholm
