// The service jonque: sent by a station dealt the service, its hull repair prices and its finite
// missile stock.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_44_outpost/outpost_comms.h"

namespace tarnholm::testing_outpost {
namespace {

constexpr double kX = -500000;
constexpr double kY = -500000;

struct JonqueGame {
  OutpostGame game;
  Entity station = lonelyStation(game, "Diver Uvud");
  Entity ship;
  Entity jonque;

  JonqueGame() {
    CommsData& record = terms(station, 50);
    record.service_available["jonque"] = true;
    record.weapon_cost["Homing"] = 3;
    ship = readyShip(game, kX + 8000, kY);
    ship.setReputationPoints(300);
    game.talk(ship, station, {"Please send a service jonque for repairs"});
    EXPECT_EQ(game.page(ship),
              "Would you like the service jonque to come to you directly or would you prefer to set up a rendezvous "
              "via a waypoint? Either way, you will need 100.0 reputation.\n\nNote: if you want to use a waypoint, you "
              "will have to back out and set one and come back.");
    EXPECT_TRUE(game.choose(ship, {"Direct"}));
    for (const Entity cpu : game.all("CpuShip")) {
      if (cpu.getTypeName() == "Service Jonque") jonque = cpu;
    }
    EXPECT_TRUE(jonque.isValid());
    EXPECT_EQ(game.page(ship), "We have dispatched " + jonque.getCallSign() + " to come to you to help with repairs");
    EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 200);
    jonque.setPosition(kX + 10000, kY);
  }
};

TEST(OutpostJonque, AHullAtFortyOfAHundredIsFullyRepairedForAHundredAndTwenty) {
  JonqueGame service;
  service.ship.setHullMax(100).setHull(40);
  service.game.talk(service.ship, service.jonque, {"Service options"});
  EXPECT_EQ(service.game.page(service.ship), "How can I help you get your ship in good running order?");
  EXPECT_TRUE(service.game.offers(service.ship, "Add 30% to hull (60 reputation)"));
  EXPECT_TRUE(service.game.offers(service.ship, "Add 20% to hull (20 reputation)"));
  ASSERT_TRUE(service.game.choose(service.ship, {"Full hull repair (120 reputation)"}));
  EXPECT_EQ(service.game.page(service.ship), "All fixed up and ready to go");
  EXPECT_DOUBLE_EQ(service.ship.getHull(), 100);
  EXPECT_DOUBLE_EQ(*service.ship.getReputationPoints(), 80);
}

TEST(OutpostJonque, ItsMissileStockFallsByWhatItSells) {
  JonqueGame service;
  service.game->upgradePlayerShip(service.ship, "missiles");
  service.ship.setWeaponStorageMax("Homing", 6).setWeaponStorage("Homing", 2);
  service.game.talk(service.ship, service.jonque, {"Service options", "Restock ordnance"});
  // Twice the station's price of 3, for a friend.
  ASSERT_TRUE(service.game.choose(service.ship, {"Homing (6 reputation each)"}));
  EXPECT_EQ(service.game.page(service.ship), "Restocked your Homing type ordnance");
  EXPECT_EQ(service.ship.getWeaponStorage("Homing"), 6);
  EXPECT_DOUBLE_EQ(*service.ship.getReputationPoints(), 200 - 24);
  EXPECT_EQ(service.jonque.getOrCreate<CommsData>()->weapon_inventory.at("Homing"), 36);
}

TEST(OutpostJonque, AShipOutOfReachIsToldToStayClose) {
  JonqueGame service;
  service.ship.setHullMax(100).setHull(40);
  service.game.talk(service.ship, service.jonque, {"Service options"});
  service.jonque.setPosition(kX + 20000, kY);
  ASSERT_TRUE(service.game.choose(service.ship, {"Full hull repair (120 reputation)"}));
  EXPECT_EQ(service.game.page(service.ship), "You need to stay close if you want me to fix your ship");
  EXPECT_DOUBLE_EQ(service.ship.getHull(), 40);
  EXPECT_DOUBLE_EQ(*service.ship.getReputationPoints(), 200);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
