#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "host/console_widgets.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"

namespace tarnholm {
namespace {

// The enhancement page's one entry leads to the minor upgrades.
using MinorUpgrades = testing_world::EnhancementTest;

TEST_F(MinorUpgrades, AFriendlyStationOffersAShieldDiagnosticAboveTwenty) {
  configure([&](CommsConfig& config) { config.shield_banner = true; });
  struct Case {
    double friendliness;
    bool offered;
  };
  for (const Case c : {Case{20, false}, Case{20.5, true}}) {
    SCOPED_TRACE(c.friendliness);
    meet(c.friendliness);
    stationFields(home).shield_banner = true;
    EXPECT_EQ(enhancements().size(), c.offered ? 2U : 1U);
  }
  // Bought, the unit moves to the ship, and the station takes a gift of it back.
  crew.setReputationPoints(5);
  enhancementOffers();
  chooseAt(crew, 0);
  chooseAt(crew, 0);
  EXPECT_EQ(fields(crew).shield_banner, true);
  EXPECT_EQ(stationFields(home).shield_banner, false);
  EXPECT_EQ(crew.getReputationPoints(), 0);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});

  enhancementOffers();
  chooseAt(crew, 0);
  EXPECT_EQ(fields(crew).shield_banner, false);
  EXPECT_EQ(stationFields(home).shield_banner, true);
  EXPECT_GE(*record(home).friendlyness, 23.5);
  EXPECT_LE(*record(home).friendlyness, 29.5);
  EXPECT_EQ(crew.getReputationPoints(), 0);
}

TEST_F(MinorUpgrades, StandingDecidesBetweenCalculatorAndScanner) {
  configure([&](CommsConfig& config) {
    config.way_dist = true;
    config.proximity_scanner = true;
  });
  struct Case {
    std::string_view faction;
    std::string_view offered;
  };
  // A neutral station offers the scanner above 15, the calculator above 20; a friendly one the
  // scanner above 50, the calculator above 10.
  for (const Case c : {Case{"Independent", "proximity scanner"}, Case{"Diver Uvud", "alculator"}}) {
    SCOPED_TRACE(c.faction);
    meet(16, c.faction);
    stationFields(home).way_dist = true;
    stationFields(home).proximity_scanner = true;
    const std::vector<std::string> offers = enhancementOffers();
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_NE(offers[0].find(c.offered), std::string::npos) << offers[0];
  }
}

TEST_F(MinorUpgrades, AShipsScannerGoesToTheStationThatSoldItANewOne) {
  configure([&](CommsConfig& config) { config.proximity_scanner = true; });
  meet(60);
  stationFields(home).proximity_scanner = true;
  stationFields(home).proximity_scanner_range = 5;
  fields(crew).prox_scan = 3;
  enhancementOffers();
  chooseAt(crew, 0);
  EXPECT_NE(message(crew).find("5U"), std::string::npos) << message(crew);
  ASSERT_EQ(replies(crew).size(), 1U);
  EXPECT_NE(replies(crew)[0].find("100 reputation"), std::string::npos) << replies(crew)[0];
  chooseAt(crew, 0);
  EXPECT_EQ(fields(crew).prox_scan, 5);
  EXPECT_EQ(crew.getReputationPoints(), 900);

  enhancementOffers();
  chooseAt(crew, 0);
  EXPECT_NE(message(crew).find("3U"), std::string::npos) << message(crew);
  EXPECT_NE(replies(crew)[0].find("60 reputation"), std::string::npos) << replies(crew)[0];

  // A ship without a scanner of its own empties the station's stock.
  fields(crew).prox_scan.reset();
  chooseAt(crew, 0);
  EXPECT_EQ(stationFields(home).proximity_scanner, false);
  EXPECT_FALSE(stationFields(home).proximity_scanner_range);
}

TEST_F(MinorUpgrades, GivingTheCalculatorPaysFiveAndRemovesItsButtons) {
  meet(50);
  fields(crew).way_dist = true;
  crew.addCustomButton("Helms", "way_distance_button_hlm", "Waypoint Distance", [] {});
  crew.addCustomButton("Tactical", "way_distance_button_tac", "Waypoint Distance", [] {});
  fields(crew).way_distance_button_hlm = "way_distance_button_hlm";
  fields(crew).way_distance_button_tac = "way_distance_button_tac";
  ASSERT_EQ(crew.getChecked<ConsoleWidgets>().items.size(), 2U);
  // A gift is accepted with every flag off.
  enhancementOffers();
  chooseAt(crew, 0);
  chooseAt(crew, 0);
  EXPECT_EQ(crew.getReputationPoints(), 1005);
  EXPECT_EQ(fields(crew).way_dist, false);
  EXPECT_FALSE(fields(crew).way_distance_button_hlm);
  EXPECT_FALSE(fields(crew).way_distance_button_tac);
  EXPECT_TRUE(crew.getChecked<ConsoleWidgets>().items.empty());
  // With its flag off the station's unit is forced back to none at the next build.
  EXPECT_EQ(stationFields(home).way_dist, true);
  EXPECT_EQ(enhancements(), std::vector<std::string>{"Back"});
  EXPECT_EQ(stationFields(home).way_dist, false);
}

TEST_F(MinorUpgrades, ThreeBoostersAreRolledAndSoldOff) {
  configure([&](CommsConfig& config) { config.powered_sensor_boost = true; });
  meet(90);
  nextDraw(1, 100, 1);  // the station wins its roll for boosters
  enhancementOffers();
  const auto& boosters = stationFields(home).installable_sensor_boost_ranges;
  ASSERT_TRUE(boosters);
  ASSERT_EQ(boosters->size(), 3U);
  for (const SensorBooster& booster : *boosters) {
    EXPECT_EQ(std::fmod(booster.interval * 2, 1), 0);
    EXPECT_EQ(std::fmod(booster.cost, 2 * booster.interval), 0);
  }
  chooseAt(crew, 0);
  ASSERT_EQ(replies(crew).size(), 3U);
  const SensorBooster last = boosters->back();
  chooseAt(crew, 0);
  EXPECT_TRUE(replies(crew).empty());
  EXPECT_EQ(stationFields(home).installable_sensor_boost_ranges->size(), 2U);
  EXPECT_EQ(stationFields(home).installable_sensor_boost_ranges->front().interval, last.interval);
}

TEST_F(MinorUpgrades, AnEnderGetsFourShieldWeakeningTurrets) {
  configure([&](CommsConfig& config) { config.beams_for_shields = true; });
  meet(40, "Diver Uvud", "Ender");
  nextDraw(1, 100, 27);  // the station wins its roll for the beams
  std::vector<std::string> offers = enhancementOffers();
  ASSERT_EQ(offers.size(), 1U);
  ASSERT_TRUE(comms().config().beams_for_shields_templates);
  chooseAt(crew, 0);
  ASSERT_EQ(replies(crew).size(), 2U);
  EXPECT_NE(replies(crew)[0].find("40 reputation"), std::string::npos) << replies(crew)[0];
  chooseAt(crew, 0);
  EXPECT_EQ(crew.getReputationPoints(), 960);
  EXPECT_EQ(fields(crew).beams_for_shields, true);
  const auto& mounts = crew.getChecked<BeamWeapons>().mounts;
  ASSERT_GE(mounts.size(), 16U);
  const double directions[] = {-45, 45, 135, 225};
  for (std::size_t i = 12; i < 16; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mounts[i].damage_type, "emp");
    EXPECT_EQ(mounts[i].range, 3000);
    EXPECT_EQ(mounts[i].turret_arc, 60);
    EXPECT_EQ(mounts[i].turret_direction, directions[i - 12]);
    EXPECT_EQ(mounts[i].arc_color_fire, (Color{0, 0, 255, 255}));
  }
  // Bought once: the entry leads to a page without the offer.
  EXPECT_TRUE(enhancementOffers().empty());
}

TEST_F(MinorUpgrades, AShipTypeWithoutARowSeesNoBeams) {
  configure([&](CommsConfig& config) {
    config.beams_for_shields = true;
    config.beams_for_shields_templates = ShieldBeamTemplates{};
  });
  meet(90);
  stationFields(home).beams_for_shields = true;
  EXPECT_EQ(enhancements(), std::vector<std::string>{"Back"});
}

}  // namespace
}  // namespace tarnholm
