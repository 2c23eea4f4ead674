#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comms/dialogue_world.h"
#include "libs/comms_data.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

using Replies = std::vector<std::string>;

class CommsStation : public testing_world::DialogueWorld {
 protected:
  // A ship that holds only Homing missiles: 3 of 8.
  Entity homingShip(std::string_view faction) {
    const Entity ship = playerShip(faction);
    for (const char* type : {"Nuke", "Mine", "EMP", "HVLI"}) ship.setWeaponStorageMax(type, 0);
    return ship.setWeaponStorageMax("Homing", 8).setWeaponStorage("Homing", 3);
  }
  // Three waypoints, the first removed: the crew sees WP 2 and WP 3.
  static void waypointsTwoAndThree(Entity ship) {
    ship.commandAddWaypoint(100, 100).commandAddWaypoint(4000, -3000).commandAddWaypoint(-7000, 2000);
    ship.commandRemoveWaypoint(0);
  }
};

TEST_F(CommsStation, NeutralShipBuysHalfItsCapacityAtTheNeutralPrice) {
  const Entity ship = homingShip("Diver Uvud");
  const Entity station = this->station("Independent");
  ship.setReputationPoints(20);
  dock(ship, station);

  ASSERT_TRUE(host.comms().hail(ship, station));
  EXPECT_EQ(message(ship), "Welcome to our lovely station " + station.getCallSign() + ".");
  EXPECT_EQ(replies(ship), Replies{"Do you have spare homing missiles for us? (5 rep each)"});

  choose(ship, "Do you have spare homing missiles for us? (5 rep each)");
  EXPECT_EQ(message(ship), "We generously resupplied you with some weapon charges.\nPut them to good use.");
  EXPECT_EQ(replies(ship), Replies{"Back"});
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 4);
  EXPECT_EQ(ship.getReputationPoints(), 15);

  choose(ship, "Back");
  choose(ship, "Do you have spare homing missiles for us? (5 rep each)");
  EXPECT_EQ(message(ship), "Sorry, sir, but you are as fully stocked as I can allow.");
  EXPECT_EQ(replies(ship), Replies{"Back"});
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 4);
  EXPECT_EQ(ship.getReputationPoints(), 15);
}

TEST_F(CommsStation, FriendlyShipSeesEveryTypeItCarriesAtTheFriendlyPrice) {
  const Entity ship = playerShip("Diver Uvud");
  ship.setWeaponStorageMax("Homing", 8).setWeaponStorageMax("Nuke", 2).setWeaponStorageMax("Mine", 0);
  ship.setWeaponStorageMax("EMP", 4).setWeaponStorageMax("HVLI", 10);
  const Entity station = this->station("Diver Uvud");
  dock(ship, station);

  ASSERT_TRUE(host.comms().hail(ship, station));
  EXPECT_EQ(message(ship),
            "Good day, officer! Welcome to " + station.getCallSign() + ".\nWhat can we do for you today?");
  EXPECT_EQ(replies(ship),
            (Replies{"Do you have spare homing missiles for us? (2 rep each)",
                     "Can you supply us with some nukes? (15 rep each)",
                     "Please re-stock our EMP missiles. (10 rep each)", "Can you restock us with HVLI? (2 rep each)"}));

  const CommsData& data = *station.get<CommsData>();
  ASSERT_TRUE(data.friendlyness);
  EXPECT_GE(*data.friendlyness, 0);
  EXPECT_LE(*data.friendlyness, 100);
  EXPECT_EQ(data.weapons.at("Nuke"), "friend");
  EXPECT_EQ(data.service_cost.at("phobos_reinforcement"), 300);
  EXPECT_EQ(data.max_weapon_refill_amount.at("neutral"), 0.5);
}

TEST_F(CommsStation, RestockAnswers) {
  struct Case {
    const char* name;
    const char* station_faction = "Diver Uvud";
    std::function<void(Entity ship, Entity station)> prepare{};
    const char* reply;
    const char* answer;
    Replies replies_after{};
    int homing_after = 3;
    int nukes_after = 0;
    double reputation_after = 100;
  };
  // The ship holds 3 of 8 Homing and none of 2 Nukes, with 100 reputation.
  const Case cases[] = {
      {.name = "neutral asks for nukes",
       .station_faction = "Independent",
       .reply = "Can you supply us with some nukes? (38 rep each)",
       .answer = "We do not deal in weapons of mass destruction."},
      {.name = "neutral asks for EMP",
       .station_faction = "Independent",
       .reply = "Please re-stock our EMP missiles. (25 rep each)",
       .answer = "We do not deal in weapons of mass disruption."},
      {.name = "the station sells no homing",
       .prepare = [](Entity, Entity st) { st.getOrCreate<CommsData>()->weapons["Homing"] = "none"; },
       .reply = "Do you have spare homing missiles for us? (2 rep each)",
       .answer = "We do not deal in those weapons."},
      {.name = "nukes already full",
       .prepare = [](Entity s, Entity) { s.setWeaponStorage("Nuke", 2); },
       .reply = "Can you supply us with some nukes? (15 rep each)",
       .answer = "All nukes are charged and primed for destruction.",
       .replies_after = {"Back"},
       .nukes_after = 2},
      {.name = "friendly fills up",
       .reply = "Do you have spare homing missiles for us? (2 rep each)",
       .answer = "You are fully loaded and ready to explode things.",
       .replies_after = {"Back"},
       .homing_after = 8,
       .reputation_after = 90},
      {.name = "short of the whole refill",
       .prepare = [](Entity s, Entity) { s.setReputationPoints(9); },
       .reply = "Do you have spare homing missiles for us? (2 rep each)",
       .answer = "Not enough reputation.",
       .reputation_after = 9},
      {.name = "undocked while the menu was open",
       .prepare = [](Entity s, Entity) { undock(s); },
       .reply = "Do you have spare homing missiles for us? (2 rep each)",
       .answer = "You need to stay docked for that action."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity station = this->station(c.station_faction);
    const Entity ship = homingShip("Diver Uvud").setWeaponStorageMax("Nuke", 2).setWeaponStorageMax("EMP", 2);
    ship.setWeaponStorage("Nuke", 0).setReputationPoints(100);
    dock(ship, station);
    ASSERT_TRUE(host.comms().hail(ship, station));
    if (c.prepare) c.prepare(ship, station);
    choose(ship, c.reply);
    EXPECT_EQ(message(ship), c.answer);
    EXPECT_EQ(replies(ship), c.replies_after);
    EXPECT_EQ(ship.getWeaponStorage("Homing"), c.homing_after);
    EXPECT_EQ(ship.getWeaponStorage("Nuke"), c.nukes_after);
    EXPECT_EQ(ship.getReputationPoints(), c.reputation_after);
    host.comms().close(ship);
  }
}

TEST_F(CommsStation, EnemiesAndDangerComeFirst) {
  const Entity station = this->station("Independent");
  const Entity enemy = playerShip("Dizede");
  cpuShip("Dizede", "Adder MK5", 3000, 0);
  EXPECT_FALSE(host.comms().hail(enemy, station));
  EXPECT_EQ(host.comms().page(enemy), nullptr);

  const Entity neutral = playerShip("Diver Uvud");
  ASSERT_TRUE(host.comms().hail(neutral, station));
  EXPECT_EQ(message(neutral), "We are under attack! No time for chatting!");
  EXPECT_EQ(replies(neutral), Replies{});
}

TEST_F(CommsStation, RefusedHailStillLeavesAFullRecord) {
  const Entity station = this->station("Independent");
  station.getOrCreate<CommsData>()->services["supplydrop"] = "none";
  EXPECT_FALSE(host.comms().hail(playerShip("Dizede"), station));
  const CommsData& data = *station.get<CommsData>();
  EXPECT_EQ(data.services.at("supplydrop"), "none");
  EXPECT_EQ(data.services.at("reinforcements"), "friend");
  EXPECT_EQ(data.weapon_cost.size(), 5U);
}

TEST_F(CommsStation, UndockedMenuOffersWhatTheStandingAllows) {
  struct Case {
    const char* name;
    const char* ship_faction;
    bool preset_none;
    std::string greeting;
    Replies replies;
  };
  const Case cases[] = {
      {"friend",
       "Diver Uvud",
       false,
       "This is %s. Good day, officer.\nIf you need supplies, please dock with us first.",
       {"Can you send a supply drop? (100 rep)", "Please send reinforcements! (150 rep)"}},
      {"neutral",
       "Independent",
       false,
       "This is %s. Greetings.\nIf you want to do business, please dock with us first.",
       {}},
      {"friend at a supply station",
       "Diver Uvud",
       true,
       "This is %s. Good day, officer.\nIf you need supplies, please dock with us first.",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity station = this->station("Diver Uvud");
    if (c.preset_none) {
      auto* data = station.getOrCreate<CommsData>();
      data->services = {{"supplydrop", "none"}, {"reinforcements", "none"}};
    }
    const Entity ship = playerShip(c.ship_faction);
    ASSERT_TRUE(host.comms().hail(ship, station));
    std::string greeting = c.greeting;
    greeting.replace(greeting.find("%s"), 2, station.getCallSign());
    EXPECT_EQ(message(ship), greeting);
    EXPECT_EQ(replies(ship), c.replies);
  }
}

TEST_F(CommsStation, SupplyDropGoesToTheChosenWaypoint) {
  const Entity station = this->station("Diver Uvud", 2000, 1000);
  const Entity ship = playerShip("Diver Uvud", 20000, 0);
  ship.setReputationPoints(250);

  ASSERT_TRUE(host.comms().hail(ship, station));
  choose(ship, "Can you send a supply drop? (100 rep)");
  EXPECT_EQ(message(ship), "You need to set a waypoint before you can request backup.");
  EXPECT_EQ(replies(ship), Replies{"Back"});

  waypointsTwoAndThree(ship);
  choose(ship, "Back");
  choose(ship, "Can you send a supply drop? (100 rep)");
  EXPECT_EQ(message(ship), "To which waypoint should we deliver your supplies?");
  EXPECT_EQ(replies(ship), (Replies{"WP 2", "WP 3", "Back"}));

  const auto before = cpuShips().size();
  choose(ship, "WP 2");
  EXPECT_EQ(message(ship), "We have dispatched a supply ship toward WP 2.");
  EXPECT_EQ(replies(ship), Replies{"Back"});
  EXPECT_EQ(ship.getReputationPoints(), 150);
  // The supply ship sets out from the station, of its faction, towards the first waypoint.
  ASSERT_EQ(cpuShips().size(), before + 1);
  const Entity supply_ship = cpuShips().back();
  EXPECT_EQ(supply_ship.getPosition(), (Vec2{2000, 1000}));
  EXPECT_EQ(supply_ship.getFaction(), "Diver Uvud");
  EXPECT_EQ(supply_ship.getOrderTargetLocation(), (Vec2{4000, -3000}));
}

TEST_F(CommsStation, BoughtSupplyDropIsDeliveredAndPickedUp) {
  const Entity station = this->station("Diver Uvud", 2000, 1000);
  const Entity ship = homingShip("Diver Uvud").setPosition(20000, 0).setWeaponStorage("Homing", 0);
  ship.commandAddWaypoint(6000, -2000).setReputationPoints(100);
  ASSERT_TRUE(host.comms().hail(ship, station));
  choose(ship, "Can you send a supply drop? (100 rep)");
  choose(ship, "WP 1");
  ASSERT_EQ(message(ship), "We have dispatched a supply ship toward WP 1.");

  std::vector<Entity> drops;
  for (int i = 0; i < 1200 && drops.empty(); ++i) {
    host.tick(0.5);
    drops = host.getEntitiesWithComponent<Entity>(Pickup::kName);
  }
  ASSERT_EQ(drops.size(), 1U);
  EXPECT_EQ(drops[0].getPosition(), (Vec2{6000, -2000}));

  ship.setPosition(6000, -2000);
  host.tick(0.5);
  EXPECT_FALSE(drops[0].isValid());
  EXPECT_GT(ship.getWeaponStorage("Homing"), 0);
}

TEST_F(CommsStation, SupplyDropNeedsTheReputationFirst) {
  const Entity station = this->station("Diver Uvud");
  const Entity ship = playerShip("Diver Uvud", 20000, 0);
  ship.commandAddWaypoint(5000, 5000).setReputationPoints(99);
  ASSERT_TRUE(host.comms().hail(ship, station));
  choose(ship, "Can you send a supply drop? (100 rep)");
  const auto before = cpuShips().size();
  choose(ship, "WP 1");
  EXPECT_EQ(message(ship), "Not enough reputation!");
  EXPECT_EQ(replies(ship), Replies{"Back"});
  EXPECT_EQ(ship.getReputationPoints(), 99);
  EXPECT_EQ(cpuShips().size(), before);
}

TEST_F(CommsStation, ReinforcementIsSentToDefendTheWaypoint) {
  const Entity station = this->station("Diver Uvud", -1000, 500);
  const Entity ship = playerShip("Diver Uvud", 20000, 0);
  ship.setReputationPoints(350);

  ASSERT_TRUE(host.comms().hail(ship, station));
  choose(ship, "Please send reinforcements! (150 rep)");
  EXPECT_EQ(message(ship), "What kind of reinforcement ship would you like?");
  EXPECT_EQ(replies(ship), (Replies{"Adder MK3 (100 rep)", "MU52 Hornet (100 rep)", "Standard Adder MK5 (150 rep)",
                                    "Adder MK8 (200 rep)", "Phobos T3 (300 rep)", "Back"}));
  choose(ship, "Phobos T3 (300 rep)");
  EXPECT_EQ(message(ship), "You need to set a waypoint before you can request reinforcements.");
  EXPECT_EQ(replies(ship), Replies{"Back"});

  waypointsTwoAndThree(ship);
  choose(ship, "Back");
  choose(ship, "Please send reinforcements! (150 rep)");
  choose(ship, "Phobos T3 (300 rep)");
  EXPECT_EQ(message(ship), "To which waypoint should we dispatch the reinforcements?");
  EXPECT_EQ(replies(ship), (Replies{"WP 2", "WP 3", "Back"}));
  choose(ship, "WP 3");

  const Entity reinforcement = cpuShips().back();
  EXPECT_EQ(message(ship), "We have dispatched " + reinforcement.getCallSign() + " to assist at WP 3.");
  EXPECT_EQ(replies(ship), Replies{"Back"});
  EXPECT_EQ(ship.getReputationPoints(), 50);
  EXPECT_EQ(reinforcement.getTypeName(), "Phobos T3");
  EXPECT_EQ(reinforcement.getFaction(), "Diver Uvud");
  EXPECT_EQ(reinforcement.getPosition(), (Vec2{-1000, 500}));
  EXPECT_TRUE(reinforcement.isFullyScannedBy(ship));
  EXPECT_EQ(reinforcement.getOrder(), "Defend Location");
  EXPECT_EQ(reinforcement.getOrderTargetLocation(), (Vec2{-7000, 2000}));
  for (int i = 0; i < 1200 && distance(reinforcement, -7000, 2000) > 1000; ++i) host.tick(0.5);
  EXPECT_LE(distance(reinforcement, -7000, 2000), 1000);
  EXPECT_EQ(reinforcement.getOrder(), "Defend Location");

  // Another Phobos is beyond the 50 left.
  const auto before = cpuShips().size();
  choose(ship, "Back");
  choose(ship, "Please send reinforcements! (150 rep)");
  choose(ship, "Phobos T3 (300 rep)");
  choose(ship, "WP 2");
  EXPECT_EQ(message(ship), "Not enough reputation!");
  EXPECT_EQ(cpuShips().size(), before);
}

TEST_F(CommsStation, BackAsksTheStandingAgain) {
  const Entity station = this->station("Diver Uvud");
  const Entity ship = playerShip("Diver Uvud", 20000, 0);
  ASSERT_TRUE(host.comms().hail(ship, station));
  choose(ship, "Please send reinforcements! (150 rep)");
  ship.setFaction("Ghosts");
  choose(ship, "Back");
  EXPECT_EQ(host.comms().page(ship), nullptr);
}

}  // namespace
}  // namespace tarnholm
