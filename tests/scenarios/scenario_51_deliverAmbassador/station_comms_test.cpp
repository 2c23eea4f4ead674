// The stations' dialogue: restock prices and fills by standing, the refusals, the services to a
// waypoint, the help replies with the nine-waypoint limit, and the orders at Diver Uvud stations.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_51_deliverAmbassador/ambassador_game.h"

namespace tarnholm::testing_ambassador {
namespace {

// The ship stripped of homing missiles but `stock`, with `capacity` room and `reputation` points.
void loadout(Entity ship, int capacity, int stock, double reputation) {
  ship.setWeaponStorageMax("Homing", capacity).setWeaponStorage("Homing", stock);
  ship.takeReputationPoints(ship.getReputationPoints().value_or(0));
  ship.addReputationPoints(reputation);
}

// The homing reply of the docked page, whichever of its phrasings it shows.
std::string homingReply(AmbassadorGame& game) {
  for (const std::string& reply : game.session.replies(game->player)) {
    if (reply.find("homing") != std::string::npos) return reply;
  }
  return {};
}

TEST(AmbassadorStationComms, HomingRestockByStanding) {
  const struct {
    const char* station;
    int capacity, stock;
    double reputation;
    int loaded;
    double paid;
    const char* page;
  } cases[] = {
      {"Nakor", 8, 1, 100, 3, 15, "We generously resupplied you with some weapon charges.\nPut them to good use."},
      {"Brannoch", 8, 1, 100, 7, 14, "You are fully loaded and ready to explode things."},
      {"Nakor", 8, 4, 100, 0, 0, "Sorry, sir, but you are as fully stocked as I can allow."},
      {"Brannoch", 8, 1, 13, 0, 0, "Not enough reputation."},
  };
  for (const auto& c : cases) {
    AmbassadorGame game;
    const Entity station = game.session.findByCallSign(c.station);
    ASSERT_TRUE(game.session.dockAt(game->player, station));
    loadout(game->player, c.capacity, c.stock, c.reputation);
    ASSERT_TRUE(game.session.hail(game->player, station));
    const std::string reply = homingReply(game);
    ASSERT_FALSE(reply.empty()) << c.station;
    EXPECT_NE(reply.find(c.station == std::string("Nakor") ? "(5 rep each)" : "(2 rep each)"), std::string::npos)
        << reply;
    ASSERT_TRUE(game.session.reply(game->player, reply));
    EXPECT_EQ(game.page(game->player), c.page) << c.station << " " << c.stock;
    EXPECT_EQ(game->player.getWeaponStorage("Homing"), c.stock + c.loaded) << c.station;
    EXPECT_DOUBLE_EQ(c.reputation - game->player.getReputationPoints().value_or(0), c.paid) << c.station;
  }
}

TEST(AmbassadorStationComms, NeutralStationsSellNoNukesOrEmps) {
  AmbassadorGame game;
  const Entity nakor = game->stationNakor;
  ASSERT_TRUE(game.session.dockAt(game->player, nakor));
  game->player.setWeaponStorageMax("Nuke", 4).setWeaponStorage("Nuke", 0);
  ASSERT_TRUE(game.session.hail(game->player, nakor));
  std::string nuke;
  for (const std::string& reply : game.session.replies(game->player)) {
    if (reply.find("(38 rep each)") != std::string::npos) nuke = reply;
  }
  ASSERT_FALSE(nuke.empty()) << testing::PrintToString(game.session.replies(game->player));
  ASSERT_TRUE(game.session.reply(game->player, nuke));
  EXPECT_EQ(game.page(game->player), "We do not deal in weapons of mass destruction.");
  EXPECT_TRUE(game.session.replies(game->player).empty());
}

TEST(AmbassadorStationComms, OrdersOnlyAtDockedDiverUvudStations) {
  AmbassadorGame game;
  game.session.step();
  const struct {
    const char* station;
    bool docked;
    bool offered;
  } cases[] = {{"Brannoch", true, true}, {"Brannoch", false, false}, {"Nakor", true, false}};
  for (const auto& c : cases) {
    const Entity station = game.session.findByCallSign(c.station);
    if (c.docked) {
      ASSERT_TRUE(game.session.dockAt(game->player, station));
    } else {
      game.session.undock(game->player);
      game.session.step();
    }
    for (const Entity chaser : game->radadirChaserList) chaser.destroy();
    ASSERT_TRUE(game.session.hail(game->player, station)) << c.station;
    const std::vector<std::string> replies = game.session.replies(game->player);
    const bool offered = std::ranges::find(replies, "What are my current orders?") != replies.end();
    EXPECT_EQ(offered, c.offered) << c.station << " docked " << c.docked;
    game.session.closeComms(game->player);
  }
  ASSERT_TRUE(game.session.dockAt(game->player, game->stationBrannoch));
  EXPECT_EQ(game.talk(game->player, game->stationBrannoch, {"What are my current orders?"}),
            "Current Orders: Get ambassador Gremus from Balindor Prime. Avoid contact if possible. ");
}

TEST(AmbassadorStationComms, AfterTheResearchStepsTheOrdersAddBoth) {
  AmbassadorGame game;
  game->plot1 = &DeliverAmbassador::departForResearch;
  game->plot3 = &DeliverAmbassador::artifactByStation;
  EXPECT_EQ(game->currentOrders(),
            "Whatever ambassador Gremus says. Additional Orders: Research artifacts. Some artifacts reported near "
            "Pangora, Nakor and Science-37. Provide artifact research to ambassador Gremus on Goltin 7. ");
}

TEST(AmbassadorStationComms, ALocationReplyAddsOrReplacesTheNinthWaypoint) {
  for (const int waypoints : {8, 9}) {
    AmbassadorGame game;
    for (const Entity chaser : game->radadirChaserList) chaser.destroy();
    game.session.run(0.2);
    ASSERT_NE(game->balindorPrime, Entity());
    for (int n = 0; n < waypoints; ++n) game->player.commandAddWaypoint(1000.0 * n, 0);
    const std::string page = game.talk(game->player, game->outpost13, {"Where is Balindor Prime?"});
    if (waypoints == 9) {
      EXPECT_EQ(page, "Replaced former waypoint 9 with new waypoint 9 for planet Balindor Prime.\nYou reached the 9 "
                      "waypoint maximum.");
    } else {
      EXPECT_EQ(page, "Added a waypoint to your navigation system for planet Balindor Prime");
    }
    EXPECT_EQ(game->player.getWaypointCount(), 9);
    EXPECT_EQ(game->player.getWaypoint(9), (Vec2{-50500, 84000}));
    EXPECT_EQ(game->playerFields().location_help.at("askForBalindorLocation"), "complete");
    game.session.closeComms(game->player);
    ASSERT_TRUE(game.session.hail(game->player, game->stationOrdinkal));
    const std::vector<std::string> replies = game.session.replies(game->player);
    EXPECT_EQ(std::ranges::find(replies, "Where is Balindor Prime?"), replies.end());
  }
}

TEST(AmbassadorStationComms, SupplyRepliesCountWaypointsAndReinforcementsNameTheShip) {
  AmbassadorGame game;
  for (const Entity chaser : game->radadirChaserList) chaser.destroy();
  game->player.commandAddWaypoint(5000, 5000);
  game->player.addReputationPoints(1000);
  const std::string supply = game.talk(game->player, game->stationBrannoch, {"Can you send a supply drop? (100 rep)"});
  EXPECT_EQ(supply, "To which waypoint should we deliver your supplies?");
  ASSERT_TRUE(game.session.reply(game->player, "Waypoint 1"));
  EXPECT_EQ(game.page(game->player), "We have dispatched a supply ship toward waypoint 1");
  game.session.closeComms(game->player);
  game.talk(game->player, game->stationBrannoch, {"Please send reinforcements! (rep 150)"});
  const std::string label = "Waypoint " + std::to_string(game->player.getWaypointID(1));
  ASSERT_TRUE(game.session.reply(game->player, label));
  const std::string sent = game.page(game->player);
  EXPECT_TRUE(sent.starts_with("We have dispatched ")) << sent;
  EXPECT_TRUE(sent.ends_with(" to assist at waypoint " + std::to_string(game->player.getWaypointID(1)))) << sent;
  // Neutral stations offer neither.
  game.session.closeComms(game->player);
  ASSERT_TRUE(game.session.hail(game->player, game->stationNakor));
  EXPECT_EQ(game.session.replies(game->player), std::vector<std::string>{});
}

TEST(AmbassadorStationComms, FreightersAnswerNoHail) {
  AmbassadorGame game;
  ASSERT_TRUE(game.session.runWhile([&] { return game->transportList.empty(); }, 30));
  EXPECT_FALSE(game.session.hail(game->player, game->transportList[0]));
}

TEST(AmbassadorPlayback, ButtonsGoAfter180SecondsButTheLastCallStays) {
  AmbassadorGame game;
  shakeOffChasers(game);
  ASSERT_NE(widget(game->player, "play_msg_michael_button"), nullptr);
  game.session.run(179.8);
  EXPECT_NE(widget(game->player, "play_msg_michael_button"), nullptr);
  game.session.run(0.4);
  EXPECT_EQ(widget(game->player, "play_msg_michael_button"), nullptr);
  EXPECT_FALSE(game->playerFields().play_msg_button[0]);
}

TEST(AmbassadorPlayback, APressedButtonPlaysItsClipOnce) {
  AmbassadorGame game;
  shakeOffChasers(game);
  ASSERT_TRUE(game.session.pressButton(game->player, "play_msg_michael_button"));
  EXPECT_EQ(game.host().game().soundsPlayed(), std::vector<std::string>{"audio/scenario/51/sa_51_Michael.ogg"});
  EXPECT_EQ(widget(game->player, "play_msg_michael_button"), nullptr);
  EXPECT_FALSE(game.session.pressButton(game->player, "play_msg_michael_button"));
}

TEST(AmbassadorPlayback, TheAmbassadorsLastCallDoesNotExpire) {
  AmbassadorGame game;
  collectFromNingling(game);
  const ConsoleWidget* button = widget(game->player, "play_msg_gremus_4_button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->caption, "|> AMBGREMUS021");
  game.session.run(200);
  ASSERT_TRUE(game->player.isValid());
  EXPECT_EQ(game.session.winner(), std::nullopt);
  EXPECT_NE(widget(game->player, "play_msg_gremus_4_button"), nullptr);
}

}  // namespace
}  // namespace tarnholm::testing_ambassador
