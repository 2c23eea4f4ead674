// A station hailed from afar: the information pages, the orders, supply drops and reinforcements.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "libs/comms_data.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using shoreline::StationFields;

constexpr double kFarX = 900000;
constexpr double kFarY = -900000;

// A crew ship of the faction 10000 from the station, set up by the mission.
Entity shipNear(ShorelineGame& game, Entity station, std::string_view faction = "Diver Uvud") {
  return crewShipAt(game, faction, station.getPosition()->x + 10000, station.getPosition()->y);
}

TEST(ShorelineStationUndocked, FriendsSeeOrdersAndServicesNeutralsOnlyInformation) {
  struct Case {
    std::string_view station_faction;
    std::string_view greeting;
    bool friendly;
  };
  for (const Case& c : {Case{"Diver Uvud", "Good day, officer.\nIf you need supplies, please dock with us first.", true},
                        Case{"Independent", "Greetings.\nIf you want to do business, please dock with us first.", false}}) {
    ShorelineGame game;
    const Entity station = dialogueStation(game, c.station_faction, kFarX, kFarY);
    const Entity ship = shipNear(game, station);
    EXPECT_EQ(game.talk(ship, station), c.greeting);
    EXPECT_TRUE(game.offers(ship, "I need information"));
    EXPECT_EQ(game.offers(ship, "What are my current orders?"), c.friendly);
    EXPECT_EQ(game.offers(ship, "Can you send a supply drop? (100 rep)"), c.friendly);
    EXPECT_EQ(game.offers(ship, "Please send reinforcements! (150 rep)"), c.friendly);
  }
}

TEST(ShorelineStationUndocked, AskingAboutEnemiesPaysEveryTime) {
  struct Case {
    std::string_view station_faction;
    double enemy_distance;
    std::string_view answer;
    double points_each;
  };
  for (const Case& c : {Case{"Diver Uvud", 29000, "Yes, we see one enemy within 30U", 2},
                        Case{"Diver Uvud", 31000, "No enemies within 30U", 1},
                        Case{"Independent", 29000, "Not really", 1}}) {
    ShorelineGame game;
    const Entity station = dialogueStation(game, c.station_faction, kFarX, kFarY);
    const Entity ship = shipNear(game, station);
    ship.setPosition(kFarX, kFarY - 60000);
    const Entity raider = game->CpuShip().setTemplate("Adder MK5").setFaction("Radadir");
    raider.setPosition(kFarX + c.enemy_distance, kFarY).orderIdle();
    const double before = ship.getReputationPoints().value_or(0);
    for (int ask = 0; ask < 3; ++ask) {
      EXPECT_EQ(game.talk(ship, station, {"I need information", "See any enemies in your area?"}), c.answer);
    }
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0) - before, 3 * c.points_each) << c.enemy_distance;
  }
}

TEST(ShorelineStationUndocked, TwoEnemiesAreCounted) {
  ShorelineGame game;
  const Entity station = dialogueStation(game, "Diver Uvud", kFarX, kFarY);
  const Entity ship = shipNear(game, station);
  for (const double y : {25000.0, -25000.0}) {
    game->CpuShip().setTemplate("Adder MK5").setFaction("Radadir").setPosition(kFarX, kFarY + y).orderIdle();
  }
  EXPECT_EQ(game.talk(ship, station, {"I need information", "See any enemies in your area?"}),
            "Yes, we see 2 enemies within 30U");
}

TEST(ShorelineStationUndocked, OrdnanceAndGoodsInformation) {
  ShorelineGame game;
  const Entity station = dialogueStation(game, "Diver Uvud", kFarX, kFarY);
  station.setCallSign("Testbed");
  CommsData& terms = *station.getOrCreate<CommsData>();
  terms.weapon_available = {{"Homing", true}, {"Nuke", true}, {"EMP", false}};
  terms.goods = {{"food", {0, 1}}};
  const Entity ship = shipNear(game, station);
  EXPECT_EQ(game.talk(ship, station, {"I need information", "What ordnance do you have available for restock?"}),
            "We have the following types of ordnance available for restock:\n   Nuke\n   Homing");
  game.talk(ship, station, {"I need information"});
  EXPECT_FALSE(game.offers(ship, "What goods do you have available for sale or trade?"));
  terms.goods["optic"] = {3, 45};
  EXPECT_EQ(game.talk(ship, station, {"I need information", "What goods do you have available for sale or trade?"}),
            "Station Testbed:\nGoods or components available: quantity, cost in reputation"
            "\n             food:  0,   1\n            optic:  3,  45");
}

TEST(ShorelineStationUndocked, GoodsKnowledgeStopsAtTenAndIsKept) {
  ShorelineGame game;
  const Entity station = dialogueStation(game, "Diver Uvud", kFarX, kFarY);
  const Entity ship = shipNear(game, station);
  // Two stations next door that each sell every good: the first alone gives the ten.
  std::vector<Entity> list;
  for (const std::string_view name : {"First", "Second"}) {
    const Entity seller = dialogueStation(game, "Diver Uvud", kFarX + 5000, kFarY);
    seller.setCallSign(name);
    for (const char* good : {"food", "medicine", "nickel", "platinum", "gold", "dilithium", "tritanium", "luxury",
                             "cobalt", "impulse", "warp", "shield", "tractor", "repulsor", "beam", "optic", "robotic",
                             "filament", "transporter", "sensor", "communication", "autodoc", "lifter", "android",
                             "nanites", "software", "circuit", "battery"}) {
      seller.getOrCreate<CommsData>()->goods[good] = {1, 30};
    }
    list.push_back(seller);
  }
  game->stationList = list;
  game.talk(ship, station, {"I need information", "Where can I find particular goods?"});
  const std::optional<std::vector<GoodsRumour>>& known = station.getOrCreate<StationFields>()->goodsKnowledge;
  ASSERT_TRUE(known);
  EXPECT_EQ(known->size(), 10u);
  for (const GoodsRumour& rumour : *known) EXPECT_EQ(rumour.station, "First") << rumour.good;
  EXPECT_TRUE(game.page(ship).ends_with("\n\nWhat goods are you interested in?\nI've heard about these:"));
  const std::string good = known->front().good;
  ASSERT_TRUE(game.choose(ship, {good}));
  EXPECT_EQ(game.page(ship), "Station First in sector " + list.front().getSectorName() + " has " + good + " for 30 reputation");
  list.front().destroy();
  game.talk(ship, station, {"I need information", "Where can I find particular goods?"});
  EXPECT_EQ(station.getOrCreate<StationFields>()->goodsKnowledge->size(), 10u) << "built once";
}

TEST(ShorelineStationUndocked, AStationThatHeardOfNothingSaysSo) {
  ShorelineGame game;
  const Entity station = dialogueStation(game, "Diver Uvud", kFarX, kFarY);
  const Entity ship = shipNear(game, station);
  game->stationList.clear();
  EXPECT_EQ(game.talk(ship, station, {"I need information", "Where can I find particular goods?"}),
            "Friendly stations often have food or medicine or both. Neutral stations may trade their goods for food, "
            "medicine or luxury. Beyond that, I have no knowledge of specific stations");
}

TEST(ShorelineStationUndocked, WaypointRepliesCarryTheWaypointsOwnNumbers) {
  for (const std::string_view service : {"Can you send a supply drop? (100 rep)", "Please send reinforcements! (150 rep)"}) {
    ShorelineGame game;
    const Entity station = dialogueStation(game, "Diver Uvud", kFarX, kFarY);
    const Entity ship = shipNear(game, station);
    game.talk(ship, station, {service});
    EXPECT_TRUE(game.page(ship).starts_with("You need to set a waypoint before you can request")) << game.page(ship);
    EXPECT_EQ(game.session.replies(ship), std::vector<std::string>{"Back"});
    for (int i = 0; i < 3; ++i) ship.commandAddWaypoint(kFarX + 1000.0 * i, kFarY);
    ship.commandRemoveWaypoint(0);
    game.talk(ship, station, {service});
    const std::vector<std::string> expected{"WP " + std::to_string(ship.getWaypointID(1)),
                                            "WP " + std::to_string(ship.getWaypointID(2)), "Back"};
    EXPECT_EQ(game.session.replies(ship), expected);
    EXPECT_NE(ship.getWaypointID(1), 1) << "the numbers are the waypoints' own, not their places";
  }
}

TEST(ShorelineStationUndocked, ReinforcementsAreAScannedAdderOfTheStationUnderAMaskedOrder) {
  ShorelineGame game;
  const Entity station = dialogueStation(game, "Diver Uvud", kFarX, kFarY);
  const Entity ship = shipNear(game, station);
  ship.commandAddWaypoint(kFarX + 3000, kFarY + 4000);
  ship.setReputationPoints(150);
  const std::size_t before = game.all("CpuShip").size();
  game.talk(ship, station, {"Please send reinforcements! (150 rep)", "WP " + std::to_string(ship.getWaypointID(1))});
  const std::vector<Entity> ships = game.all("CpuShip");
  ASSERT_EQ(ships.size(), before + 1);
  const Entity ally = ships.back();
  EXPECT_EQ(game.page(ship), "We have dispatched " + ally.getCallSign() + " to assist at WP " +
                                 std::to_string(ship.getWaypointID(1)));
  EXPECT_EQ(ally.getTypeName(), "Adder MK5");
  EXPECT_EQ(ally.getFaction(), "Diver Uvud") << "the masked order puts the faction back";
  EXPECT_EQ(ShorelineGame::orderOf(ally), AiOrder::DefendLocation);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(-1), 0);
  game.talk(ship, station, {"Please send reinforcements! (150 rep)", "WP " + std::to_string(ship.getWaypointID(1))});
  EXPECT_EQ(game.page(ship), "Not enough reputation!");
  EXPECT_EQ(game.all("CpuShip").size(), before + 1);
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
