// The world that init builds: the regions of the grid map, the station lists, the home station's
// services, the gossip, the named stations' terrain and the nebulae.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "libs/comms_data.h"
#include "scenarios/scenario_55_ravidavuRedodi/fields.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"

namespace tarnholm::ravidavu_test {
namespace {

using ravidavu::CoolantFields;

// The region of the cell under the point.
int regionAt(const RavidavuRedodi& s, Vec2 at) {
  const int column = static_cast<int>(std::lround(at.x / s.gSize)) + 250;
  const int row = static_cast<int>(std::lround(at.y / s.gSize)) + 250;
  return s.grid.at({column, row});
}

TEST(RavidavuWorld, RegionsNumberOneToFiftyOneWithThePlanetAndTheBlackHoleInTheirs) {
  for (const std::uint64_t seed : {1U, 2U}) {
    RavidavuGame game({}, seed);
    const RavidavuRedodi& s = game.scenario();
    std::set<int> regions;
    for (int column = 1; column <= 500; ++column) {
      for (int row = 1; row <= 500; ++row) {
        if (const int region = s.grid.at({column, row})) regions.insert(region);
      }
    }
    ASSERT_EQ(regions.size(), 51U) << seed;
    EXPECT_EQ(*regions.begin(), 1) << seed;
    EXPECT_EQ(*regions.rbegin(), 51) << seed;
    EXPECT_EQ(s.gp, 52) << seed;
    EXPECT_EQ(regionAt(s, {s.aldx, s.aldy}), 13) << seed;
    EXPECT_EQ(regionAt(s, {s.bhx, s.bhy}), 44) << seed;
    EXPECT_EQ(s.alderaan.getCallSign(), "Alderaan");
    EXPECT_EQ(game.all("BlackHole").size(), 1U);
    EXPECT_EQ(regionAt(s, *s.homeStation.getPosition()), 1) << seed;
    for (std::size_t i = 0; i < s.stationList.size(); ++i) {
      const int region = regionAt(s, *s.stationList[i].getPosition());
      EXPECT_EQ(region, i < 12 ? static_cast<int>(i) + 1 : static_cast<int>(i) + 2) << seed << " station " << i;
    }
    for (std::size_t i = 0; i < s.enemyStationList.size(); ++i) {
      EXPECT_EQ(regionAt(s, *s.enemyStationList[i].getPosition()), static_cast<int>(i) + 45) << seed;
    }
  }
}

TEST(RavidavuWorld, TheListsHoldTheHomeStationFirstAndTheTargetLast) {
  for (const std::uint64_t seed : {1U, 2U}) {
    RavidavuGame game({}, seed);
    const RavidavuRedodi& s = game.scenario();
    ASSERT_EQ(s.stationList.size(), 42U);
    ASSERT_EQ(s.friendlyStationList.size(), 12U);
    ASSERT_EQ(s.enemyStationList.size(), 7U);
    EXPECT_EQ(s.stationList.front(), s.homeStation);
    EXPECT_EQ(s.friendlyStationList.front(), s.homeStation);
    EXPECT_EQ(s.enemyStationList.back(), s.targetEnemyStation);
    EXPECT_EQ(&s.originalStationList, &s.stationList);
    EXPECT_EQ(s.startingFriendlyStations, 12);
    EXPECT_EQ(s.startingNeutralStations, 30);
    EXPECT_EQ(s.startingEnemyStations, 7);
    EXPECT_EQ(s.mission.stationFaction, "Radadir");
    for (std::size_t i = 0; i < s.stationList.size(); ++i) {
      EXPECT_EQ(s.stationList[i].getFaction(), i < 12 ? "Diver Uvud" : "Independent") << i;
    }
    for (const Entity station : s.enemyStationList) EXPECT_EQ(station.getFaction(), "Radadir");
    std::set<std::string> names;
    for (const Entity station : s.stationList) names.insert(station.getCallSign());
    for (const Entity station : s.enemyStationList) names.insert(station.getCallSign());
    EXPECT_EQ(names.size(), 49U) << "a pool record came up twice";
  }
}

TEST(RavidavuWorld, SixFriendlyStationsCarryGossipNeverTheHomeStation) {
  for (const std::uint64_t seed : {1U, 2U}) {
    RavidavuGame game({}, seed);
    const RavidavuRedodi& s = game.scenario();
    for (std::size_t i = 0; i < s.stationList.size(); ++i) {
      const bool gossips = s.stationList[i].get<CommsData>()->gossip.has_value();
      // Regions 2, 4 ... 12: the stations at 1, 3 ... 11 of the list.
      EXPECT_EQ(gossips, i < 12 && i % 2 == 1) << seed << " station " << i;
    }
  }
}

TEST(RavidavuWorld, TheHomeStationOffersItsServicesAndNoStationRepairsSystems) {
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    RavidavuGame game({}, seed);
    const RavidavuRedodi& s = game.scenario();
    const CommsData& home = *s.homeStation.get<CommsData>();
    EXPECT_EQ(home.probe_launch_repair, true);
    EXPECT_EQ(home.scan_repair, true);
    EXPECT_EQ(home.hack_repair, true);
    EXPECT_EQ(home.combat_maneuver_repair, true);
    EXPECT_TRUE(s.homeStation.getRestocksScanProbes());
    EXPECT_TRUE(s.homeStation.getRepairDocked());
    EXPECT_TRUE(s.homeStation.getSharesEnergyWithDocked());
    for (const auto* list : {&s.stationList, &s.enemyStationList}) {
      for (const Entity station : *list) {
        EXPECT_TRUE(station.get<CommsData>()->system_repair.empty()) << station.getCallSign();
        EXPECT_TRUE(station.get<CommsData>()->coolant_pump_repair.empty()) << station.getCallSign();
      }
    }
    for (const Entity station : s.friendlyStationList) {
      const GoodStock food = station.get<CommsData>()->goods.at("food");
      EXPECT_GE(food.quantity, 5);
      EXPECT_LE(food.quantity, 10);
      EXPECT_EQ(food.cost, 1);
    }
  }
}

TEST(RavidavuWorld, ThePlanetsRelayCirclesItAndKeepsTheStandardDialogue) {
  RavidavuGame game;
  const RavidavuRedodi& s = game.scenario();
  EXPECT_EQ(s.stationAnet.getCallSign(), "ANet");
  EXPECT_EQ(*s.stationAnet.getPosition(), (Vec2{s.aldx, s.aldy + 3000}));
  game.session.step();
  // The first unpaused tick sets it at its bearing of 90, then moves the bearing on.
  EXPECT_NEAR(s.stationAnet.getPosition()->x, s.aldx, 1e-6);
  EXPECT_NEAR(s.stationAnet.getPosition()->y, s.aldy + 3000, 1e-6);
  EXPECT_NEAR(s.stationAnet.get<ravidavu::MoverFields>()->angle, 90.05, 1e-9);
}

TEST(RavidavuWorld, TheCoolantNebulaeAreOneToFifteenFixedAndOneToFiveMoving) {
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U}) {
    RavidavuGame game({}, seed);
    const RavidavuRedodi& s = game.scenario();
    int moving = 0;
    for (const Entity nebula : s.coolant_nebula) {
      const CoolantFields& kind = *nebula.get<CoolantFields>();
      EXPECT_NE(kind.lose, kind.gain) << seed;
      moving += std::ranges::count(s.movingNebulae, nebula) > 0 ? 1 : 0;
    }
    const int fixed = static_cast<int>(s.coolant_nebula.size()) - moving;
    EXPECT_GE(fixed, 1) << seed;
    EXPECT_LE(fixed, 15) << seed;
    EXPECT_GE(moving, 1) << seed;
    EXPECT_LE(moving, 5) << seed;
    // Fixed ones first, then moving ones.
    for (std::size_t i = 0; i < s.coolant_nebula.size(); ++i) {
      EXPECT_EQ(std::ranges::count(s.movingNebulae, s.coolant_nebula[i]) > 0, static_cast<int>(i) >= fixed);
    }
    for (const Entity nebula : s.movingNebulae) EXPECT_NE(nebula.get<CoolantFields>(), nullptr);
    const Vec2 home = *s.homeStation.getPosition();
    const Vec2 target = *s.targetEnemyStation.getPosition();
    EXPECT_DOUBLE_EQ(s.mid_neb_x, (home.x + target.x) / 2);
    EXPECT_DOUBLE_EQ(s.mid_neb_y, (home.y + target.y) / 2);
  }
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
