#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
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
  static const CrewRequests& requests(Entity ship) { return *ship.getOrCreate<CrewRequests>(); }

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
  const Entity fighter =
      env.PlayerSpaceship().setTemplate("Atlantis").setPosition(10, 0).commandDock(station).commandTargetRotation(180);
  EXPECT_EQ(requests(fighter).dock_target, station);
  EXPECT_EQ(requests(fighter).target_rotation, 180.0);
}

TEST_F(PlayerCommands, ShipsWithoutACrewIgnoreEveryCommand) {
  // A CPU ship with a player ship's parts still has no crew to carry out the orders.
  const Entity cpu = env.CpuShip().setTemplate("Atlantis");
  cpu.get<BeamWeapons>()->frequency = 7;
  cpu.commandAddWaypoint(1, 2).commandSetShields(true).commandLoadTube(0, "Homing").commandImpulse(1);
  cpu.commandSetAlertLevel("red").commandSetTarget(cpu).commandSetBeamFrequency(3);
  EXPECT_TRUE(waypoints(cpu).empty());
  EXPECT_FALSE(cpu.getShieldsActive());
  EXPECT_EQ(cpu.get<MissileTubes>()->tubes[0].type_loaded, "none");
  EXPECT_FALSE(cpu.has<CrewRequests>());
  EXPECT_FALSE(cpu.has<WeaponsTarget>());
  EXPECT_EQ(cpu.get<BeamWeapons>()->frequency, 7.0);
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
    double MissileTubes::*stock;
  };
  const Case cases[] = {
      {0, "HVLI", "HVLI", &MissileTubes::storage_hvli},  {0, "homing", "Homing", &MissileTubes::storage_homing},
      {4, "MINE", "Mine", &MissileTubes::storage_mine},  {0, "Mine", "none", &MissileTubes::storage_mine},
      {4, "HVLI", "none", &MissileTubes::storage_hvli},  {5, "HVLI", "none", &MissileTubes::storage_hvli},
      {-1, "HVLI", "none", &MissileTubes::storage_hvli}, {0, "Torpedo", "none", &MissileTubes::storage_hvli},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tube << " " << c.type);
    const Entity ship = atlantis();
    const MissileTubes before = *ship.get<MissileTubes>();
    ship.commandLoadTube(c.tube, c.type);
    const MissileTubes& after = *ship.get<MissileTubes>();
    const bool loaded = c.loaded != "none";
    for (std::size_t i = 0; i < after.tubes.size(); ++i) {
      const bool this_tube = loaded && i == static_cast<std::size_t>(c.tube);
      EXPECT_EQ(after.tubes[i].type_loaded, this_tube ? c.loaded : "none");
    }
    EXPECT_EQ(after.*c.stock, before.*c.stock - (loaded ? 1.0 : 0.0));
  }
}

TEST_F(PlayerCommands, LoadTubeNeedsAnEmptyTubeAndAMissile) {
  const Entity ship = atlantis();
  MissileTubes& tubes = *ship.get<MissileTubes>();
  tubes.storage_nuke = 1;
  ship.commandLoadTube(0, "Nuke").commandLoadTube(1, "Nuke").commandLoadTube(0, "HVLI");
  EXPECT_EQ(tubes.tubes[0].type_loaded, "Nuke");
  EXPECT_EQ(tubes.tubes[1].type_loaded, "none");
  EXPECT_EQ(tubes.storage_nuke, 0.0);
}

TEST_F(PlayerCommands, UnloadTubePutsTheMissileBackUpToTheCapacity) {
  const Entity ship = atlantis();
  MissileTubes& tubes = *ship.get<MissileTubes>();
  const double capacity = tubes.max_homing;
  ship.commandLoadTube(0, "Homing").commandLoadTube(1, "Homing");
  EXPECT_EQ(tubes.storage_homing, capacity - 2);
  ship.commandUnloadTube(0);
  EXPECT_EQ(tubes.tubes[0].type_loaded, "none");
  EXPECT_EQ(tubes.storage_homing, capacity - 1);
  // Restocked meanwhile: the magazine has no room for the missile.
  tubes.storage_homing = capacity;
  ship.commandUnloadTube(1).commandUnloadTube(2).commandUnloadTube(9);
  EXPECT_EQ(tubes.tubes[1].type_loaded, "none");
  EXPECT_EQ(tubes.storage_homing, capacity);
}

TEST_F(PlayerCommands, FrequenciesFrom0To20) {
  struct Case {
    int index;
    bool accepted;
  };
  const Case cases[] = {{0, true}, {10, true}, {20, true}, {21, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const Entity ship = atlantis();
    ship.get<Shields>()->frequency = 5;
    ship.get<BeamWeapons>()->frequency = 5;
    ship.commandSetShieldFrequency(c.index).commandSetBeamFrequency(c.index);
    const double expected = c.accepted ? c.index : 5;
    EXPECT_EQ(ship.get<Shields>()->frequency, expected);
    EXPECT_EQ(ship.get<BeamWeapons>()->frequency, expected);
    EXPECT_EQ(requests(ship).shield_calibration, c.accepted);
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
    ship.get<BeamWeapons>()->system_target = "impulse";
    ship.commandSetBeamSystemTarget(c.name);
    EXPECT_EQ(ship.get<BeamWeapons>()->system_target, c.target);
  }
}

TEST_F(PlayerCommands, PowerAndCoolantRequestsWithinTheConsoleLimits) {
  struct Case {
    std::string_view system;
    double power, coolant;
    std::optional<double> power_kept, coolant_kept;
  };
  const Case cases[] = {
      {"Impulse", 2.0, 6.0, 2.0, 6.0},  {"impulse", 5.0, 12.0, 3.0, 10.0},
      {"impulse", -1.0, -3.0, 0.0, 0.0}, {"warp", 1.0, 5.0, std::nullopt, std::nullopt},
      {"hull", 1.0, 5.0, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system));
    const Entity ship = atlantis();
    ship.commandSetSystemPowerRequest(c.system, c.power).commandSetSystemCoolantRequest(c.system, c.coolant);
    const auto& power = requests(ship).power_requests;
    const auto& coolant = requests(ship).coolant_requests;
    EXPECT_EQ(power.contains("impulse") ? std::optional(power.at("impulse")) : std::nullopt, c.power_kept);
    EXPECT_EQ(coolant.contains("impulse") ? std::optional(coolant.at("impulse")) : std::nullopt, c.coolant_kept);
    EXPECT_EQ(power.size() + coolant.size(), (c.power_kept ? 1U : 0U) + (c.coolant_kept ? 1U : 0U));
  }
  // More coolant than 10 for one system where the ship has more to give.
  const Entity ship = atlantis();
  ship.get<Coolant>()->max = 20;
  ship.commandSetSystemCoolantRequest("reactor", 12);
  EXPECT_EQ(requests(ship).coolant_requests.at("reactor"), 12.0);
}

TEST_F(PlayerCommands, MotionAndCombatOrdersWaitForTheSimulation) {
  const Entity ship = atlantis();
  const Entity station = env.SpaceStation();
  ship.commandImpulse(1.5).commandJump(80000).commandCombatManeuverBoost(-2).commandDock(station);
  ship.commandLoadTube(0, "Homing").commandFireTube(0).commandFireTubeAtTarget(1, station).commandFireTube(5);
  ship.commandScan(station).commandLaunchProbe(300, 400).commandSetScienceLink(station);
  ship.commandActivateSelfDestruct().commandConfirmDestructCode(1, 4711);

  const CrewRequests& r = requests(ship);
  EXPECT_EQ(r.impulse, 1.0);
  EXPECT_EQ(r.jump, 80000.0);
  EXPECT_EQ(r.combat_boost, -1.0);
  EXPECT_EQ(r.docking, CrewRequests::Docking::Dock);
  EXPECT_EQ(r.dock_target, station);
  ASSERT_EQ(r.tube_firings.size(), 2U);
  EXPECT_EQ(r.tube_firings[0].tube, 0);
  EXPECT_FALSE(r.tube_firings[0].target.isValid());
  EXPECT_EQ(r.tube_firings[1].tube, 1);
  EXPECT_EQ(r.tube_firings[1].target, station);
  EXPECT_EQ(r.scan_target, station);
  EXPECT_EQ(r.probe_launches, (std::vector<Vec2>{{300, 400}}));
  EXPECT_EQ(r.science_link, station);
  EXPECT_EQ(r.self_destruct, CrewRequests::SelfDestruct::Activate);
  ASSERT_EQ(r.destruct_codes.size(), 1U);
  EXPECT_EQ(r.destruct_codes[0].request, 1);
  EXPECT_EQ(r.destruct_codes[0].code, 4711);
  // Firing is the simulation's: the tube keeps its missile until then.
  EXPECT_EQ(ship.get<MissileTubes>()->tubes[0].type_loaded, "Homing");

  ship.commandAbortJump().commandUndock().commandClearScienceLink().commandCancelSelfDestruct();
  EXPECT_FALSE(r.jump);
  EXPECT_TRUE(r.abort_jump);
  EXPECT_EQ(r.docking, CrewRequests::Docking::Undock);
  EXPECT_EQ(r.science_link, Entity());
  EXPECT_EQ(r.self_destruct, CrewRequests::SelfDestruct::Cancel);
}

TEST_F(PlayerCommands, OrdersNeedThePartThatCarriesThemOut) {
  // The Atlantis has no warp drive; without jump drive, docking port or probe launcher the
  // other orders find nothing to carry them out either.
  const Entity ship = atlantis();
  ship.remove<JumpDrive>();
  ship.remove<DockingPort>();
  ship.remove<ScanProbeLauncher>();
  ship.commandWarp(3).commandJump(10000).commandDock(env.SpaceStation()).commandLaunchProbe(0, 0);
  const CrewRequests& r = requests(ship);
  EXPECT_FALSE(r.warp);
  EXPECT_FALSE(r.jump);
  EXPECT_EQ(r.docking, CrewRequests::Docking::None);
  EXPECT_TRUE(r.probe_launches.empty());
}

TEST_F(PlayerCommands, TargetIsSetAndCleared) {
  const Entity ship = atlantis();
  const Entity station = env.SpaceStation();
  ship.commandSetTarget(station);
  EXPECT_EQ(ship.get<WeaponsTarget>()->entity, station);
  ship.commandSetTarget(Entity());
  EXPECT_FALSE(ship.get<WeaponsTarget>()->entity.isValid());
}

TEST_F(PlayerCommands, AnsweringAHail) {
  struct Case {
    const char* name;
    CommsState state;
    bool player_hails;
    bool answer;
    CommsState result;
  };
  const Case cases[] = {
      {"scripted caller", CommsState::Hailed, false, true, CommsState::Open},
      {"player caller", CommsState::Hailed, true, true, CommsState::OpenPlayer},
      {"GM", CommsState::HailedGm, false, true, CommsState::OpenGm},
      {"rejected", CommsState::Hailed, false, false, CommsState::Inactive},
      {"nobody hails", CommsState::Inactive, false, true, CommsState::Inactive},
      {"already open", CommsState::Open, false, false, CommsState::Open},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity ship = atlantis();
    const Entity caller = c.player_hails ? atlantis() : env.SpaceStation();
    auto& transmitter = *ship.get<CommsTransmitter>();
    transmitter.state = c.state;
    transmitter.target = caller;
    ship.commandAnswerCommHail(c.answer);
    EXPECT_EQ(transmitter.state, c.result);
  }
}

TEST_F(PlayerCommands, TextCommsOpenOnlyWhenFreeAndAlwaysClose) {
  const Entity ship = atlantis();
  const Entity station = env.SpaceStation().setCallSign("DS7");
  const Entity other = atlantis();
  auto& transmitter = *ship.get<CommsTransmitter>();

  ship.commandOpenTextComm(station);
  EXPECT_EQ(transmitter.state, CommsState::Opening);
  EXPECT_EQ(transmitter.target, station);
  EXPECT_EQ(transmitter.target_name, "DS7");
  ship.commandOpenTextComm(other);
  EXPECT_EQ(transmitter.target, station);

  // Replies go to a dialogue, chat lines to a chat; each only while one is open.
  ship.commandSendComm(2).commandSendCommPlayer("anyone?");
  EXPECT_FALSE(requests(ship).comms_reply);
  transmitter.state = CommsState::Open;
  ship.commandSendComm(2).commandSendCommPlayer("anyone?");
  EXPECT_EQ(requests(ship).comms_reply, 2);
  EXPECT_TRUE(requests(ship).chat_messages.empty());
  transmitter.state = CommsState::OpenGm;
  ship.commandSendCommPlayer("GM, help");
  EXPECT_EQ(requests(ship).chat_messages, std::vector<std::string>{"GM, help"});

  ship.commandCloseTextComm();
  EXPECT_EQ(transmitter.state, CommsState::Inactive);
  EXPECT_FALSE(transmitter.target.isValid());
  ship.commandOpenTextComm(ship);
  EXPECT_EQ(transmitter.state, CommsState::Inactive);
}

}  // namespace
}  // namespace tarnholm
