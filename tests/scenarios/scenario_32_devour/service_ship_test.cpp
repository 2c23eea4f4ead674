// Service ships: dispatched by a station, then repairing and restocking in the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_32_devour/devour_game.h"

namespace tarnholm::testing_devour {
namespace {

class ServiceShip : public WithAShip {
 protected:
  void SetUp() override {
    WithAShip::SetUp();
    station = game.stationWhere([&](Entity s) { return s.isFriendly(ship); });
    ASSERT_TRUE(station.isValid());
    CommsData& terms = *station.getOrCreate<CommsData>();
    terms.services["servicejonque"] = "friend";
    terms.service_cost["servicejonque"] = 10;
    const Vec2 at = station.getPosition().value_or(Vec2{});
    ship.setPosition(at.x + 3000, at.y).setReputationPoints(1000);
    ASSERT_TRUE(game.session.hail(ship, station));
    ASSERT_TRUE(game.choose(ship, {"Please send a service jonque for repairs", "Direct"})) << game.page(ship);
    for (const Entity& e : game.all("CpuShip")) {
      if (e.getTypeName() == "Service Jonque") jonque = e;
    }
    ASSERT_TRUE(jonque.isValid());
  }

  void serviceOptions() {
    ASSERT_TRUE(game.session.hail(ship, jonque));
    ASSERT_TRUE(game.session.reply(ship, "Service options")) << game.page(ship);
  }

  Entity station;
  Entity jonque;
};

TEST_F(ServiceShip, TheStationDispatchesOneWithItsOwnStockAndPrices) {
  EXPECT_EQ(game.page(ship), "We have dispatched " + jonque.getCallSign() + " to come to you to help with repairs");
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 990);
  EXPECT_EQ(jonque.getOrderTarget(), ship);
  EXPECT_EQ(jonque.getFaction(), station.getFaction());
  const CommsData& own = station.getChecked<CommsData>();
  const CommsData& carried = jonque.getChecked<CommsData>();
  EXPECT_DOUBLE_EQ(carried.weapon_cost.at("Nuke"), own.weapon_cost.at("Nuke") * 2);
  EXPECT_EQ(jonque.getChecked<devour::ServiceStock>().weapon_inventory.at("Homing"), 40);
}

struct PremiumCase {
  double missing;
  std::string_view full_caption;
};

class HullPremium : public ServiceShip, public testing::WithParamInterface<PremiumCase> {};

TEST_P(HullPremium, FollowsTheHullMissing) {
  ship.setHull(ship.getHullMax() - GetParam().missing);
  serviceOptions();
  const std::vector<std::string> offers = game.captions(ship);
  EXPECT_NE(std::ranges::find(offers, GetParam().full_caption), offers.end()) << testing::PrintToString(offers);
}

INSTANTIATE_TEST_SUITE_P(Missing, HullPremium,
                         testing::Values(PremiumCase{50, "Full hull repair (80 reputation)"},
                                         PremiumCase{51, "Full hull repair (111 reputation)"},
                                         PremiumCase{100, "Full hull repair (160 reputation)"},
                                         PremiumCase{101, "Full hull repair (201 reputation)"}));

// The host takes a price of 0 as paid, so the smallest repair of a slightly damaged hull is free.
TEST_F(ServiceShip, AThirdOfAFewHullPointsCostsNothing) {
  ship.setHull(ship.getHullMax() - 2);
  serviceOptions();
  ASSERT_TRUE(game.session.reply(ship, "Add 0% to hull (0 reputation)")) << testing::PrintToString(game.captions(ship));
  EXPECT_EQ(game.page(ship), "Repairs completed as requested");
  EXPECT_NEAR(ship.getHull(), ship.getHullMax() - 2 + 2.0 / 3, 1e-9);
}

TEST_F(ServiceShip, AllTheNukesItHasThenNoneOnTheNextPage) {
  jonque.getChecked<devour::ServiceStock>().weapon_inventory["Nuke"] = 3;
  ship.setWeaponStorage("Nuke", ship.getWeaponStorageMax("Nuke") - 4).setWeaponStorage("Homing", 0);
  serviceOptions();
  ASSERT_TRUE(game.session.reply(ship, "Restock ordnance"));
  const std::vector<std::string> types = game.captions(ship);
  const auto nuke = std::ranges::find_if(types, [](const std::string& c) { return c.starts_with("Nuke ("); });
  ASSERT_NE(nuke, types.end());
  ASSERT_TRUE(game.session.reply(ship, *nuke));
  EXPECT_EQ(game.page(ship), "I don't have enough Nuke type ordnance to fully restock you. How would you like to proceed?");
  ASSERT_TRUE(game.session.reply(ship, "We'll take all you've got"));
  EXPECT_EQ(game.page(ship), "3 Nukes provided");
  EXPECT_EQ(ship.getWeaponStorage("Nuke"), ship.getWeaponStorageMax("Nuke") - 1);
  EXPECT_EQ(jonque.getChecked<devour::ServiceStock>().weapon_inventory.at("Nuke"), 0);
  serviceOptions();
  ASSERT_TRUE(game.session.reply(ship, "Restock ordnance"));
  for (const std::string& caption : game.captions(ship)) EXPECT_FALSE(caption.starts_with("Nuke (")) << caption;
}

TEST_F(ServiceShip, TwiceThePriceOffersOnlyOneMissile) {
  ship.setWeaponStorage("Homing", 0);
  const double price = std::ceil(jonque.getChecked<CommsData>().weapon_cost.at("Homing"));
  ship.setReputationPoints(2 * price);
  serviceOptions();
  ASSERT_TRUE(game.session.reply(ship, "Restock ordnance"));
  ASSERT_TRUE(game.session.reply(ship, "Homing (" + std::to_string(static_cast<int>(price)) + " reputation each)"));
  EXPECT_TRUE(game.page(ship).starts_with("You don't have enough reputation to fully replenish your Homing type ordnance."));
  EXPECT_EQ(game.captions(ship), (std::vector<std::string>{"Get one (" + std::to_string(static_cast<int>(price)) +
                                                                " reputation)",
                                                            "Back"}));
}

TEST_F(ServiceShip, HalfTheEnergyIsNoCauseForAQuickCharge) {
  ship.setEnergyLevel(ship.getEnergyLevelMax() / 2);
  serviceOptions();
  for (const std::string& caption : game.captions(ship)) EXPECT_FALSE(caption.starts_with("Quick charge")) << caption;
  ship.setEnergyLevel(ship.getEnergyLevelMax() / 2 - 30);
  serviceOptions();
  const std::vector<std::string> offers = game.captions(ship);
  EXPECT_NE(std::ranges::find_if(offers, [](const std::string& c) { return c.starts_with("Quick charge"); }),
            offers.end());
}

TEST_F(ServiceShip, ServicesAskTheShipToStayClose) {
  ship.setCanScan(false);
  serviceOptions();
  const Vec2 at = jonque.getPosition().value_or(Vec2{});
  ship.setPosition(at.x + 6000, at.y);
  ASSERT_TRUE(game.choose(ship, {"Repair ship system", "Repair scanning system"}));
  EXPECT_EQ(game.page(ship), "You need to stay close if you want me to fix your ship");
  EXPECT_FALSE(ship.getCanScan());
  ship.setPosition(at.x + 1000, at.y);
  ASSERT_TRUE(game.choose(ship, {"Back", "Service options", "Repair ship system", "Repair scanning system"}));
  EXPECT_EQ(game.page(ship), "Your scanners have been repaired");
  EXPECT_TRUE(ship.getCanScan());
}

}  // namespace
}  // namespace tarnholm::testing_devour
