// The station dialogue's way in: who is greeted how, the busy answer while enemies are close, the
// distraction line and the reputation line; and replies chosen after their page or station went.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_44_outpost/outpost_comms.h"

namespace tarnholm::testing_outpost {
namespace {

struct Greeting {
  double friendlyness;
  bool friendly;
  const char* text;
};

TEST(OutpostStationComms, TheDockedGreetingGoesByStandingAndFriendliness) {
  const Greeting cases[] = {
      {66.1, true, "Greetings Ship!\nHow may we help you today?"},
      {66, true, "Good day, officer!\nWhat can we do for you today?"},
      {33.1, true, "Good day, officer!\nWhat can we do for you today?"},
      {33, true, "Hello, may I help you?"},
      {90, false, "Welcome to our lovely station."},
      {10, false, "Welcome to our lovely station."},
  };
  for (const Greeting& row : cases) {
    OutpostGame game;
    const Entity station = lonelyStation(game, "Diver Uvud");
    terms(station, row.friendlyness);
    const Entity ship = dockedShip(game, station);
    if (!row.friendly) ship.setFaction("Independent");
    ship.setCallSign("Ship").setReputationPoints(12.9);
    EXPECT_EQ(game.talk(ship, station), std::string(row.text) + "\n\nReputation: 12") << row.friendlyness;
  }
}

TEST(OutpostStationComms, EnemiesCloseLeaveNoTimeToChatAndEnemiesNearAreWatched) {
  OutpostGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  terms(station, 50);
  const Entity ship = dockedShip(game, station);
  const Vec2 at = *station.getPosition();
  const Entity raider = game->CpuShip().setTemplate("Adder MK5").setFaction("Radadir").setPosition(at.x, at.y + 4900);
  EXPECT_EQ(game.talk(ship, station), "We are under attack! No time for chatting!");
  EXPECT_TRUE(game.session.replies(ship).empty());
  const std::string distracted =
      "Good day, officer!\nWhat can we do for you today?\nForgive us if we seem a little distracted. We are carefully "
      "monitoring the enemies nearby.\n\nReputation: 0";
  // The ranges reach the raider's hull, a little short of its centre.
  for (const double y : {5300.0, 19500.0}) {
    raider.setPosition(at.x, at.y + y);
    EXPECT_EQ(game.talk(ship, station), distracted) << y;
  }
  raider.setPosition(at.x, at.y + 20500);
  EXPECT_EQ(game.talk(ship, station), "Good day, officer!\nWhat can we do for you today?\n\nReputation: 0");
}

TEST(OutpostStationComms, AnEnemyIsRefused) {
  OutpostGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  const Entity ship = readyShip(game, -500000, -498000);
  ship.setFaction("Radadir");
  EXPECT_FALSE(game.session.hail(ship, station));
}

TEST(OutpostStationComms, TheDefaultTermsFillOnlyWhatTheRecordLacks) {
  OutpostGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  CommsData& record = terms(station, 50);
  record.weapon_cost = {{"Homing", 9}, {"HVLI", 8}, {"Mine", 7}};
  record.service_cost = {{"supplydrop", 97}};
  const Entity ship = readyShip(game, -500000, -498000);
  game.talk(ship, station);
  const CommsData first = record;
  EXPECT_EQ(first.weapon_cost.at("Homing"), 9);
  EXPECT_EQ(first.weapon_cost.at("Mine"), 7);
  EXPECT_TRUE(first.weapon_cost.contains("Nuke"));
  EXPECT_TRUE(first.weapon_cost.contains("EMP"));
  EXPECT_EQ(first.service_cost.at("supplydrop"), 97);
  EXPECT_EQ(first.service_cost.at("activatedefensefleet"), 20);
  game.talk(ship, station);
  EXPECT_EQ(record, first);
}

TEST(OutpostStationComms, AReplyAfterItsStationIsGoneChargesNothing) {
  OutpostGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  terms(station, 50).service_cost["jump_overcharge"] = 10;
  const Entity ship = dockedShip(game, station);
  ship.setReputationPoints(100);
  game.talk(ship, station, {"Resources (repair crew, coolant, goods)"});
  station.destroy();
  EXPECT_FALSE(game.choose(ship, {"Recruit repair crew member"}));
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 100);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
