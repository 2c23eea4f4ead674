#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "comms/dialogue_world.h"
#include "libs/comms_data.h"

namespace tarnholm {
namespace {

using Replies = std::vector<std::string>;

class CommsShip : public testing_world::DialogueWorld {
 protected:
  static Entity withFriendlyness(Entity ship, double friendlyness) {
    ship.getOrCreate<CommsData>()->friendlyness = friendlyness;
    return ship;
  }
};

TEST_F(CommsShip, NewShipGetsARandomFriendlyness) {
  const Entity ship = cpuShip("Diver Uvud", "Adder MK5", 1000, 0);
  const Entity player = playerShip("Diver Uvud");
  ASSERT_TRUE(host.comms().hail(player, ship));
  const CommsData* data = ship.get<CommsData>();
  ASSERT_TRUE(data && data->friendlyness);
  EXPECT_GE(*data->friendlyness, 0);
  EXPECT_LE(*data->friendlyness, 100);
  const double first = *data->friendlyness;
  host.comms().close(player);
  ASSERT_TRUE(host.comms().hail(player, ship));
  EXPECT_EQ(ship.get<CommsData>()->friendlyness, first);
}

TEST_F(CommsShip, FriendlyMenuListsOrdersAndNearbyStationsItMayDockAt) {
  const Entity ship = withFriendlyness(cpuShip("Diver Uvud", "Adder MK5", 10000, 0), 10);
  const Entity near_friend = station("Diver Uvud", 13000, 0);
  station("Ghosts", 10000, 4000);   // hostile to the ship, near
  station("Diver Uvud", 16000, 0);  // friendly, too far
  const Entity near_neutral = station("Independent", 10000, -4900);
  const Entity player = playerShip("Diver Uvud");

  ASSERT_TRUE(host.comms().hail(player, ship));
  EXPECT_EQ(message(player), "What do you want?");
  EXPECT_EQ(replies(player),
            (Replies{"Defend a waypoint", "Assist me", "Report status", "Dock at " + near_friend.getCallSign(),
                     "Dock at " + near_neutral.getCallSign()}));

  choose(player, "Dock at " + near_neutral.getCallSign());
  EXPECT_EQ(message(player), "Docking at " + near_neutral.getCallSign() + ".");
  EXPECT_EQ(replies(player), Replies{"Back"});
  EXPECT_EQ(ship.getOrder(), "Dock");
  EXPECT_EQ(ship.getOrderTarget(), near_neutral);
}

TEST_F(CommsShip, FriendlyGreetingAndAssistDependOnFriendlyness) {
  struct Case {
    double friendlyness;
    const char* greeting;
    bool assist;
  };
  const Case cases[] = {{0.2, "What do you want?", false},
                        {0.3, "What do you want?", true},
                        {19.9, "What do you want?", true},
                        {20, "Sir, how can we assist?", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friendlyness);
    const Entity ship = withFriendlyness(cpuShip("Diver Uvud", "Adder MK5", 50000, 0), c.friendlyness);
    const Entity player = playerShip("Diver Uvud");
    ASSERT_TRUE(host.comms().hail(player, ship));
    EXPECT_EQ(message(player), c.greeting);
    const Replies expected = c.assist ? Replies{"Defend a waypoint", "Assist me", "Report status"}
                                      : Replies{"Defend a waypoint", "Report status"};
    EXPECT_EQ(replies(player), expected);
  }
}

TEST_F(CommsShip, FriendlyShipTakesOrders) {
  const Entity ship = withFriendlyness(cpuShip("Diver Uvud", "Adder MK5", 50000, 0), 80);
  const Entity player = playerShip("Diver Uvud");
  ASSERT_TRUE(host.comms().hail(player, ship));

  choose(player, "Defend a waypoint");
  EXPECT_EQ(message(player), "No waypoints set. Please set a waypoint first.");
  EXPECT_EQ(replies(player), Replies{"Back"});

  player.commandAddWaypoint(1000, 2000).commandAddWaypoint(-3000, 4000);
  choose(player, "Back");
  choose(player, "Defend a waypoint");
  EXPECT_EQ(message(player), "Which waypoint should we defend?");
  EXPECT_EQ(replies(player), (Replies{"Defend WP 1", "Defend WP 2"}));
  choose(player, "Defend WP 2");
  EXPECT_EQ(message(player), "We are heading to assist at WP 2.");
  EXPECT_EQ(replies(player), Replies{"Back"});
  EXPECT_EQ(ship.getOrder(), "Defend Location");
  EXPECT_EQ(ship.getOrderTargetLocation(), (Vec2{-3000, 4000}));

  choose(player, "Back");
  choose(player, "Assist me");
  EXPECT_EQ(message(player), "Heading toward you to assist.");
  EXPECT_EQ(replies(player), Replies{"Back"});
  EXPECT_EQ(ship.getOrder(), "Defend Target");
  EXPECT_EQ(ship.getOrderTarget(), player);
}

TEST_F(CommsShip, StatusReport) {
  struct Case {
    const char* name;
    std::vector<double> shield_max, shields;
    const char* shield_lines;
  };
  const Case cases[] = {
      {"no shields", {}, {}, ""},
      {"one", {80}, {20}, "Shield: 25%\n"},
      {"front and rear", {50, 40}, {25, 39.9}, "Front Shield: 50%\nRear Shield: 99%\n"},
      {"three", {100, 100, 100}, {100, 100, 100}, "Shield 0: 100%\nShield 1: 100%\nShield 2: 100%\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity ship = withFriendlyness(cpuShip("Diver Uvud", "Phobos T3", 50000, 0), 80);
    ship.setHullMax(70).setHull(40);
    ship.setShieldsMax(c.shield_max).setShields(c.shields);
    ship.setWeaponStorageMax("Homing", 6).setWeaponStorage("Homing", 2);
    ship.setWeaponStorageMax("Nuke", 0).setWeaponStorageMax("Mine", 1).setWeaponStorage("Mine", 1);
    ship.setWeaponStorageMax("EMP", 0).setWeaponStorageMax("HVLI", 20).setWeaponStorage("HVLI", 0);
    const Entity player = playerShip("Diver Uvud");
    ASSERT_TRUE(host.comms().hail(player, ship));
    choose(player, "Report status");
    EXPECT_EQ(message(player), std::string("Hull: 57%\n") + c.shield_lines +
                                   "Homing Missiles: 2/6\nMine Missiles: 1/1\nHVLI Missiles: 0/20\n");
    EXPECT_EQ(replies(player), Replies{"Back"});
  }
}

TEST_F(CommsShip, IdentifiedEnemiesTauntByFaction) {
  struct Case {
    const char* faction;
    const char* player_faction;
    const char* message;
    const char* taunt;
  };
  const Case cases[] = {
      {"Radadir", "Diver Uvud", "Ktzzzsss.\n\nYou will DIEEee weaklingsss!", "We will see to your destruction!"},
      {"Devudored", "Radadir", "We wish you no harm, but will harm you if we must.\n\nEnd of transmission.",
       "We will see to your destruction!"},
      {"Dizede", "Diver Uvud", "Stay out of our way, or your death will amuse us extremely!",
       "We will see to your destruction!"},
      {"Ghosts", "Diver Uvud",
       "One zero one.\n\nNo binary communication detected. Switching to universal speech.\n\nGenerating appropriate "
       "response for target from human language archives.\n\n:Do not cross us.:\n\nCommunication halted.",
       "EXECUTE: SELFDESTRUCT"},
      {"Vedodoza", "Diver Uvud",
       "The hive suffers no threats. Opposition to any of us is opposition to us all.\n\nStand down or prepare to "
       "donate your corpses toward our nutrition.",
       "<Transmits 'The Itsy-Bitsy Spider' on all wavelengths>"},
      {"TSN", "Radadir", "Mind your own business!", "We will see to your destruction!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faction);
    const Entity ship = withFriendlyness(cpuShip(c.faction, "Adder MK5", 50000, 0), 55);
    const Entity player = playerShip(c.player_faction);
    ship.setScanStateByFaction(c.player_faction, "friendorfoeidentified");
    ASSERT_TRUE(host.comms().hail(player, ship));
    EXPECT_EQ(message(player), c.message);
    EXPECT_EQ(replies(player), Replies{c.taunt});
    const double lowered = *ship.get<CommsData>()->friendlyness;
    EXPECT_LE(lowered, 55);
    EXPECT_GE(lowered, 45);
  }
}

TEST_F(CommsShip, TauntSometimesProvokesAnAttack) {
  const Entity player = playerShip("Diver Uvud");
  const Entity ship = cpuShip("Ghosts", "Adder MK5", 50000, 0).setScanned(true);
  std::set<std::string> answers;
  for (int i = 0; i < 60 && answers.size() < 2; ++i) {
    withFriendlyness(ship, 100).orderIdle();
    ASSERT_TRUE(host.comms().hail(player, ship));
    choose(player, "EXECUTE: SELFDESTRUCT");
    answers.insert(message(player));
    EXPECT_EQ(replies(player), Replies{});
    if (message(player) == "Rogue command received. Targeting source.") {
      EXPECT_EQ(ship.getOrder(), "Attack");
      EXPECT_EQ(ship.getOrderTarget(), player);
    } else {
      EXPECT_EQ(message(player), "External command ignored.");
      EXPECT_EQ(ship.getOrder(), "Idle");
    }
  }
  EXPECT_EQ(answers.size(), 2U);
}

TEST_F(CommsShip, EnemyWithoutPatienceRefuses) {
  const Entity player = playerShip("Diver Uvud");
  const Entity ship = withFriendlyness(cpuShip("Radadir", "Adder MK5", 50000, 0), 50).setScanned(true);
  EXPECT_FALSE(host.comms().hail(player, ship));
  EXPECT_EQ(host.comms().page(player), nullptr);
  EXPECT_EQ(ship.get<CommsData>()->friendlyness, 50);
}

TEST_F(CommsShip, NeutralAndUnidentifiedShipsAnswerBriefly) {
  struct Case {
    const char* name;
    const char* faction;
    double friendlyness;
    const char* message;
  };
  const Case cases[] = {
      {"neutral, willing", "Independent", 51,
       "Sorry, we have no time to chat with you.\n\nWe are on an important mission."},
      {"neutral, unwilling", "Independent", 50, "We have nothing for you.\n\nGood day."},
      {"unidentified enemy", "Radadir", 90,
       "Sorry, we have no time to chat with you.\n\nWe are on an important mission."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity ship = withFriendlyness(cpuShip(c.faction, "Adder MK5", 50000, 0), c.friendlyness);
    const Entity player = playerShip("Diver Uvud");
    ASSERT_TRUE(host.comms().hail(player, ship));
    EXPECT_EQ(message(player), c.message);
    EXPECT_EQ(replies(player), Replies{});
    EXPECT_EQ(ship.get<CommsData>()->friendlyness, c.friendlyness);
  }
}

}  // namespace
}  // namespace tarnholm
