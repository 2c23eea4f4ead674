// What stations and ships of the border war say: orders, gossip, characters, the yellow zones,
// repairs, goods, and reinforcements and escorts that keep to the treaty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

// A ship docked at the mission's first Diver Uvud station.
class DockedAtAFriend : public testing::Test {
 protected:
  void SetUp() override {
    station = game->humanStationList.front();
    const Vec2 at = station.getPosition().value_or(Vec2{});
    ship = shipAt(game, "Atlantis", at.x + 1000, at.y);
    ASSERT_TRUE(game.session.dockAt(ship, station));
  }
  BorderGame game;
  Entity station;
  Entity ship;
};

TEST_F(DockedAtAFriend, TheDockedPageOffersOrdersTalkTheCharacterAndGoods) {
  game->enemyEverDetected = false;
  game.talk(ship, station);
  EXPECT_TRUE(game.offers(ship, "What are my current orders?"));
  EXPECT_TRUE(game.offers(ship, "Tell me more about your station"));
  EXPECT_TRUE(game.offers(ship, "Tell me about " + *station.get<border::StationFields>()->character));
  EXPECT_TRUE(game.offers(ship, "Buy, sell, trade"));
  EXPECT_FALSE(game.offers(ship, "Jettison cargo"));
  EXPECT_FALSE(game.offers(ship, "Why the yellow neutral border zones?"));
  game->enemyEverDetected = true;
  game.talk(ship, station);
  EXPECT_TRUE(game.offers(ship, "Why the yellow neutral border zones?"));
}

TEST_F(DockedAtAFriend, TheOrdersAreThePrimaryThenTheStrengthsOfBothSides) {
  game.session.step();
  const std::string page = game.talk(ship, station, {"What are my current orders?"});
  EXPECT_TRUE(page.starts_with(game->primaryOrders + "\nDiver Uvud strength: 100.0% (we surrender below 50%)\n"))
      << page;
}

TEST_F(DockedAtAFriend, ADecoyCharacterGetsTheSameDeadEndEveryTime) {
  const std::string name = *station.get<border::StationFields>()->character;
  const std::string answer = game.talk(ship, station, {"Tell me about " + name});
  EXPECT_NE(answer.find(name), std::string::npos) << answer;
  EXPECT_EQ(game.talk(ship, station, {"Tell me about " + name}), answer);
}

TEST_F(DockedAtAFriend, GossipIsOfferedByAChanceThatMurphyLowers) {
  station.getOrCreate<CommsData>()->gossip = "A line of gossip";
  const auto offered = [&](double difficulty) {
    game->mission.difficulty = difficulty;
    int times = 0;
    for (int n = 0; n < 20; ++n) {
      game.talk(ship, station, {"Tell me more about your station"});
      times += game.offers(ship, "Gossip") ? 1 : 0;
    }
    return times;
  };
  EXPECT_EQ(offered(0.5), 20);
  EXPECT_EQ(offered(5), 0);
  const int normal = offered(1);
  EXPECT_GT(normal, 10);
  EXPECT_EQ(game.talk(ship, station, {"Tell me more about your station"}).empty(), false);
}

TEST_F(DockedAtAFriend, ALostCapabilityIsRepairedForFiveReputation) {
  station.getOrCreate<CommsData>()->probe_launch_repair = true;
  ship.setCanLaunchProbe(false);
  ship.setReputationPoints(4);
  EXPECT_EQ(game.talk(ship, station, {"Repair probe launch system (5 Rep)"}), "Insufficient reputation");
  EXPECT_FALSE(ship.getCanLaunchProbe());
  ship.setReputationPoints(5);
  game.talk(ship, station, {"Repair probe launch system (5 Rep)"});
  EXPECT_TRUE(ship.getCanLaunchProbe());
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(-1), 0);
  game.talk(ship, station);
  EXPECT_FALSE(game.offers(ship, "Repair probe launch system (5 Rep)"));
}

TEST_F(DockedAtAFriend, EachUnitOfGoodsTakesACargoSlot) {
  CommsData& record = *station.getOrCreate<CommsData>();
  record.goods = {{"gold", {2, 10}}};
  record.buy = {{"gold", 12}};
  ship.setReputationPoints(100);
  border::PlayerFields& fields = game->fieldsOf(ship);
  fields.cargo = 1;
  game.talk(ship, station, {"Buy, sell, trade", "Buy one gold for 10 reputation"});
  EXPECT_EQ(fields.goods["gold"], 1);
  EXPECT_EQ(fields.cargo, 0);
  EXPECT_EQ(game.talk(ship, station, {"Buy, sell, trade", "Buy one gold for 10 reputation"}),
            "Insufficient cargo space");
  EXPECT_EQ(record.goods["gold"].quantity, 1);
  game.talk(ship, station, {"Buy, sell, trade", "Sell one gold for 12 reputation"});
  EXPECT_EQ(fields.goods["gold"], 0);
  EXPECT_EQ(fields.cargo, 1);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 102);

  fields.goods["food"] = 1;
  fields.cargo = 0;
  game.talk(ship, station, {"Jettison cargo", "One food"});
  EXPECT_EQ(fields.goods["food"], 0);
  EXPECT_EQ(fields.cargo, 1);
}

TEST(BorderComms, EnemyStationsRefuseTheHail) {
  BorderGame game;
  const Entity ship = shipAt(game, "Atlantis", 0, 0);
  EXPECT_EQ(game.talk(ship, game->radadirStationList.front()), "");
}

TEST(BorderComms, ReinforcementsKeepOutOfTheBorderZonesWhileTheTreatyHolds) {
  BorderGame game;
  const Entity station = game->humanStationList.front();
  const Entity ship = shipAt(game, "Atlantis", 0, 0);
  ship.setReputationPoints(500);
  const Vec2 zone = insideOf(game->borderZone[0]);
  ship.commandAddWaypoint(zone.x, zone.y);
  ship.commandAddWaypoint(0, 0);
  game.session.step();
  const std::string refused = game.talk(ship, station, {"Send reinforcements to a waypoint", "Waypoint 1"});
  EXPECT_TRUE(refused.starts_with("We cannot send ships there")) << refused;
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 500);
  const std::string sent = game.talk(ship, station, {"Send reinforcements to a waypoint", "Waypoint 2"});
  EXPECT_TRUE(sent.starts_with("We have dispatched ")) << sent;
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 400);
  game->treaty = false;
  const std::string war = game.talk(ship, station, {"Send reinforcements to a waypoint", "Waypoint 1"});
  EXPECT_TRUE(war.starts_with("We have dispatched ")) << war;
}

TEST(BorderComms, AFriendlyShipDefendsOnlyWaypointsTheTreatyAllows) {
  BorderGame game;
  const Entity ship = shipAt(game, "Atlantis", 0, 0);
  const Entity friendly = game->friendlyFleetList.front();
  const Vec2 zone = insideOf(game->borderZone[0]);
  ship.commandAddWaypoint(zone.x, zone.y);
  ship.commandAddWaypoint(100, 200);
  game.session.step();
  const std::string refused = game.talk(ship, friendly, {"Defend waypoint 1"});
  EXPECT_TRUE(refused.starts_with("The treaty keeps us out")) << refused;
  EXPECT_NE(game.orderOf(friendly), AiOrder::DefendLocation);
  game.talk(ship, friendly, {"Defend waypoint 2"});
  EXPECT_EQ(game.orderOf(friendly), AiOrder::DefendLocation);
  // Its first hail gave the ship goods to trade.
  EXPECT_EQ(friendly.get<CommsData>()->goods.size(), 1u);
}

}  // namespace
}  // namespace tarnholm::testing_border
