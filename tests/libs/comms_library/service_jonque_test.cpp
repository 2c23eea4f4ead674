#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/cpu_ship_fields.h"
#include "libs/comms_library/ship_world.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

using testing_world::anyHolds;
using testing_world::isOneOf;
using testing_world::ShipCommsTest;

class ServiceJonque : public ShipCommsTest {
 protected:
  /// A jonque of the faction at (x, y) with the station side's missile stock and prices.
  Entity jonque(std::string_view faction, double x, double y, double mood = 50) {
    const Entity j = cpuShip("Garbage Jump Freighter 4", faction, x, y, mood)
                         .setCommsFunction(scenario->mission.commsServiceJonque);
    CommsData& r = record(j);
    r.weapon_inventory = {{"Homing", 40}, {"HVLI", 40}, {"Mine", 20}, {"Nuke", 10}, {"EMP", 10}};
    r.weapon_cost = {{"Homing", 3}, {"HVLI", 2}, {"Mine", 4}, {"Nuke", 30}, {"EMP", 20}};
    r.reputation_cost_multipliers = {{"friend", 1}, {"neutral", 1.5}};
    return j;
  }
  /// The service page of a hail that offers it, as the last reply of the main menu.
  void servicePage(Entity j) {
    ASSERT_TRUE(game.hail(crew, j));
    const std::vector<std::string> menu = replies(crew);
    ASSERT_FALSE(menu.empty());
    ASSERT_TRUE(isOneOf(menu.back(), {"Service options", "Service choices", "Service selections",
                                      "Service possibilities"}))
        << menu.back();
    choose(crew, menu.back());
  }

  Entity crew = ship("Atlantis", 0, 0);
};

TEST_F(ServiceJonque, AFriendServesOnlyNearANeutralAnywhere) {
  struct Case {
    std::string_view faction;
    double y;
    bool service;
  };
  // Defend, assist, status, then the service reply.
  const Case cases[] = {{"Diver Uvud", 4999, true}, {"Diver Uvud", 5000, false}, {"Independent", 30000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faction << " " << c.y);
    ASSERT_TRUE(game.hail(crew, jonque(c.faction, 0, c.y)));
    EXPECT_EQ(replies(crew).size(), c.service ? 4U : 3U);
  }
  // An enemy that the crew has identified refuses; one it has not answers as a neutral.
  const Entity enemy = jonque("Radadir", 0, 3000);
  EXPECT_TRUE(game.hail(crew, enemy));
  enemy.setScanStateByFaction("Diver Uvud", "friendorfoeidentified");
  EXPECT_FALSE(game.hail(crew, enemy));
}

TEST_F(ServiceJonque, GreetingsFollowTheMoodOnEachSide) {
  const std::string name = crew.getCallSign();
  const auto average = [&](const std::string& text) {
    return isOneOf(text, {"What can I do for you?", "What's on your mind?", "What can we do for you, " + name + "?",
                          "What brings you to us?"});
  };
  const auto good = [&](const std::string& text) {
    return isOneOf(text, {"Sir, how can we assist?", "Sir, what can we do to help you?",
                          "Greetings " + name + ", how can we assist?", "How can we help you, " + name + "?"});
  };
  struct Case {
    std::string_view faction;
    double mood;
    bool is_good;
  };
  const Case cases[] = {{"Diver Uvud", 20, false}, {"Diver Uvud", 70, true}, {"Independent", 40, false},
                        {"Independent", 80, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faction << " " << c.mood);
    ASSERT_TRUE(game.hail(crew, jonque(c.faction, 0, 2000, c.mood)));
    EXPECT_TRUE(c.is_good ? good(message(crew)) : average(message(crew))) << message(crew);
  }
}

TEST_F(ServiceJonque, ANeutralJonqueRollsForEveryOrder) {
  crew.commandAddWaypoint(3000, 3000);
  const Entity j = jonque("Independent", 0, 2000, 0);
  ASSERT_TRUE(game.hail(crew, j));
  chooseAt(crew, 1);  // assist
  EXPECT_TRUE(isOneOf(message(crew), {"After careful consideration, we are declining your request.",
                                      "We thought about it, and we are not changing course.",
                                      "We would rather not join you right now.",
                                      "We prefer not to be in your vicinity right now."}))
      << message(crew);
  EXPECT_EQ(j.getOrder(), "Idle");

  record(j).friendlyness = 50;
  ASSERT_TRUE(game.hail(crew, j));
  chooseAt(crew, 0);
  ASSERT_EQ(replies(crew), (std::vector<std::string>{"Defend WP 1", "Back"}));
  nextDraw(0, 100, 49.9);
  chooseAt(crew, 0);
  EXPECT_EQ(j.getOrder(), "Defend Location");
}

TEST_F(ServiceJonque, TheStatusReportGivesWholePercentages) {
  const Entity j = jonque("Diver Uvud", 0, 2000);
  j.setHullMax(100).setHull(87.5);
  j.setShieldsMax({100, 50}).setShields({100, 25});
  ASSERT_TRUE(game.hail(crew, j));
  chooseAt(crew, 2);
  EXPECT_EQ(message(crew), "Hull: 87%\nFront Shield: 100%\nRear Shield: 50%\n");
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(ServiceJonque, AShipInGoodOrderGetsNothing) {
  const Entity j = jonque("Diver Uvud", 0, 2000);
  servicePage(j);
  EXPECT_EQ(message(crew), "There's nothing on your ship that I can help you fix. Sorry.");
  EXPECT_TRUE(replies(crew).empty());
}

TEST_F(ServiceJonque, HullRepairsArePricedByTheDamage) {
  crew.setHullMax(200).setHull(120);
  const Entity j = jonque("Diver Uvud", 0, 2000);
  servicePage(j);
  const std::vector<std::string> offers = replies(crew);
  ASSERT_EQ(offers.size(), 3U);
  EXPECT_TRUE(anyHolds({offers[0]}, "140 reputation")) << offers[0];
  EXPECT_TRUE(anyHolds({offers[1]}, "20%") && anyHolds({offers[1]}, "70 reputation")) << offers[1];
  EXPECT_TRUE(anyHolds({offers[2]}, "13%") && anyHolds({offers[2]}, "46 reputation")) << offers[2];
  chooseAt(crew, 1);
  EXPECT_EQ(crew.getHull(), 160);
  EXPECT_EQ(crew.getReputationPoints(), 930);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});

  // Too far, nothing changes.
  crew.setHull(120);
  servicePage(j);
  j.setPosition(0, 6000);
  chooseAt(crew, 0);
  EXPECT_EQ(crew.getHull(), 120);
  EXPECT_EQ(crew.getReputationPoints(), 930);
}

TEST_F(ServiceJonque, MissilesShortOfPointsOfferWhatThePointsPayFor) {
  for (const std::string_view type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) crew.setWeaponStorage(type, 0);
  crew.setWeaponStorageMax("Homing", 12);
  crew.setReputationPoints(10);
  const Entity j = jonque("Diver Uvud", 0, 2000);
  servicePage(j);
  chooseAt(crew, 0);  // the only offer: ordnance
  choose(crew, "Homing (3 reputation each)");
  // 36 for twelve is more than the 10 points; 10 pay for three.
  const std::vector<std::string> offers = replies(crew);
  ASSERT_EQ(offers.size(), 3U) << message(crew);
  EXPECT_TRUE(anyHolds({offers[0]}, "(3 reputation)")) << offers[0];
  EXPECT_TRUE(isOneOf(offers[1], {"Get 3 (9 reputation)", "Restock 3 (9 reputation)", "Resupply 3 (9 reputation)",
                                  "Replenish 3 (9 reputation)"}))
      << offers[1];
  chooseAt(crew, 1);
  EXPECT_EQ(crew.getWeaponStorage("Homing"), 3);
  EXPECT_EQ(crew.getReputationPoints(), 1);
  EXPECT_EQ(record(j).weapon_inventory["Homing"], 37);
}

TEST_F(ServiceJonque, TakingAllEmptiesTheJonquesStockOfTheType) {
  crew.setWeaponStorageMax("Nuke", 12).setWeaponStorage("Nuke", 0);
  const Entity j = jonque("Diver Uvud", 0, 2000);
  record(j).weapon_inventory["Nuke"] = 2;
  servicePage(j);
  chooseAt(crew, 0);
  choose(crew, "Nuke (30 reputation each)");
  chooseAt(crew, 0);  // take all, at any distance
  EXPECT_EQ(crew.getWeaponStorage("Nuke"), 2);
  EXPECT_EQ(record(j).weapon_inventory["Nuke"], 0);
  EXPECT_EQ(crew.getReputationPoints(), 940);
  EXPECT_TRUE(replies(crew).empty());
}

TEST_F(ServiceJonque, AQuickChargeCostsTheMissingEnergyOverTheDivisor) {
  crew.setEnergyLevelMax(1000).setEnergyLevel(400);
  const Entity j = jonque("Diver Uvud", 0, 2000);
  j.getOrCreate<CpuShipFields>()->power_charge_cost_divisor = 4;
  servicePage(j);
  ASSERT_EQ(replies(crew).size(), 1U);
  EXPECT_TRUE(anyHolds(replies(crew), "150 reputation")) << replies(crew)[0];
  chooseAt(crew, 0);
  EXPECT_EQ(crew.getEnergyLevel(), 1000);
  EXPECT_EQ(crew.getReputationPoints(), 850);
  EXPECT_EQ(crew.getSystemHeat("reactor"), 2);

  // Exactly half the capacity: no offer.
  crew.setEnergyLevel(500);
  servicePage(j);
  EXPECT_TRUE(replies(crew).empty());
}

TEST_F(ServiceJonque, LostSystemsAreGivenBackFree) {
  crew.setCanHack(false).setCanCombatManeuver(false);
  const Entity j = jonque("Diver Uvud", 0, 2000);
  servicePage(j);
  ASSERT_EQ(replies(crew).size(), 1U);
  chooseAt(crew, 0);
  // The design allows combat maneuver unless a service said otherwise.
  ASSERT_EQ(replies(crew).size(), 3U);
  chooseAt(crew, 0);
  EXPECT_TRUE(crew.getCanHack());
  EXPECT_EQ(crew.getReputationPoints(), 1000);

  fields(crew).combat_maneuver_capable = false;
  servicePage(j);
  EXPECT_TRUE(replies(crew).empty());
}

}  // namespace
}  // namespace tarnholm
