#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

class Cartography : public CommsLibraryTest {
 protected:
  void SetUp() override { configure([&](CommsConfig& config) { config.stellar_cartography_button = true; }); }
  void meet(double friendliness, std::string_view faction) {
    home = station(friendliness, faction);
    home.setCallSign("Halden");
    crew = ship();
    crew.setCallSign("Kestrel");
  }
  /// The office, through the docked information page.
  void openOffice() {
    ASSERT_TRUE(game.hail(crew, home));
    chooseAt(crew, 0);
    choose(crew, "Visit cartography office");
  }
  double points() const { return crew.getReputationPoints().value_or(0); }

  Entity home;
  Entity crew;
};

TEST_F(Cartography, AFriendAt95PaysOneForEachService) {
  meet(95, "Diver Uvud");
  dock(crew, home);
  openOffice();
  const std::vector<std::string> offered = replies(crew);
  ASSERT_EQ(offered.size(), 5U);  // difference, brochure, apprentice, master, "Back"
  for (std::size_t i = 1; i < 4; ++i) EXPECT_NE(offered[i].find("(1 reputation)"), std::string::npos) << offered[i];
  chooseAt(crew, 1);
  EXPECT_DOUBLE_EQ(points(), 999);
  chooseAt(crew, 0);  // the station list charges again
  EXPECT_DOUBLE_EQ(points(), 998);
}

TEST_F(Cartography, ANeutralShipAt30PaysThreeForTheBrochureAndThirtyForTheMaster) {
  meet(30, "Independent");
  dock(crew, home);
  openOffice();
  const std::vector<std::string> offered = replies(crew);
  ASSERT_EQ(offered.size(), 4U);  // difference, brochure, master, "Back"
  EXPECT_NE(offered[1].find("(3 reputation)"), std::string::npos) << offered[1];
  EXPECT_NE(offered[2].find("(30 reputation)"), std::string::npos) << offered[2];
  chooseAt(crew, 2);
  EXPECT_DOUBLE_EQ(points(), 970);
}

TEST_F(Cartography, NineWaypointsGetTheClerksWarning) {
  meet(30, "Independent");
  dock(crew, home);
  for (int i = 0; i < 9; ++i) crew.commandAddWaypoint(1000.0 * i, 5000);
  openOffice();
  firstPhrasing(4);
  chooseAt(crew, 2);
  EXPECT_TRUE(message(crew).starts_with("The clerk clears her throat:\n\nMy indicators show you have zero available "
                                        "waypoints."))
      << message(crew);
  EXPECT_DOUBLE_EQ(points(), 1000);
  ASSERT_EQ(replies(crew).size(), 2U);
  chooseAt(crew, 0);
  EXPECT_DOUBLE_EQ(points(), 970);
  EXPECT_TRUE(replies(crew).size() == 2U) << "find station, locate goods; no \"Back\" through the warning";
}

TEST_F(Cartography, AStationWithoutRecordIsListedBySectorFactionAndCallSign) {
  meet(95, "Diver Uvud");
  const Entity other = scenario->SpaceStation().setTemplate("Small Station").setFaction("Independent").setPosition(9000, 0);
  other.setCallSign("Brask");
  ASSERT_TRUE(game.hail(crew, home));
  for (const std::string& caption : replies(crew)) {
    if (caption.find("brochure") != std::string::npos) choose(crew, caption);
  }
  chooseAt(crew, 0);
  const std::string list = message(crew);
  EXPECT_NE(list.find(home.getSectorName() + " Diver Uvud Halden"), std::string::npos) << list;
  EXPECT_NE(list.find(other.getSectorName() + " Independent Brask"), std::string::npos) << list;
  EXPECT_FALSE(other.get<CommsData>());
}

TEST_F(Cartography, TheMasterSetsAWaypointAtAFarStation) {
  meet(95, "Diver Uvud");
  const Entity far_station = station("Independent", 80000, 0);
  far_station.setCallSign("Brask");
  dock(crew, home);
  openOffice();
  chooseAt(crew, 3);
  chooseAt(crew, 0);  // find station
  choose(crew, "Brask");
  EXPECT_TRUE(message(crew).starts_with(far_station.getSectorName() + " Independent Brask Distance:80.0U")) << message(crew);
  EXPECT_NE(message(crew).find("\nAdded waypoint 1 to your navigation system for Brask"), std::string::npos);
  EXPECT_EQ(crew.getWaypointCount(), 1);
}

class CommercialEnquiry : public CommsLibraryTest {
 protected:
  void SetUp() override {
    configure([&](CommsConfig& config) { config.stations_sell_goods = true; });
    crew = ship();
  }
  /// Opens the enquiry page of an undocked hail.
  void enquire() {
    EXPECT_TRUE(game.hail(crew, home));
    std::string enquiry;
    for (const std::string& caption : replies(crew)) {
      if (caption.find("ommerc") != std::string::npos || caption.find("trade at") != std::string::npos) {
        enquiry = caption;
      }
    }
    EXPECT_FALSE(enquiry.empty());
    choose(crew, enquiry);
  }
  /// The other-stations page of an undocked enquiry, in its first phrasing.
  std::string otherStations() {
    enquire();
    firstPhrasing(4);
    chooseAt(crew, replies(crew).size() - 1);
    return message(crew);
  }
  std::size_t known() const {
    const auto& list = stationFields(home).other_station_commerce;
    return list ? list->size() : 0;
  }

  Entity home;
  Entity crew;
};

TEST_F(CommercialEnquiry, WhatAStationKnowsGrowsWithFriendlinessAndStaysFixed) {
  for (int i = 1; i <= 6; ++i) station("Diver Uvud", 10000.0 * i, 0).setCallSign("Other " + std::to_string(i));
  struct Case {
    double friendliness;
    std::size_t known;
  };
  for (const Case c : {Case{66, 0}, Case{66.5, 1}, Case{95.5, 5}}) {
    SCOPED_TRACE(c.friendliness);
    home = station(c.friendliness);
    home.setCallSign("Halden");
    const std::string page = otherStations();
    EXPECT_EQ(known(), c.known);
    if (c.known == 0) {
      EXPECT_EQ(page, "I don't know about commerce options at other stations.");
    }
    home.setCallSign("Done");
  }
  // Known from the first request on, whatever changes.
  home.setCallSign("Halden");
  const std::vector<Entity> first = *stationFields(home).other_station_commerce;
  otherStations();
  EXPECT_EQ(*stationFields(home).other_station_commerce, first);
}

TEST_F(CommercialEnquiry, KnownStationsReportWhatTheySell) {
  home = station(70);
  home.setCallSign("Halden");
  const Entity other = station("Diver Uvud", 10000, 0);
  other.setCallSign("Brask");
  record(other).goods = {{"food", {5, 10}}, {"gold", {0, 40}}};
  const Entity bare = scenario->SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setPosition(20000, 0);
  bare.setCallSign("Bare");
  stationFields(home).other_station_commerce = std::vector<Entity>{other, bare};
  EXPECT_EQ(otherStations(), "This is what I know about commerce options at other stations:\nBrask in " +
                                 other.getSectorName() + " sells food.\nBare in " + bare.getSectorName() +
                                 " does not buy or sell goods.");
}

TEST_F(CommercialEnquiry, AnEmptyPurchaseListStillMakesABuyer) {
  configure([&](CommsConfig& config) {
    config.stations_sell_goods = false;
    config.stations_buy_goods = true;
  });
  struct Case {
    std::optional<CommsData::Map<double>> buy;
    std::string_view sentence;  // empty: none
  };
  const Case cases[] = {{std::nullopt, ""}, {CommsData::Map<double>{}, "We buy goods ()."},
                        {CommsData::Map<double>{{"nickel", 50}}, "We buy goods (nickel)."}};
  double x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    x += 100000;
    home = station("Diver Uvud", x, 0);
    record(home).friendlyness = 70;
    record(home).buy = c.buy;
    crew.setPosition(x, 3000);
    enquire();
    // The purchase list before the other stations.
    EXPECT_EQ(replies(crew).size(), c.buy ? 2U : 1U);
    if (c.sentence.empty()) {
      EXPECT_EQ(message(crew).find("We buy"), std::string::npos) << message(crew);
      continue;
    }
    EXPECT_TRUE(message(crew).starts_with(std::string(c.sentence) + "\n")) << message(crew);
    firstPhrasing(4);
    chooseAt(crew, 0);
    EXPECT_TRUE(message(crew).starts_with("Goods station " + home.getCallSign() + " will buy (good name, reputation):"))
        << message(crew);
  }
}

}  // namespace
}  // namespace tarnholm
