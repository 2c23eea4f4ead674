#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class PlayerSpaceship : public testing::Test {
 protected:
  TestHost host{HostOptions{.seed = 1}, {.stock_data = false}};
  Environment env{host};
};

TEST_F(PlayerSpaceship, BeforeAnyFactionHasNoScanEntriesAndNoFaction) {
  const Entity ship = env.PlayerSpaceship();
  EXPECT_TRUE(host.log().contains("Failed to find faction: Diver Uvud"));
  EXPECT_FALSE(ship.has<Faction>());
  ASSERT_TRUE(ship.has<ScanStateRecord>());
  EXPECT_TRUE(ship.get<ScanStateRecord>()->allow_simple_scan);
  EXPECT_TRUE(ship.get<ScanStateRecord>()->entries.empty());
  EXPECT_TRUE(ship.has<PlayerControl>());
  EXPECT_TRUE(ship.has<ShipLog>());
  EXPECT_TRUE(ship.has<CustomShipFunctions>());
  EXPECT_NE(ship.getCallSign(), "?");
  // No body yet: the first template treats it as a new player ship.
  EXPECT_FALSE(ship.has<Physics>());
  EXPECT_FALSE(ship.has<Hull>());
}

TEST_F(PlayerSpaceship, EveryFactionOfTheTimeHasScannedItFully) {
  const Entity first = env.FactionInfo().setName("Diver Uvud");
  const Entity second = env.FactionInfo().setName("Radadir");
  const Entity ship = env.PlayerSpaceship();
  env.FactionInfo().setName("Latecomer");

  const auto& entries = ship.get<ScanStateRecord>()->entries;
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].faction, first);
  EXPECT_EQ(entries[1].faction, second);
  EXPECT_EQ(entries[0].state, ScanState::Full);
  EXPECT_EQ(entries[1].state, ScanState::Full);
  EXPECT_EQ(ship.getFactionId(), first);

  env.default_player_ship_faction = "Radadir";
  EXPECT_EQ(env.PlayerSpaceship().getFactionId(), second);
  EXPECT_EQ(ship.getFactionId(), first);
}

TEST_F(PlayerSpaceship, IsListedAmongThePlayerShipsFromCreation) {
  const Entity first = env.PlayerSpaceship();
  env.CpuShip();
  const Entity second = env.PlayerSpaceship();
  EXPECT_EQ(env.getPlayerShip(1), first);
  EXPECT_EQ(env.getPlayerShip(2), second);
  EXPECT_EQ(env.getActivePlayerShips(), (std::vector<Entity>{first, second}));

  first.destroy();
  EXPECT_EQ(env.getPlayerShip(-1), second);
  const Entity third = env.PlayerSpaceship();
  EXPECT_EQ(env.getPlayerShip(1), third);
}

// The methods on a ship of a stock player template, and their fallbacks on a bare entity.
class PlayerShipMethods : public testing::Test {
 protected:
  TestHost host;
  Environment env{host};
  Entity ship = env.PlayerSpaceship().setTemplate("Atlantis");
  Entity bare = host.createEntity();
};

TEST_F(PlayerShipMethods, WaypointsCountFromOne) {
  auto& points = ship.get<Waypoints>()->points;
  points.push_back({100, 200, 7});
  points.push_back({-300, 400, 9});
  struct Case {
    int index;
    Vec2 position;
    int id;
  };
  const Case cases[] = {{0, {}, 0}, {1, {100, 200}, 7}, {2, {-300, 400}, 9}, {3, {}, 0}, {-1, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ship.getWaypoint(c.index), c.position);
    EXPECT_EQ(ship.getWaypointID(c.index), c.id);
  }
  EXPECT_EQ(ship.getWaypointCount(), 2);

  EXPECT_EQ(bare.getWaypoint(1), Vec2{});
  EXPECT_EQ(bare.getWaypointID(1), 0);
  EXPECT_EQ(bare.getWaypointCount(), 0);
}

TEST_F(PlayerShipMethods, AlertLevelReadsBackInTheConsoleSpelling) {
  EXPECT_EQ(ship.getAlertLevel(), "Normal");
  ship.get<PlayerControl>()->alert_level = AlertLevel::Yellow;
  EXPECT_EQ(ship.getAlertLevel(), "YELLOW ALERT");
  EXPECT_EQ(bare.getAlertLevel(), "Normal");
}

TEST_F(PlayerShipMethods, ShieldsRaisedAndLowered) {
  EXPECT_FALSE(ship.getShieldsActive());
  EXPECT_EQ(ship.setShieldsActive(true), ship);
  EXPECT_TRUE(ship.getShieldsActive());
  EXPECT_EQ(bare.setShieldsActive(true), bare);
  EXPECT_FALSE(bare.has<Shields>());
}

TEST_F(PlayerShipMethods, CommsStateTests) {
  using StateTest = bool (Entity::*)() const;
  const std::pair<std::string_view, StateTest> tests[] = {
      {"inactive", &Entity::isCommsInactive},
      {"opening", &Entity::isCommsOpening},
      {"hailed", &Entity::isCommsBeingHailed},
      {"hailed by GM", &Entity::isCommsBeingHailedByGM},
      {"failed", &Entity::isCommsFailed},
      {"broken", &Entity::isCommsBroken},
      {"closed", &Entity::isCommsClosed},
      {"chat", &Entity::isCommsChatOpen},
      {"chat GM", &Entity::isCommsChatOpenToGM},
      {"chat player", &Entity::isCommsChatOpenToPlayer},
      {"script", &Entity::isCommsScriptOpen},
  };
  struct Case {
    CommsState state;
    std::vector<std::string_view> true_tests;
  };
  const Case cases[] = {
      {CommsState::Inactive, {"inactive"}},
      {CommsState::Opening, {"opening"}},
      {CommsState::Hailed, {"hailed"}},
      {CommsState::HailedGm, {"hailed", "hailed by GM"}},
      {CommsState::Failed, {"failed"}},
      {CommsState::Broken, {"broken"}},
      {CommsState::Closed, {"closed"}},
      {CommsState::Open, {"script"}},
      {CommsState::OpenGm, {"chat", "chat GM"}},
      {CommsState::OpenPlayer, {"chat", "chat player"}},
  };
  for (const Case& c : cases) {
    ship.get<CommsTransmitter>()->state = c.state;
    for (const auto& [name, test] : tests) {
      SCOPED_TRACE(testing::Message() << text(c.state) << ": " << name);
      const bool expected = std::find(c.true_tests.begin(), c.true_tests.end(), name) != c.true_tests.end();
      EXPECT_EQ((ship.*test)(), expected);
    }
  }
  // Without a transmitter only the inactive test holds.
  for (const auto& [name, test] : tests) {
    SCOPED_TRACE(name);
    EXPECT_EQ((bare.*test)(), name == "inactive");
  }
}

TEST_F(PlayerShipMethods, ValuesAreStoredUncheckedAndFallBackWithoutTheirComponent) {
  ship.assign(Patch<WarpDrive>());  // the stock templates give a player ship jump or warp
  struct Case {
    const char* what;
    std::function<Entity(Entity, double)> set;
    std::function<double(Entity)> get;
    double value;
    double fallback;
  };
  const Case cases[] = {
      {"energy above the maximum", &Entity::setEnergyLevel, &Entity::getEnergyLevel, 5000, 0},
      {"energy maximum", &Entity::setEnergyLevelMax, &Entity::getEnergyLevelMax, 1500, 0},
      {"shield use", &Entity::setEnergyShieldUsePerSecond, &Entity::getEnergyShieldUsePerSecond, 0.4, 0},
      {"warp use", &Entity::setEnergyWarpPerSecond, &Entity::getEnergyWarpPerSecond, 1.7, 0},
      {"coolant", &Entity::setMaxCoolant, &Entity::getMaxCoolant, 3, 0},
      {"long range", &Entity::setLongRangeRadarRange, &Entity::getLongRangeRadarRange, 35000, 50000},
      {"short range", &Entity::setShortRangeRadarRange, &Entity::getShortRangeRadarRange, 4000, 5000},
      {"self-destruct damage", &Entity::setSelfDestructDamage, &Entity::getSelfDestructDamage, 150, 0},
      {"self-destruct size", &Entity::setSelfDestructSize, &Entity::getSelfDestructSize, 1500, 0},
      {"probes above the capacity",
       [](Entity e, double v) { return e.setScanProbeCount(static_cast<int>(v)); },
       [](Entity e) { return static_cast<double>(e.getScanProbeCount()); }, 20, 0},
      {"probe capacity", [](Entity e, double v) { return e.setMaxScanProbeCount(static_cast<int>(v)); },
       [](Entity e) { return static_cast<double>(e.getMaxScanProbeCount()); }, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.set(ship, c.value), ship);
    EXPECT_EQ(c.get(ship), c.value);
    EXPECT_EQ(c.set(bare, c.value), bare);
    EXPECT_EQ(c.get(bare), c.fallback);
  }
}

TEST_F(PlayerShipMethods, AutoCoolantAndControlCodeNeedTheirComponents) {
  EXPECT_EQ(ship.setAutoCoolant(true), ship);
  EXPECT_TRUE(ship.get<Coolant>()->auto_levels);
  EXPECT_EQ(ship.setControlCode("Kestrel"), ship);
  EXPECT_EQ(ship.get<PlayerControl>()->control_code, "Kestrel");
  EXPECT_EQ(bare.setAutoCoolant(true).setControlCode("Kestrel"), bare);
  EXPECT_FALSE(bare.has<Coolant>());
  EXPECT_FALSE(bare.has<PlayerControl>());
}

TEST_F(PlayerShipMethods, ProbeCallbacksAreStoredAndCleared) {
  Entity launched;
  ship.onProbeLaunch([&](Entity, Entity probe) { launched = probe; });
  ship.get<ScanProbeLauncher>()->on_launch(ship, bare);
  EXPECT_EQ(launched, bare);
  ship.onProbeLink([](Entity, Entity) {}).onProbeUnlink([](Entity, Entity) {});
  EXPECT_TRUE(ship.get<RadarLink>()->on_link);
  EXPECT_TRUE(ship.get<RadarLink>()->on_unlink);
  ship.onProbeLaunch(nullptr).onProbeLink(nullptr);
  EXPECT_FALSE(ship.get<ScanProbeLauncher>()->on_launch);
  EXPECT_FALSE(ship.get<RadarLink>()->on_link);

  EXPECT_EQ(bare.onProbeLaunch([](Entity, Entity) {}).onProbeLink([](Entity, Entity) {}), bare);
  EXPECT_FALSE(bare.has<ScanProbeLauncher>());
  EXPECT_FALSE(bare.has<RadarLink>());
}

TEST_F(PlayerShipMethods, CapabilitySwitchesAddAndRemoveTheirComponent) {
  struct Case {
    const char* what;
    Entity (Entity::*set)(bool) const;
    bool (Entity::*get)() const;
  };
  const Case cases[] = {
      {"scan", &Entity::setCanScan, &Entity::getCanScan},
      {"hack", &Entity::setCanHack, &Entity::getCanHack},
      {"dock", &Entity::setCanDock, &Entity::getCanDock},
      {"combat maneuver", &Entity::setCanCombatManeuver, &Entity::getCanCombatManeuver},
      {"launch probe", &Entity::setCanLaunchProbe, &Entity::getCanLaunchProbe},
      {"self-destruct", &Entity::setCanSelfDestruct, &Entity::getCanSelfDestruct},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE((bare.*c.get)());
    EXPECT_EQ((bare.*c.set)(true), bare);
    EXPECT_TRUE((bare.*c.get)());
    EXPECT_EQ((bare.*c.set)(false), bare);
    EXPECT_FALSE((bare.*c.get)());
  }
}

TEST_F(PlayerShipMethods, SwitchingOnAgainKeepsFieldsAndOffAndOnRestoresDefaults) {
  ship.setScanProbeCount(3).setMaxScanProbeCount(5).onProbeLaunch([](Entity, Entity) {});
  ship.setSelfDestructDamage(150).setSelfDestructSize(1500);
  const double boost = ship.get<CombatManeuveringThrusters>()->boost_speed;
  const std::string dock_class = ship.get<DockingPort>()->classes->dock_class;
  ASSERT_GT(boost, 0.0);
  ASSERT_FALSE(dock_class.empty());

  ship.setCanLaunchProbe(true).setCanSelfDestruct(true).setCanCombatManeuver(true).setCanDock(true);
  EXPECT_EQ(ship.getScanProbeCount(), 3);
  EXPECT_EQ(ship.getMaxScanProbeCount(), 5);
  EXPECT_TRUE(ship.get<ScanProbeLauncher>()->on_launch);
  EXPECT_EQ(ship.getSelfDestructDamage(), 150.0);
  EXPECT_EQ(ship.getSelfDestructSize(), 1500.0);
  EXPECT_EQ(ship.get<CombatManeuveringThrusters>()->boost_speed, boost);
  EXPECT_EQ(ship.get<DockingPort>()->classes->dock_class, dock_class);

  ship.setCanLaunchProbe(false).setCanLaunchProbe(true);
  ship.setCanSelfDestruct(false).setCanSelfDestruct(true);
  EXPECT_EQ(ship.getScanProbeCount(), ScanProbeLauncher{}.stock);
  EXPECT_FALSE(ship.get<ScanProbeLauncher>()->on_launch);
  EXPECT_EQ(ship.getSelfDestructDamage(), 0.0);
  // Present with nothing to blow up still counts as able to.
  EXPECT_TRUE(ship.getCanSelfDestruct());
}

TEST_F(PlayerShipMethods, BeamSystemTarget) {
  struct Case {
    std::string target;
    std::string name;
    int index;
  };
  const Case cases[] = {
      {"", "UNKNOWN", -1},
      {"reactor", "reactor", 0},
      {"beamweapons", "beamweapons", 1},
      {"jumpdrive", "jumpdrive", 6},
      {"frontshield", "frontshield", 7},
      {"rearshield", "rearshield", 8},
      {"FrontShield", "FrontShield", -1},  // the index compares the name exactly
      {"hull", "hull", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ship.get<BeamWeapons>()->aiming->system_target = c.target;
    EXPECT_EQ(ship.getBeamSystemTargetName(), c.name);
    EXPECT_EQ(ship.getBeamSystemTarget(), c.index);
  }
  EXPECT_EQ(bare.getBeamSystemTargetName(), "UNKNOWN");
  EXPECT_EQ(bare.getBeamSystemTarget(), -1);
}

TEST_F(PlayerShipMethods, CrewMovesToAnotherShipThroughTheHost) {
  const Entity other = env.PlayerSpaceship().setTemplate("Atlantis");
  host.players().seatCrew(ship, {"Helms", "Weapons"});
  host.players().seatCrew(ship, "Science");

  ship.transferPlayersAtPositionToShip("Weapons", other);
  EXPECT_TRUE(other.hasPlayerAtPosition("Helms"));
  EXPECT_TRUE(ship.hasPlayerAtPosition("Science"));
  EXPECT_FALSE(ship.hasPlayerAtPosition("Helms"));

  ship.transferPlayersToShip(other);
  EXPECT_TRUE(other.hasPlayerAtPosition("Science"));
  EXPECT_FALSE(ship.hasPlayerAtPosition("Science"));
  EXPECT_TRUE(env.hasPlayerCrewAtPosition(other, "Science"));

  // A station takes no crew.
  const Entity station = env.SpaceStation();
  other.transferPlayersToShip(station);
  EXPECT_TRUE(other.hasPlayerAtPosition("Helms"));
  EXPECT_FALSE(station.hasPlayerAtPosition("Helms"));
  EXPECT_FALSE(bare.hasPlayerAtPosition("Helms"));
}

}  // namespace
}  // namespace tarnholm
