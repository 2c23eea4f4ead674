#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/comms.h"
#include "host/crew_requests.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

// The Atlantis: four tubes for all but mines, a rear mine tube (4), a jump drive and no warp drive.
class PlayerCommands : public testing::Test {
 protected:
  Entity atlantis() { return env.PlayerSpaceship().setTemplate("Atlantis"); }
  static std::vector<Waypoint> waypoints(Entity ship) { return ship.get<Waypoints>()->points; }
  static std::vector<double> waypointIds(Entity ship) {
    std::vector<double> ids;
    for (const Waypoint& w : waypoints(ship)) ids.push_back(w.id);
    return ids;
  }
  /// Ticks through `seconds` of game time.
  void runFor(double seconds) {
    for (double t = 0.0; t < seconds - kStep / 2; t += kStep) host.tick(kStep);
  }
  static constexpr double kStep = 0.05;
  // Longer than any tube of the Atlantis takes to load.
  static constexpr double kLoaded = 20.0;

  TestHost host;
  Environment env{host};
};

using Command = std::function<Entity(Entity)>;

TEST_F(PlayerCommands, EveryCommandReturnsItsHandle) {
  const Entity station = env.SpaceStation();
  const Command commands[] = {
      [](Entity e) { return e.commandTargetRotation(-90); },
      [](Entity e) { return e.commandImpulse(1); },
      [](Entity e) { return e.commandWarp(2); },
      [](Entity e) { return e.commandJump(20000); },
      [](Entity e) { return e.commandAbortJump(); },
      [&](Entity e) { return e.commandSetTarget(station); },
      [](Entity e) { return e.commandLoadTube(0, "Homing"); },
      [](Entity e) { return e.commandUnloadTube(0); },
      [](Entity e) { return e.commandFireTube(0); },
      [&](Entity e) { return e.commandFireTubeAtTarget(0, station); },
      [](Entity e) { return e.commandSetShields(true); },
      [](Entity e) { return e.commandMainScreenSetting("tactical"); },
      [](Entity e) { return e.commandMainScreenOverlay("hidecomms"); },
      [&](Entity e) { return e.commandScan(station); },
      [](Entity e) { return e.commandSetSystemPowerRequest("impulse", 1); },
      [](Entity e) { return e.commandSetSystemCoolantRequest("impulse", 5); },
      [&](Entity e) { return e.commandDock(station); },
      [](Entity e) { return e.commandUndock(); },
      [](Entity e) { return e.commandAbortDock(); },
      [&](Entity e) { return e.commandOpenTextComm(station); },
      [](Entity e) { return e.commandCloseTextComm(); },
      [](Entity e) { return e.commandAnswerCommHail(true); },
      [](Entity e) { return e.commandSendComm(0); },
      [](Entity e) { return e.commandSendCommPlayer("hello"); },
      [](Entity e) { return e.commandSetAutoRepair(true); },
      [](Entity e) { return e.commandSetBeamFrequency(10); },
      [](Entity e) { return e.commandSetBeamSystemTarget("reactor"); },
      [](Entity e) { return e.commandSetShieldFrequency(10); },
      [](Entity e) { return e.commandAddWaypoint(100, 200); },
      [](Entity e) { return e.commandRemoveWaypoint(0); },
      [](Entity e) { return e.commandMoveWaypoint(0, 1, 2); },
      [](Entity e) { return e.commandActivateSelfDestruct(); },
      [](Entity e) { return e.commandCancelSelfDestruct(); },
      [](Entity e) { return e.commandConfirmDestructCode(0, 1234); },
      [](Entity e) { return e.commandCombatManeuverBoost(0.5); },
      [](Entity e) { return e.commandLaunchProbe(500, 500); },
      [&](Entity e) { return e.commandSetScienceLink(station); },
      [](Entity e) { return e.commandClearScienceLink(); },
      [](Entity e) { return e.commandSetAlertLevel("red"); },
  };
  const Entity gone = env.createEntity();
  gone.destroy();
  for (const Entity e : {atlantis(), env.CpuShip().setTemplate("Adder MK5"), env.createEntity(), gone}) {
    for (std::size_t i = 0; i < std::size(commands); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(commands[i](e), e);
    }
  }
  // A new fighter can be placed, docked and turned in one chain.
  const Entity carrier = env.PlayerSpaceship().setTemplate("Benedict").setPosition(0, 0);
  const Entity fighter =
      env.PlayerSpaceship().setTemplate("Striker").setPosition(10, 0).commandDock(carrier).commandTargetRotation(180);
  host.tick(0.05);
  EXPECT_EQ(fighter.get<DockingPort>()->target, carrier);
}

TEST_F(PlayerCommands, ShipsWithoutACrewIgnoreEveryCommand) {
  // A CPU ship with a player ship's parts still has no crew to carry out the orders.
  const Entity cpu = env.CpuShip().setTemplate("Atlantis");
  cpu.get<BeamWeapons>()->aiming->frequency = 7;
  cpu.commandAddWaypoint(1, 2).commandSetShields(true).commandLoadTube(0, "Homing").commandImpulse(1);
  cpu.commandSetAlertLevel("red").commandSetTarget(cpu).commandSetBeamFrequency(3);
  EXPECT_TRUE(waypoints(cpu).empty());
  EXPECT_FALSE(cpu.getShieldsActive());
  EXPECT_EQ(cpu.get<MissileTubes>()->tubes[0].type_loaded, "none");
  EXPECT_FALSE(cpu.has<CrewRequests>());
  EXPECT_FALSE(cpu.has<WeaponsTarget>());
  EXPECT_EQ(cpu.get<BeamWeapons>()->aiming->frequency, 7.0);
}

TEST_F(PlayerCommands, AddWaypointAppendsAtOnceWithTheLowestFreeId) {
  const Entity ship = atlantis();
  ship.commandAddWaypoint(100, 0).commandAddWaypoint(200, 0).commandAddWaypoint(300, 0);
  EXPECT_EQ(waypointIds(ship), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(ship.getWaypointID(ship.getWaypointCount()), 3);

  // Index 0 is the waypoint that the getters number 1.
  ship.commandRemoveWaypoint(0);
  EXPECT_EQ(ship.getWaypoint(1), (Vec2{200, 0}));
  EXPECT_EQ(waypointIds(ship), (std::vector<double>{2, 3}));
  ship.commandAddWaypoint(400, 0);
  EXPECT_EQ(waypoints(ship).back().x, 400.0);
  EXPECT_EQ(waypointIds(ship), (std::vector<double>{2, 3, 1}));

  ship.commandMoveWaypoint(1, 7, 8);
  EXPECT_EQ(ship.getWaypoint(2), (Vec2{7, 8}));
  EXPECT_EQ(waypoints(ship)[1].id, 3.0);
  for (const int index : {-1, 3}) {
    SCOPED_TRACE(index);
    ship.commandRemoveWaypoint(index).commandMoveWaypoint(index, 0, 0);
    EXPECT_EQ(waypointIds(ship), (std::vector<double>{2, 3, 1}));
    EXPECT_EQ(ship.getWaypoint(2), (Vec2{7, 8}));
  }
}

TEST_F(PlayerCommands, NineWaypointsAtMost) {
  const Entity ship = atlantis();
  for (int i = 0; i < 10; ++i) ship.commandAddWaypoint(i, 0);
  EXPECT_EQ(waypointIds(ship), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(waypoints(ship).back().x, 8.0);
  ship.commandRemoveWaypoint(4).commandAddWaypoint(50, 0).commandAddWaypoint(60, 0);
  EXPECT_EQ(waypointIds(ship), (std::vector<double>{1, 2, 3, 4, 6, 7, 8, 9, 5}));
  EXPECT_EQ(waypoints(ship).back().x, 50.0);
}

TEST_F(PlayerCommands, AlertLevelTakesTheCommandNames) {
  struct Case {
    std::string_view level;
    std::string_view read_back;
  };
  const Case cases[] = {{"yellow", "YELLOW ALERT"}, {"red", "RED ALERT"},   {"normal", "Normal"},
                        {"RED ALERT", "RED ALERT"},  {"purple", "RED ALERT"}, {"", "RED ALERT"}};
  const Entity ship = atlantis();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level));
    ship.commandSetAlertLevel(c.level);
    EXPECT_EQ(text(ship.get<PlayerControl>()->alert_level), c.read_back);
  }
}

TEST_F(PlayerCommands, LoadTubeOnlyWithATypeTheTubeAllowsAndHasInStock) {
  struct Case {
    int tube;
    std::string_view type;
    std::string_view loaded;  // "none": refused
    double MissileMagazine::*stock;
  };
  const Case cases[] = {
      {0, "HVLI", "HVLI", &MissileMagazine::storage_hvli},  {0, "homing", "Homing", &MissileMagazine::storage_homing},
      {4, "MINE", "Mine", &MissileMagazine::storage_mine},  {0, "Mine", "none", &MissileMagazine::storage_mine},
      {4, "HVLI", "none", &MissileMagazine::storage_hvli},  {5, "HVLI", "none", &MissileMagazine::storage_hvli},
      {-1, "HVLI", "none", &MissileMagazine::storage_hvli}, {0, "Torpedo", "none", &MissileMagazine::storage_hvli},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tube << " " << c.type);
    const Entity ship = atlantis();
    const MissileTubes before = *ship.get<MissileTubes>();
    ship.commandLoadTube(c.tube, c.type);
    runFor(kLoaded);
    const MissileTubes& after = *ship.get<MissileTubes>();
    const bool loaded = c.loaded != "none";
    for (std::size_t i = 0; i < after.tubes.size(); ++i) {
      const bool this_tube = loaded && i == static_cast<std::size_t>(c.tube);
      EXPECT_EQ(after.tubes[i].type_loaded, this_tube ? c.loaded : "none");
    }
    EXPECT_EQ((*after.magazine).*c.stock, (*before.magazine).*c.stock - (loaded ? 1.0 : 0.0));
  }
}

TEST_F(PlayerCommands, LoadTubeNeedsAnEmptyTubeAndAMissile) {
  const Entity ship = atlantis();
  MissileTubes& tubes = *ship.get<MissileTubes>();
  tubes.magazine->storage_nuke = 1;
  ship.commandLoadTube(0, "Nuke").commandLoadTube(1, "Nuke").commandLoadTube(0, "HVLI");
  runFor(kLoaded);
  EXPECT_EQ(tubes.tubes[0].type_loaded, "Nuke");
  EXPECT_EQ(tubes.tubes[1].type_loaded, "none");
  EXPECT_EQ(tubes.magazine->storage_nuke, 0.0);
}

TEST_F(PlayerCommands, UnloadTubePutsTheMissileBackUpToTheCapacity) {
  const Entity ship = atlantis();
  MissileTubes& tubes = *ship.get<MissileTubes>();
  const double capacity = tubes.magazine->max_homing;
  ship.commandLoadTube(0, "Homing").commandLoadTube(1, "Homing").commandLoadTube(2, "Homing");
  runFor(kLoaded);
  EXPECT_EQ(tubes.magazine->storage_homing, capacity - 3);
  ship.commandUnloadTube(0);
  host.tick(kStep);
  EXPECT_EQ(tubes.tubes[0].type_loaded, "none");
  EXPECT_EQ(tubes.magazine->storage_homing, capacity - 2);
  // Restocked meanwhile: the magazine has no room for the missile.
  tubes.magazine->storage_homing = capacity;
  ship.commandUnloadTube(1).commandUnloadTube(3).commandUnloadTube(9);
  host.tick(kStep);
  EXPECT_EQ(tubes.tubes[1].type_loaded, "none");
  EXPECT_EQ(tubes.tubes[2].type_loaded, "Homing");
  EXPECT_EQ(tubes.magazine->storage_homing, capacity);

  // A tube that is still loading gives its missile back and stays empty.
  tubes.magazine->storage_homing = 2;
  ship.commandLoadTube(0, "Homing");
  host.tick(kStep);
  EXPECT_EQ(tubes.magazine->storage_homing, 1.0);
  ship.commandUnloadTube(0);
  runFor(kLoaded);
  EXPECT_EQ(tubes.tubes[0].type_loaded, "none");
  EXPECT_EQ(tubes.magazine->storage_homing, 2.0);
}

TEST_F(PlayerCommands, LoadingTakesTheTubesLoadTime) {
  const Entity ship = atlantis();
  const double load_time = ship.get<MissileTubes>()->tubes[0].load_time;
  ASSERT_GT(load_time, 1.0);
  ship.commandLoadTube(0, "HVLI");
  runFor(load_time - 0.5);
  EXPECT_EQ(ship.get<MissileTubes>()->tubes[0].type_loaded, "none");
  runFor(1.0);
  EXPECT_EQ(ship.get<MissileTubes>()->tubes[0].type_loaded, "HVLI");
}

TEST_F(PlayerCommands, FrequenciesFrom0To20) {
  struct Case {
    int index;
    bool accepted;
  };
  const Case cases[] = {{0, true}, {10, true}, {20, true}, {21, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const Entity ship = atlantis().commandSetShields(true);
    ship.get<Shields>()->settings->frequency = 5;
    ship.get<BeamWeapons>()->aiming->frequency = 5;
    ship.commandSetShieldFrequency(c.index).commandSetBeamFrequency(c.index);
    const double expected = c.accepted ? c.index : 5;
    EXPECT_EQ(ship.get<Shields>()->settings->frequency, expected);
    EXPECT_EQ(ship.get<BeamWeapons>()->aiming->frequency, expected);
    // A new frequency takes the shields down while they calibrate.
    EXPECT_EQ(ship.getShieldsActive(), !c.accepted);
  }
}

TEST_F(PlayerCommands, ShieldsGoUpAndDown) {
  const Entity ship = atlantis();
  EXPECT_FALSE(ship.getShieldsActive());
  EXPECT_TRUE(ship.commandSetShields(true).getShieldsActive());
  EXPECT_FALSE(ship.commandSetShields(false).getShieldsActive());
}

TEST_F(PlayerCommands, BeamsAimAtANamedSystemOrAtTheHull) {
  struct Case {
    std::string_view name;
    std::string_view target;
  };
  const Case cases[] = {{"reactor", "reactor"}, {"RearShield", "rearshield"}, {"hull", ""}, {"bridge", ""}};
  const Entity ship = atlantis();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    ship.get<BeamWeapons>()->aiming->system_target = "impulse";
    ship.commandSetBeamSystemTarget(c.name);
    EXPECT_EQ(ship.get<BeamWeapons>()->aiming->system_target, c.target);
  }
}

TEST_F(PlayerCommands, PowerAndCoolantFollowRequestsWithinTheConsoleLimits) {
  struct Case {
    std::string_view system;
    double power, coolant;
    double power_reached, coolant_reached;  // of the impulse engine
  };
  const Case cases[] = {
      {"Impulse", 2.0, 6.0, 2.0, 0.6},  {"impulse", 5.0, 12.0, 3.0, 1.0}, {"impulse", -1.0, -3.0, 0.0, 0.0},
      {"warp", 0.5, 5.0, 1.0, 0.0},     {"hull", 0.5, 5.0, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system));
    const Entity ship = atlantis();
    ship.commandSetSystemPowerRequest(c.system, c.power).commandSetSystemCoolantRequest(c.system, c.coolant);
    runFor(20);
    EXPECT_DOUBLE_EQ(ship.getSystemPower("impulse"), c.power_reached);
    EXPECT_DOUBLE_EQ(ship.getSystemCoolant("impulse"), c.coolant_reached);
    for (const char* other : {"reactor", "beamweapons", "maneuver", "frontshield"}) {
      EXPECT_EQ(ship.getSystemPower(other), 1.0) << other;
      EXPECT_EQ(ship.getSystemCoolant(other), 0.0) << other;
    }
  }
  // More coolant than 10 for one system where the ship has more to give.
  const Entity ship = atlantis();
  ship.get<Coolant>()->max = 20;
  ship.commandSetSystemCoolantRequest("reactor", 12);
  runFor(20);
  EXPECT_DOUBLE_EQ(ship.getSystemCoolant("reactor"), 1.2);
}

TEST_F(PlayerCommands, OrdersNeedThePartThatCarriesThemOut) {
  // The Atlantis has no warp drive; without jump drive, docking port or probe launcher the
  // other orders find nothing to carry them out either.
  const Entity ship = atlantis().setPosition(0, 0).setRotation(0);
  const Entity station = env.SpaceStation().setTemplate("Small Station").setPosition(300, 0);
  ship.remove<JumpDrive>();
  ship.remove<DockingPort>();
  ship.remove<ScanProbeLauncher>();
  ship.commandWarp(3).commandJump(10000).commandDock(station).commandLaunchProbe(2000, 0);
  runFor(15);
  EXPECT_EQ(ship.getPosition(), (Vec2{0, 0}));
  EXPECT_FALSE(ship.isDocked(station));
  EXPECT_TRUE(env.getEntitiesWithComponent(AllowRadarLink::kName).empty());
}

TEST_F(PlayerCommands, TargetIsSetAndCleared) {
  const Entity ship = atlantis();
  const Entity station = env.SpaceStation();
  ship.commandSetTarget(station);
  EXPECT_EQ(ship.get<WeaponsTarget>()->entity, station);
  ship.commandSetTarget(Entity());
  EXPECT_FALSE(ship.get<WeaponsTarget>()->entity.isValid());
}

TEST_F(PlayerCommands, HailAnswerAndReplyRunTheDialogue) {
  const Entity ship = atlantis();
  const Entity station = env.SpaceStation().setCallSign("DS7");
  int runs = 0;
  bool opening_while_hailing = false;
  station.setCommsFunction([&](Entity source, Entity) {
    ++runs;
    opening_while_hailing = source.isCommsOpening();
    env.setCommsMessage("Welcome.");
    env.addCommsReply("Dock", [&] {
      env.setCommsMessage("Cleared.");
      env.addCommsReply("Thanks", [] {});
    });
  });
  const auto page = [&] {
    const CommsPage* open = host.comms().page(ship);
    return open ? open->message : std::string("(none)");
  };

  ship.commandOpenTextComm(station);
  EXPECT_TRUE(opening_while_hailing);
  EXPECT_TRUE(ship.isCommsScriptOpen());
  EXPECT_EQ(ship.get<CommsTransmitter>()->target_name, "DS7");
  EXPECT_EQ(page(), "Welcome.");
  ship.commandOpenTextComm(atlantis());  // busy: the dialogue stays
  ship.commandSendComm(1).commandSendComm(-1);
  EXPECT_EQ(page(), "Welcome.");
  ship.commandSendComm(0);
  EXPECT_EQ(page(), "Cleared.");
  // A reply that sets no message closes the window.
  ship.commandSendComm(0);
  EXPECT_EQ(page(), "(none)");
  EXPECT_TRUE(ship.isCommsInactive());

  // The station hails: answering runs its comms function, rejecting does not.
  ASSERT_TRUE(station.openCommsTo(ship));
  ship.commandAnswerCommHail(true);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(page(), "Welcome.");
  EXPECT_TRUE(ship.isCommsScriptOpen());
  ship.commandCloseTextComm();
  EXPECT_EQ(page(), "(none)");
  EXPECT_TRUE(ship.isCommsInactive());
  ASSERT_TRUE(station.openCommsTo(ship));
  ship.commandAnswerCommHail(false);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(ship.isCommsInactive());
  ship.commandAnswerCommHail(true);  // nobody hails
  EXPECT_EQ(runs, 2);

  // An entity that answers no hail: the comms fail, and may be tried again.
  ship.commandOpenTextComm(env.SpaceStation().setCommsScript(""));
  EXPECT_TRUE(ship.isCommsFailed());
  ship.commandOpenTextComm(station);
  EXPECT_EQ(runs, 3);
  ship.commandCloseTextComm().commandOpenTextComm(ship);
  EXPECT_TRUE(ship.isCommsInactive());
}

TEST_F(PlayerCommands, PlayerShipsChatOnceTheHailedCrewAnswers) {
  const Entity alpha = atlantis().setCallSign("Alpha");
  const Entity beta = atlantis().setCallSign("Beta");
  const Entity gamma = atlantis().setCallSign("Gamma");
  const auto incoming = [](Entity e) { return e.get<CommsTransmitter>()->incomming_message; };

  alpha.commandOpenTextComm(beta);
  EXPECT_TRUE(alpha.isCommsOpening());
  EXPECT_TRUE(beta.isCommsBeingHailed());
  EXPECT_EQ(beta.get<CommsTransmitter>()->target_name, "Alpha");
  gamma.commandOpenTextComm(beta);  // beta is taken
  EXPECT_TRUE(gamma.isCommsFailed());
  beta.commandAnswerCommHail(true);
  EXPECT_TRUE(alpha.isCommsChatOpenToPlayer());
  EXPECT_TRUE(beta.isCommsChatOpenToPlayer());
  alpha.commandSendCommPlayer("Hello?");
  beta.commandSendCommPlayer("Here.");
  EXPECT_EQ(incoming(alpha), "Alpha: Hello?\nBeta: Here.\n");
  EXPECT_EQ(incoming(beta), incoming(alpha));
  beta.commandCloseTextComm();
  EXPECT_TRUE(beta.isCommsInactive());
  EXPECT_TRUE(alpha.isCommsClosed());
  alpha.commandSendCommPlayer("Gone?");
  EXPECT_EQ(incoming(beta), "Alpha: Hello?\nBeta: Here.\n");

  // A rejected hail fails on the hailing side.
  alpha.commandOpenTextComm(beta);
  beta.commandAnswerCommHail(false);
  EXPECT_TRUE(beta.isCommsInactive());
  EXPECT_TRUE(alpha.isCommsFailed());
}

TEST_F(PlayerCommands, AnsweringTheGmOpensAChatWithIt) {
  const Entity ship = atlantis().setCallSign("Hawk");
  auto& transmitter = *ship.get<CommsTransmitter>();
  transmitter.state = CommsState::HailedGm;
  ship.commandSendCommPlayer("too early");
  ship.commandAnswerCommHail(true);
  EXPECT_TRUE(ship.isCommsChatOpenToGM());
  ship.commandSendCommPlayer("GM, help");
  EXPECT_EQ(transmitter.incomming_message, "Hawk: GM, help\n");
}

}  // namespace
}  // namespace tarnholm
