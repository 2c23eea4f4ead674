#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

class SupplyDrops : public CommsLibraryTest {
 protected:
  void SetUp() override {
    configure([&](CommsConfig& config) {
      config.jump_ship_supply_drops = true;
      config.flinger_supply_drops = true;
      config.fixed_service_cost = true;
    });
  }
  void meet(double friendliness) {
    home = station(friendliness);
    crew = ship();
    crew.commandAddWaypoint(20000, 0);
  }
  /// The kind page, after a fresh hail.
  std::vector<std::string> kinds() {
    EXPECT_TRUE(game.hail(crew, home));
    firstPhrasing(4);
    chooseAt(crew, 1);  // status report, supply drop
    return replies(crew);
  }
  /// Flings the drop with the extra whose label starts so, at the bearing and miss distance.
  void fling(std::string_view extra, double bearing, double miss) {
    kinds();
    chooseWith("(155 reputation)");
    chooseStarting(crew, extra);
    nextDraw(0, 360, bearing);
    nextDraw(100, 5000, miss);
    firstPhrasing(4);
    choose(crew, "Waypoint 1");
  }
  /// Chooses the reply whose caption holds `part`.
  void chooseWith(std::string_view part) {
    for (const std::string& caption : replies(crew)) {
      if (caption.find(part) != std::string::npos) {
        choose(crew, caption);
        return;
      }
    }
    ADD_FAILURE() << "no reply with \"" << part << "\"";
  }
  /// Puts the ship on the drop at the point and lets it pick the drop up.
  void pickUp(Entity picker, double x, double y) {
    picker.setPosition(x, y);
    game.run(1);
  }

  Entity home;
  Entity crew;
};

TEST_F(SupplyDrops, FasterKindsNeedMoreThanTheirFriendliness) {
  struct Case {
    double friendliness;
    /// The prices offered: plain, jump ship, flinger.
    std::vector<std::string> prices;
    bool explained;
  };
  const Case cases[] = {
      {20, {"(100 reputation)"}, false},
      {20.5, {"(100 reputation)", "(125 reputation)"}, false},
      {66, {"(100 reputation)", "(125 reputation)"}, false},
      {66.5, {"(100 reputation)", "(125 reputation)", "(155 reputation)"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friendliness);
    meet(c.friendliness);
    std::vector<std::string> offered = kinds();
    ASSERT_EQ(offered.back(), "Back");
    offered.pop_back();
    const bool explained = !offered.empty() && offered.back().find("reputation") == std::string::npos;
    EXPECT_EQ(explained, c.explained);
    if (explained) offered.pop_back();
    ASSERT_EQ(offered.size(), c.prices.size());
    for (std::size_t i = 0; i < offered.size(); ++i) EXPECT_TRUE(offered[i].ends_with(c.prices[i])) << offered[i];
  }
}

TEST_F(SupplyDrops, TheExtrasAreAddedToTheFlungPrice) {
  meet(90);
  record(home).weapon_cost["HVLI"] = 3;
  kinds();
  chooseWith("(155 reputation)");
  const std::vector<std::string> extras = replies(crew);
  EXPECT_NE(std::ranges::find(extras, "Add HVLIs (155 rep + 15 rep = 170 rep)"), extras.end());
  EXPECT_NE(std::ranges::find(extras, "Add hull repair (155 rep + 100 rep = 255 rep)"), extras.end());
  EXPECT_NE(std::ranges::find(extras, "Add probes (155 rep + 20 rep = 175 rep)"), extras.end());
  EXPECT_EQ(extras.back(), "Back");
}

TEST_F(SupplyDrops, AFlungDropLandsOffTheWaypointWithTheStandardPackage) {
  meet(90);
  record(home).weapon_cost["HVLI"] = 3;
  fling("Add HVLIs", 90, 2500);
  EXPECT_EQ(message(crew), "Supplies delivered 2.5 units from waypoint, bearing 90.0.");
  EXPECT_TRUE(replies(crew).empty());
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), 1000 - 170);
  const Entity picker = ship("Atlantis", 0, -5000, 0);
  for (const char* type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) picker.setWeaponStorage(type, 0);
  picker.setEnergyLevel(0);
  pickUp(picker, 22500, 0);
  EXPECT_EQ(picker.getWeaponStorage("Nuke"), 1);
  EXPECT_EQ(picker.getWeaponStorage("Homing"), 4);
  EXPECT_EQ(picker.getWeaponStorage("Mine"), 2);
  EXPECT_EQ(picker.getWeaponStorage("EMP"), 1);
  EXPECT_EQ(picker.getWeaponStorage("HVLI"), 5);
  EXPECT_GE(picker.getEnergyLevel(), 500);
}

TEST_F(SupplyDrops, TheExtraActsOnWhoeverPicksTheDropUp) {
  meet(90);
  fling("Add hull repair", 180, 100);
  const Entity picker = ship("Atlantis", 0, -5000, 0);
  picker.setHull(10);
  crew.setHull(10);
  pickUp(picker, 20000, 100);
  EXPECT_DOUBLE_EQ(picker.getHull(), picker.getHullMax());
  EXPECT_DOUBLE_EQ(crew.getHull(), 10);
}

TEST_F(SupplyDrops, ThePlainAndJumpDropsSendAFreighterToTheWaypoint) {
  meet(90);
  kinds();
  chooseWith("(100 reputation)");
  firstPhrasing(4);
  choose(crew, "Waypoint 1");
  EXPECT_EQ(message(crew), "We have dispatched a supply ship toward waypoint 1");
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), 900);
  kinds();
  chooseWith("(125 reputation)");
  firstPhrasing(4);
  choose(crew, "Waypoint 1");
  EXPECT_EQ(message(crew), "We have dispatched a supply ship with a jump drivetoward waypoint 1");
  int freighters = 0;
  for (const Entity e : scenario->getAllObjects()) {
    if (e.getTypeName().value_or("").find("Freighter") != std::string::npos) ++freighters;
  }
  EXPECT_EQ(freighters, 2);
}

TEST_F(SupplyDrops, WithoutAWaypointNothingIsCharged) {
  home = station(90);
  crew = ship();
  kinds();
  firstPhrasing(4);
  chooseWith("(100 reputation)");
  EXPECT_EQ(message(crew), "You need to set a waypoint before you can request supplies.");
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(0), 1000);
}

}  // namespace
}  // namespace tarnholm
