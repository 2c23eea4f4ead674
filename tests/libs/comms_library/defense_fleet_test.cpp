#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/environment.h"
#include "api/script.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

template <class V>
using Map = CommsData::Map<V>;

class DefenseFleet : public CommsLibraryTest {
 protected:
  void SetUp() override {
    configure([&](CommsConfig& config) {
      config.defense_fleet_button = true;
      config.generate_defense_fleet = true;
    });
    home = station(50);
    home.setCallSign("Halden");
    crew = ship();
  }
  /// Hails undocked and chooses the launch, which every phrasing starts the same way or names.
  void launch() {
    ASSERT_TRUE(game.hail(crew, home));
    for (const std::string& caption : replies(crew)) {
      if (caption.find("rep)") != std::string::npos && caption.find("efen") != std::string::npos) {
        choose(crew, caption);
        return;
      }
    }
    FAIL() << "no launch reply";
  }
  bool offersLaunch() {
    EXPECT_TRUE(game.hail(crew, home));
    for (const std::string& caption : replies(crew)) {
      if (caption.find("efen") != std::string::npos) return true;
    }
    return false;
  }

  Entity home;
  Entity crew;
};

TEST_F(DefenseFleet, AGeneratedFleetIsAnUnbrokenRunFromTheFirstShip) {
  struct Case {
    const char* station_template;
    std::vector<double> draws;
    std::vector<std::string> fleet;
  };
  // A huge station adds 10 to every chance: 105 for DF2, 100 for DF3; a small one takes 5 away.
  const Case cases[] = {
      {"Huge Station", {100, 99.99, 100}, {"DF1", "DF2", "DF3"}},
      {"Huge Station", {100, 100}, {"DF1", "DF2"}},
      {"Small Station", {89.99, 90}, {"DF1", "DF2"}},
      {"Small Station", {90}, {"DF1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.station_template << " " << c.fleet.size());
    home = station(50);
    home.setTemplate(c.station_template);
    for (const double draw : c.draws) nextDraw(1, 100, draw);
    EXPECT_TRUE(offersLaunch());
    const auto& fleet = record(home).idle_defense_fleet;
    ASSERT_TRUE(fleet);
    std::vector<std::string> names;
    for (const auto& [name, ship_template] : *fleet) names.push_back(name);
    std::ranges::sort(names);
    std::vector<std::string> expected = c.fleet;
    std::ranges::sort(expected);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(fleet->at("DF1"), "MT52 Hornet");
  }
}

TEST_F(DefenseFleet, APresetRecordIsNeverReplacedEvenWhenEmpty) {
  record(home).idle_defense_fleet = Map<std::string>{};
  EXPECT_FALSE(offersLaunch());
  EXPECT_TRUE(record(home).idle_defense_fleet->empty());
  record(home).idle_defense_fleet = Map<std::string>{{"Guard", "Adder MK5"}};
  EXPECT_TRUE(offersLaunch());
  EXPECT_EQ(record(home).idle_defense_fleet->size(), 1U);
}

TEST_F(DefenseFleet, OnePriceLaunchesEveryDefenderAndEmptiesTheRecord) {
  for (const int size : {1, 17}) {
    SCOPED_TRACE(size);
    Map<std::string> fleet;
    for (int i = 1; i <= size; ++i) fleet.emplace(format("DF%i", i), "Adder MK5");
    record(home).idle_defense_fleet = fleet;
    record(home).service_cost["activatedefensefleet"] = 20;
    crew.setReputationPoints(100);
    launch();
    EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), 80);
    EXPECT_TRUE(record(home).idle_defense_fleet->empty());
    for (int i = 1; i <= size; ++i) {
      const Entity defender = game.findByCallSign(format("Halden DF%i", i));
      ASSERT_TRUE(defender.isValid()) << i;
      EXPECT_EQ(defender.getFactionId(), home.getFactionId());
      EXPECT_EQ(defender.getTypeName(), "Adder MK5");
      defender.destroy();
    }
  }
}

TEST_F(DefenseFleet, TooFewPointsLaunchNothing) {
  record(home).idle_defense_fleet = Map<std::string>{{"DF1", "Adder MK5"}};
  record(home).service_cost["activatedefensefleet"] = 20;
  crew.setReputationPoints(19.5);
  firstPhrasing(6);
  launch();
  EXPECT_EQ(message(crew), "Insufficient reputation");
  EXPECT_EQ(record(home).idle_defense_fleet->size(), 1U);
  EXPECT_FALSE(game.findByCallSign("Halden DF1").isValid());
}

TEST_F(DefenseFleet, AnIdleDefenderReturnsToTheRecordAfterFiveMinutes) {
  record(home).idle_defense_fleet = Map<std::string>{{"DF1", "Adder MK5"}};
  launch();
  const Entity defender = game.findByCallSign("Halden DF1");
  ASSERT_TRUE(defender.isValid());
  // Idle for 300 s is not yet enough.
  game.run(300);
  EXPECT_TRUE(defender.isValid());
  EXPECT_TRUE(record(home).idle_defense_fleet->empty());
  EXPECT_TRUE(game.runWhile([&] { return defender.isValid(); }, 120));
  EXPECT_FALSE(defender.isValid());
  EXPECT_EQ(record(home).idle_defense_fleet, (Map<std::string>{{"DF1", "Adder MK5"}}));
}

TEST_F(DefenseFleet, DefendersTalkAsTheScenarioSaysAndFallBackToShipComms) {
  record(home).idle_defense_fleet = Map<std::string>{{"DF1", "Adder MK5"}};
  launch();
  const Entity defender = game.findByCallSign("Halden DF1");
  ASSERT_TRUE(defender.isValid());
  // Neither dialogue set (the library sets its own ship comms): the hail is refused, nothing fails.
  scenario->mission.commsShip = nullptr;
  EXPECT_FALSE(game.hail(crew, defender));
  scenario->mission.commsShip = [this](EntityHandle, EntityHandle) { scenario->setCommsMessage("Ship comms"); };
  EXPECT_TRUE(game.hail(crew, defender));
  EXPECT_EQ(message(crew), "Ship comms");
  configure([&](CommsConfig& config) {
    config.commsDefendShip = [this](EntityHandle, EntityHandle) { scenario->setCommsMessage("Defender comms"); };
  });
  EXPECT_TRUE(game.hail(crew, defender));
  EXPECT_EQ(message(crew), "Defender comms");
  // Once the station is gone the defender is an ordinary ship.
  home.destroy();
  game.step();
  EXPECT_TRUE(defender.isValid());
  EXPECT_TRUE(game.hail(crew, defender));
  EXPECT_EQ(message(crew), "Ship comms");
}

TEST_F(DefenseFleet, ADefenceScriptThatFindsNoStationOfItsNameMakesNoShip) {
  scenario->Script()
      .setVariable("position_x", 0.0)
      .setVariable("position_y", 0.0)
      .setVariable("station_name", "Elsewhere")
      .setVariable("name", "DF1")
      .setVariable("template", "Adder MK5")
      .run("border_defend_station");
  game.step();
  EXPECT_FALSE(game.findByCallSign("Elsewhere DF1").isValid());
  EXPECT_FALSE(game.findByCallSign("Halden DF1").isValid());
}

}  // namespace
}  // namespace tarnholm
