// The drones' dialogue: friendly requests, orders to one drone and to its squad, the formation,
// the enemy taunt and the neutral answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

// Two pairs, slot 1 has launched a squad of five away from Zebra; every drone is in a good mood.
struct DroneTalk : CaptureFlagGame {
  DroneTalk() {
    signUpPairs(2);
    const Entity launcher = ship(1);
    launcher.setPosition(-30000, 0);  // no station within reach
    session.pressButton(launcher, launcher.getCallSign() + "deploy5weapons");
    squad = record(launcher).droneSquads->begin()->second;
    for (const Entity& drone : squad) drone.getOrCreate<CommsData>()->friendlyness = 60;
  }
  std::string name() const { return record(ship(1)).droneSquads->begin()->first; }
  std::vector<Entity> squad;
};

TEST(CaptureFlagShipComms, TheLauncherCanOrderItsDronesAndOthersCannot) {
  DroneTalk game;
  const std::vector<std::string> general = {"Defend a waypoint", "Assist me", "Report status"};
  std::vector<std::string> all = general;
  for (const std::string_view order : {"Go attack enemies", "Go to waypoint. Attack enemies en route",
                                   "Go to waypoint. Ignore enemies", "Stop and defend your current position",
                                   "Stop. Do nothing"}) {
    all.emplace_back(order);
  }
  all.push_back("Direct " + game.name());
  EXPECT_EQ(game.talk(game.ship(1), game.squad[0]), "Sir, how can we assist?");
  EXPECT_EQ(game.session.replies(game.ship(1)), all);
  EXPECT_EQ(game.talk(game.ship(3), game.squad[0]), "Sir, how can we assist?");
  EXPECT_EQ(game.session.replies(game.ship(3)), general);
  game.squad[1].getOrCreate<CommsData>()->friendlyness = 0.2;
  EXPECT_EQ(game.talk(game.ship(3), game.squad[1]), "What do you want?");
  EXPECT_EQ(game.session.replies(game.ship(3)), (std::vector<std::string>{"Defend a waypoint", "Report status"}));
}

TEST(CaptureFlagShipComms, ADroneNearAStationOffersToDock) {
  DroneTalk game;
  const Entity near = game->SpaceStation().setTemplate("Small Station").setCallSign("Near");
  near.setPosition(game.squad[0].getPosition()->x + 4000, game.squad[0].getPosition()->y);
  game->SpaceStation().setTemplate("Small Station").setFaction("Radadir").setPosition(game.squad[0].getPosition()->x,
                                                                                     game.squad[0].getPosition()->y + 3000);
  EXPECT_EQ(game.talk(game.ship(3), game.squad[0], {"Dock at Near"}), "Docking at Near.");
  EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[0]), AiOrder::Dock);
  EXPECT_EQ(game.session.replies(game.ship(3)), (std::vector<std::string>{"Back"}));
}

TEST(CaptureFlagShipComms, SingleDroneOrders) {
  const struct {
    std::string reply;
    AiOrder order;
    std::string page;
  } cases[] = {
      {"Go attack enemies", AiOrder::Roaming, "Going roaming and attacking"},
      {"Stop and defend your current position", AiOrder::StandGround, "Stopping and defending"},
      {"Assist me", AiOrder::DefendTarget, "Heading toward you to assist."},
  };
  for (const auto& c : cases) {
    DroneTalk game;
    EXPECT_EQ(game.talk(game.ship(1), game.squad[0], {c.reply}), c.page);
    EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[0]), c.order) << c.reply;
    EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[1]), AiOrder::Roaming) << c.reply;
  }
  DroneTalk game;
  const std::string idle = game.talk(game.ship(1), game.squad[0], {"Stop. Do nothing"});
  EXPECT_TRUE(idle.starts_with("Stopping. Doing nothing")) << idle;
  EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[0]), AiOrder::Idle);
}

TEST(CaptureFlagShipComms, WaypointOrdersNeedAWaypoint) {
  DroneTalk game;
  const Entity launcher = game.ship(1);
  EXPECT_EQ(game.talk(launcher, game.squad[0], {"Go to waypoint. Ignore enemies"}),
            "No waypoints set. Please set a waypoint first.");
  EXPECT_EQ(game.session.replies(launcher), (std::vector<std::string>{"Back"}));
  launcher.commandAddWaypoint(-30000, 5000);
  launcher.commandAddWaypoint(-10000, -5000);
  EXPECT_EQ(game.talk(launcher, game.squad[0], {"Defend a waypoint"}), "Which waypoint should we defend?");
  EXPECT_EQ(game.session.replies(launcher), (std::vector<std::string>{"Defend WP 1", "Defend WP 2"}));
  EXPECT_EQ(game.talk(launcher, game.squad[0], {"Defend a waypoint", "Defend WP 2"}), "We are heading to assist at WP 2.");
  EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[0]), AiOrder::DefendLocation);
  EXPECT_EQ(game.squad[0].getOrderTargetLocation(), (Vec2{-10000, -5000}));
  EXPECT_EQ(game.talk(launcher, game.squad[0], {"Go to waypoint. Attack enemies en route", "Go to WP1"}),
            "Going to WP1, watching for enemies en route");
  EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[0]), AiOrder::FlyTowards);
}

TEST(CaptureFlagShipComms, SquadCommandsReachTheLiveDronesOnly) {
  DroneTalk game;
  game.squad[3].destroy();
  const std::string name = game.name();
  EXPECT_EQ(game.talk(game.ship(1), game.squad[0], {"Direct " + name}), "What command should I give to " + name + "?");
  EXPECT_EQ(game.talk(game.ship(1), game.squad[0], {"Direct " + name, "Go and swarm enemies"}),
            name + " roaming and attacking");
  EXPECT_EQ(game.talk(game.ship(1), game.squad[0], {"Direct " + name, "Stop. Do Nothing"}), name + " standing down");
  for (const std::size_t i : {0u, 1u, 2u, 4u}) EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[i]), AiOrder::Idle) << i;
  game.ship(1).commandAddWaypoint(5000, 5000);
  EXPECT_EQ(game.talk(game.ship(1), game.squad[0], {"Direct " + name, "Defend a waypoint", "Defend WP1"}),
            "We are heading to assist at WP1.");
  for (const std::size_t i : {0u, 1u, 2u, 4u}) {
    EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[i]), AiOrder::DefendLocation) << i;
  }
}

TEST(CaptureFlagShipComms, FourOtherDronesFormARingOnTheHailedOne) {
  DroneTalk game;
  const std::string name = game.name();
  EXPECT_EQ(game.talk(game.ship(1), game.squad[2], {"Direct " + name, "Other drones in squad form up on me"}),
            name + " is forming up on me");
  EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[2]), AiOrder::Idle);
  const std::size_t others[] = {0, 1, 3, 4};
  for (std::size_t k = 0; k < 4; ++k) {
    const Entity drone = game.squad[others[k]];
    EXPECT_EQ(CaptureFlagGame::orderOf(drone), AiOrder::FlyFormation);
    EXPECT_EQ(*drone.getOrderTarget(), game.squad[2]);
    const double angle = 90.0 * static_cast<double>(k) * M_PI / 180;
    const Vec2 offset = *drone.getOrderTargetLocation();
    EXPECT_NEAR(offset.x, 5000 * std::cos(angle), 1e-6) << k;
    EXPECT_NEAR(offset.y, 5000 * std::sin(angle), 1e-6) << k;
  }
}

TEST(CaptureFlagShipComms, FormingUpAloneLeavesTheLeaderIdle) {
  DroneTalk game;
  for (std::size_t i = 1; i < game.squad.size(); ++i) game.squad[i].destroy();
  const std::string name = game.name();
  EXPECT_EQ(game.talk(game.ship(1), game.squad[0], {"Direct " + name, "Other drones in squad form up on me"}),
            name + " is forming up on me");
  EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[0]), AiOrder::Idle);
}

TEST(CaptureFlagShipComms, AReplyToADestroyedDroneClosesTheWindow) {
  DroneTalk game;
  const Entity launcher = game.ship(1);
  game.talk(launcher, game.squad[0]);
  game.squad[0].destroy();
  EXPECT_FALSE(game.session.reply(launcher, "Go attack enemies"));
  EXPECT_EQ(game.session.commsPage(launcher), nullptr);
  EXPECT_EQ(CaptureFlagGame::orderOf(game.squad[1]), AiOrder::Roaming);
}

TEST(CaptureFlagShipComms, StatusReportsHullShieldsAndMissiles) {
  DroneTalk game;
  const Entity drone = game.squad[0];
  drone.setHull(drone.getHullMax() * 0.505);
  const std::string status = game.talk(game.ship(1), drone, {"Report status"});
  EXPECT_TRUE(status.starts_with("Hull: 50%\n")) << status;
  EXPECT_EQ(drone.getShieldCount(), 1);
  EXPECT_NE(status.find("Shield: 100%\n"), std::string::npos) << status;
  EXPECT_EQ(status.find("Missiles"), std::string::npos) << status;
  EXPECT_EQ(game->statusReport(game.ship(2)).find("Front Shield: 100%\nRear Shield: 100%\n"), std::string("Hull: 100%\n").size());
}

TEST(CaptureFlagShipComms, EnemiesAreTauntedWhileTheMoodHolds) {
  DroneTalk game;
  const Entity drone = game.squad[0];
  const Entity enemy = game.ship(2);
  drone.getOrCreate<CommsData>()->friendlyness = 50;
  EXPECT_FALSE(game.session.hail(enemy, drone));
  drone.getOrCreate<CommsData>()->friendlyness = 55;
  game.host().rng().queueTestDraw(0, 10, 4.5);
  EXPECT_EQ(game.talk(enemy, drone), "Mind your own business!");
  EXPECT_DOUBLE_EQ(*drone.get<CommsData>()->friendlyness, 50.5);
  EXPECT_EQ(game.session.replies(enemy), (std::vector<std::string>{"We will see to your destruction!"}));
  game.host().rng().queueTestDraw(0, 100, 29.9);
  game.session.reply(enemy, "We will see to your destruction!");
  EXPECT_EQ(game.page(enemy), "Your bloodline will end here!");
  EXPECT_EQ(CaptureFlagGame::orderOf(drone), AiOrder::Attack);
  game.host().rng().queueTestDraw(0, 10, 0);
  game.host().rng().queueTestDraw(0, 100, 30);
  EXPECT_EQ(game.talk(enemy, drone, {"We will see to your destruction!"}), "Your feeble threats are meaningless.");

  const Entity radadir_drone = game->CpuShip().setFaction("Radadir").setTemplate("Vedodoza Drone").setScanned(true);
  radadir_drone.setCommsFunction([&game](Entity s, Entity t) { game->commsShip(s, t); });
  radadir_drone.getOrCreate<CommsData>()->friendlyness = 90;
  EXPECT_EQ(game.talk(game.ship(1), radadir_drone), "Ktzzzsss.\nYou will DIEEee weaklingsss!");
}

TEST(CaptureFlagShipComms, OthersGetTheNeutralAnswer) {
  DroneTalk game;
  const Entity stranger = game->PlayerSpaceship().setTemplate("Atlantis").setFaction("Independent");
  EXPECT_EQ(game.talk(stranger, game.squad[0]), "Sorry, we have no time to chat with you.\nWe are on an important mission.");
  game.squad[1].getOrCreate<CommsData>()->friendlyness = 50;
  EXPECT_EQ(game.talk(stranger, game.squad[1]), "We have nothing for you.\nGood day.");
  EXPECT_TRUE(game.session.replies(stranger).empty());
}

}  // namespace
}  // namespace tarnholm
