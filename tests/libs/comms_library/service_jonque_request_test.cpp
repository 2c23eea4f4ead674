#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

template <class V>
using Map = CommsData::Map<V>;

class JonqueRequest : public CommsLibraryTest {
 protected:
  void SetUp() override {
    configure([&](CommsConfig& config) { config.service_jonque_button = true; });
    home = station(50);
    crew = ship();
    CommsData& data = record(home);
    data.service_available["servicejonque"] = true;
    data.service_cost["servicejonque"] = 100;
    data.weapon_cost = {{"Homing", 2}, {"HVLI", 1}, {"Mine", 3}, {"Nuke", 15}, {"EMP", 10}};
  }
  /// Opens the choice page; false when the menu offers no jonque.
  bool openChoice() {
    EXPECT_TRUE(game.hail(crew, home));
    for (const std::string& caption : replies(crew)) {
      if (caption.find("jonque") != std::string::npos) {
        // The page's text, the direct reply and the note or the first waypoint reply.
        for (int pick = 0; pick < 3; ++pick) firstPhrasing(4);
        choose(crew, caption);
        return true;
      }
    }
    return false;
  }
  std::vector<Entity> jonques() const {
    std::vector<Entity> found;
    for (const Entity e : scenario->getAllObjects()) {
      if (e.getTypeName() == "Service Jonque") found.push_back(e);
    }
    return found;
  }

  Entity home;
  Entity crew;
};

TEST_F(JonqueRequest, TheOrderNeedsAPriceAndShowsItWithOneDecimal) {
  record(home).service_cost.erase("servicejonque");
  EXPECT_FALSE(openChoice());
  record(home).service_cost["servicejonque"] = 100;
  ASSERT_TRUE(openChoice());
  EXPECT_EQ(message(crew),
            "Would you like the service jonque to come to you directly or would you prefer to set up a rendezvous via "
            "a waypoint? Either way, you will need 100.0 reputation.\n\nNote: if you want to use a waypoint, you will "
            "have to back out, set one and return.");
  EXPECT_EQ(replies(crew).size(), 2U);  // direct and "Back"
}

TEST_F(JonqueRequest, TheJonqueCarriesDoubledPricesAndHalfTheNeutralMultiplier) {
  ASSERT_TRUE(openChoice());
  chooseAt(crew, 0);
  EXPECT_TRUE(replies(crew).empty());
  const std::vector<Entity> sent = jonques();
  ASSERT_EQ(sent.size(), 1U);
  const Entity jonque = sent[0];
  EXPECT_EQ(jonque.getFactionId(), home.getFactionId());
  EXPECT_EQ(jonque.getPosition(), home.getPosition());
  EXPECT_EQ(jonque.getOrderTarget(), crew);
  const CommsData& data = record(jonque);
  EXPECT_EQ(data.weapon_cost, (Map<double>{{"Homing", 4}, {"HVLI", 2}, {"Mine", 6}, {"Nuke", 30}, {"EMP", 20}}));
  EXPECT_EQ(data.reputation_cost_multipliers, (Map<double>{{"friend", 1.0}, {"neutral", 1.5}}));
  EXPECT_EQ(data.weapon_inventory, (Map<int>{{"Homing", 40}, {"HVLI", 40}, {"Mine", 20}, {"Nuke", 10}, {"EMP", 10}}));
  EXPECT_EQ(data.weapons, record(home).weapons);
  ASSERT_TRUE(data.friendlyness);
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), 900);
}

TEST_F(JonqueRequest, TwoOrdersSendTwoJonquesWithRecordsOfTheirOwn) {
  crew.commandAddWaypoint(4000, 0);
  for (int order = 0; order < 2; ++order) {
    ASSERT_TRUE(openChoice());
    firstPhrasing(4);
    chooseAt(crew, 1);  // the waypoint
    EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
  }
  const std::vector<Entity> sent = jonques();
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_NE(sent[0].get<CommsData>(), sent[1].get<CommsData>());
  EXPECT_NE(sent[0].getCallSign(), sent[1].getCallSign());
  EXPECT_EQ(message(crew), "We have dispatched " + sent[1].getCallSign() + " to rendezvous at waypoint 1");
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), 800);
}

TEST_F(JonqueRequest, TooFewPointsSendNothing) {
  crew.setReputationPoints(99);
  ASSERT_TRUE(openChoice());
  firstPhrasing(6);
  chooseAt(crew, 0);
  EXPECT_EQ(message(crew), "Insufficient reputation");
  EXPECT_TRUE(replies(crew).empty());
  EXPECT_TRUE(jonques().empty());
}

}  // namespace
}  // namespace tarnholm
