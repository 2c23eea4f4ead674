#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

class Reinforcements : public CommsLibraryTest {
 protected:
  /// A station friendly with the crew, every type available at the prices below.
  void meet(double friendliness) {
    home = station(friendliness, "Diver Uvud");
    crew = ship();
    CommsData& data = record(home);
    for (const char* key : {"amk3_reinforcements", "hornet_reinforcements", "reinforcements", "amk8_reinforcements",
                            "phobos_reinforcements", "stalker_reinforcements"}) {
      data.service_available[key] = true;
      data.service_cost[key] = 100;
    }
  }
  /// The type page's replies, "Back" left out.
  std::vector<std::string> types() {
    EXPECT_TRUE(game.hail(crew, home));
    chooseAt(crew, 2);  // status report, supply drop, reinforcements
    std::vector<std::string> offered = replies(crew);
    offered.pop_back();
    return offered;
  }

  Entity home;
  Entity crew;
};

TEST_F(Reinforcements, EachTypeNeedsMoreThanItsFriendliness) {
  struct Case {
    double friendliness;
    std::vector<std::string> types;
  };
  const Case cases[] = {
      {0, {}},
      {20, {"Standard Adder MK5 (100 reputation)"}},
      {20.5, {"Adder MK3 (100 reputation)", "Standard Adder MK5 (100 reputation)"}},
      {70.5,
       {"Adder MK3 (100 reputation)", "MU52 Hornet (100 reputation)", "Standard Adder MK5 (100 reputation)",
        "Adder MK8 (100 reputation)", "Phobos T3 (100 reputation)", "Stalker R7 (100 reputation)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friendliness);
    meet(c.friendliness);
    EXPECT_EQ(types(), c.types);
  }
}

TEST_F(Reinforcements, AHookThatReturnsNothingLeavesTheNoShipsText) {
  meet(0);
  configure([this](CommsConfig& config) {
    config.scenarioReinforcements = [this]() -> std::optional<int> {
      scenario->addCommsReply("Scenario ship", [] {});
      return std::nullopt;
    };
  });
  ASSERT_TRUE(game.hail(crew, home));
  firstPhrasing(4);
  firstPhrasing(4);
  chooseAt(crew, 2);
  EXPECT_EQ(message(crew), "No reinforcements available");
  EXPECT_EQ(replies(crew), (std::vector<std::string>{"Scenario ship", "Back"}));

  configure([this](CommsConfig& config) {
    config.scenarioReinforcements = [this]() -> std::optional<int> {
      scenario->addCommsReply("Scenario ship", [] {});
      return 1;
    };
  });
  ASSERT_TRUE(game.hail(crew, home));
  firstPhrasing(4);
  chooseAt(crew, 2);
  EXPECT_EQ(message(crew), "What kind of reinforcement ship?");
}

TEST_F(Reinforcements, MissingTermsAreRolledOnceAndKept) {
  home = station(90);
  crew = ship();
  ASSERT_TRUE(game.hail(crew, home));
  chooseAt(crew, 2);
  const CommsData first = record(home);
  EXPECT_EQ(first.service_available.at("reinforcements"), true);
  for (const char* key : {"amk3_reinforcements", "hornet_reinforcements", "amk8_reinforcements",
                          "phobos_reinforcements", "stalker_reinforcements"}) {
    EXPECT_TRUE(first.service_available.contains(key)) << key;
  }
  ASSERT_TRUE(game.hail(crew, home));
  chooseAt(crew, 2);
  EXPECT_EQ(record(home).service_available, first.service_available);
  EXPECT_EQ(record(home).service_cost, first.service_cost);
}

TEST_F(Reinforcements, TheShipDefendsTheChosenWaypointUnderANumberFrom12To80) {
  meet(90);
  crew.commandAddWaypoint(5000, 0).commandAddWaypoint(0, 7000);
  crew.commandRemoveWaypoint(0);
  crew.commandAddWaypoint(-3000, 0);
  ASSERT_TRUE(game.hail(crew, home));
  chooseAt(crew, 2);
  choose(crew, "Standard Adder MK5 (100 reputation)");
  // The labels are the numbers the crew sees, not the places in the list.
  std::vector<std::string> labels = replies(crew);
  labels.pop_back();
  ASSERT_EQ(labels.size(), 2U);
  EXPECT_NE(labels, (std::vector<std::string>{"Waypoint 1", "Waypoint 2"}));
  const std::string second = labels[1];
  choose(crew, second);
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), 900);
  const int number = scenario->mission.suffix_index;
  EXPECT_GE(number, 12);
  EXPECT_LE(number, 80);
  const std::string page = message(crew);
  EXPECT_NE(page.find(second.substr(std::string("Waypoint ").size())), std::string::npos) << page;
  Entity sent;
  for (const Entity e : scenario->getAllObjects()) {
    if (e.getTypeName() == "Adder MK5" && e.getCallSign().ends_with(std::to_string(number))) sent = e;
  }
  ASSERT_TRUE(sent.isValid()) << page;
  EXPECT_EQ(sent.getFactionId(), home.getFactionId());
  const std::optional<Vec2> target = sent.getOrderTargetLocation();
  ASSERT_TRUE(target);
  EXPECT_DOUBLE_EQ(target->x, -3000);
  EXPECT_DOUBLE_EQ(target->y, 0);
  // The scenario's next call sign counts on from the reinforcement's number.
  FactionCallSigns names(*scenario, scenario->mission);
  const std::string next = names.generateCallSign(std::nullopt, "Diver Uvud");
  EXPECT_LE(scenario->mission.suffix_index - number, 3);
  EXPECT_GT(scenario->mission.suffix_index, number);
  EXPECT_TRUE(next.ends_with(std::to_string(scenario->mission.suffix_index))) << next;
}

TEST_F(Reinforcements, NoWaypointAndTooFewPointsChargeNothing) {
  meet(90);
  ASSERT_TRUE(game.hail(crew, home));
  chooseAt(crew, 2);
  firstPhrasing(4);
  choose(crew, "Adder MK3 (100 reputation)");
  EXPECT_EQ(message(crew), "You need to set a waypoint before you can request reinforcements.");
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
  crew.commandAddWaypoint(5000, 0);
  crew.setReputationPoints(99);
  ASSERT_TRUE(game.hail(crew, home));
  chooseAt(crew, 2);
  choose(crew, "Adder MK3 (100 reputation)");
  firstPhrasing(6);
  choose(crew, "Waypoint 1");
  EXPECT_EQ(message(crew), "Insufficient reputation");
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), 99);
}

}  // namespace
}  // namespace tarnholm
