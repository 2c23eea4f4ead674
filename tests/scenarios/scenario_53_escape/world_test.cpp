// The world at the start: the brig, the junk yard, the Scrag and its caps, the hulks, and the
// regions grown on the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string_view>

#include "libs/comms_data.h"
#include "scenarios/scenario_53_escape/escape_game.h"

namespace tarnholm::escape_test {
namespace {

TEST(EscapeWorld, ListedWithItsHeaderAndSettings) {
  const std::string listed = runnerOutput({"list", "scenario_53_escape"});
  EXPECT_NE(listed.find("scenario_53_escape: Escape\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("  Type: Replayable Mission"), std::string::npos) << listed;
  for (const std::string_view setting : {"Enemies", "Murphy"}) {
    EXPECT_NE(listed.find("    " + std::string(setting) + ": "), std::string::npos) << setting;
  }
  EXPECT_NE(listed.find("      Normal (default)"), std::string::npos) << listed;
}

TEST(EscapeWorld, RunnerRefusesAValueTheHeaderLacks) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"run", "scenario_53_escape", "--set", "Murphy=Extreme", "--time", "1"};
  EXPECT_EQ(runCli(args, out, err), 2);
  EXPECT_NE(err.str().find("Extreme"), std::string::npos) << err.str();
}

// A grid cell holds the point when the point lies within half a cell of its centre.
bool onReservedCell(const Escape& s, Vec2 at) {
  for (int column = 248; column <= 251; ++column) {
    for (int row = 249; row <= 252; ++row) {
      const Vec2 centre = s.cellCentre({column, row});
      if (std::abs(at.x - centre.x) <= s.gSize / 2 && std::abs(at.y - centre.y) <= s.gSize / 2) return true;
    }
  }
  return false;
}

TEST(EscapeWorld, RegionsHoldTheStationsPlanetsAndBlackHolesBySeed) {
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    EscapeGame game({}, seed);
    Escape& s = game.scenario();
    ASSERT_EQ(s.enemyStationList.size(), 12U) << seed;
    EXPECT_EQ(s.enemyStationList.front().getCallSign(), "DS23");
    for (const Entity& station : s.enemyStationList) EXPECT_EQ(station.getFaction(), "Radadir");
    ASSERT_EQ(s.stationList.size(), 30U) << seed;
    std::set<std::string> names;
    for (const Entity& station : s.stationList) {
      EXPECT_EQ(station.getFaction(), "Independent");
      names.insert(station.getCallSign());
    }
    EXPECT_EQ(names.size(), 30U) << "a call sign repeats";
    EXPECT_EQ(s.stationWig.getCallSign(), "BOBS");
    EXPECT_EQ(s.stationWig.getFaction(), "Radadir");
    EXPECT_EQ(s.stationMal.getCallSign(), "MalNet");
    EXPECT_EQ(s.planetBaldwin.getCallSign(), "Baldwin");
    EXPECT_EQ(s.planetMal.getCallSign(), "Malastare");
    EXPECT_EQ(std::ranges::count(s.stationList, s.stationMal), 0);
    EXPECT_EQ(std::ranges::count(s.enemyStationList, s.stationWig), 0);
    EXPECT_EQ(game.all("BlackHole").size(), 2U);
    EXPECT_EQ(s.gp, 47) << "the network fix continues with region 47";
    EXPECT_GE(s.gSize, 6000);
    EXPECT_LE(s.gSize, 8000);
    std::vector<Entity> placed = s.stationList;
    placed.insert(placed.end(), s.enemyStationList.begin() + 1, s.enemyStationList.end());
    for (const Entity& object : game.all("BlackHole")) placed.push_back(object);
    placed.push_back(s.planetBaldwin);
    placed.push_back(s.planetMal);
    for (const Entity& object : placed) {
      EXPECT_FALSE(onReservedCell(s, object.getPosition().value_or(Vec2{}))) << object.getCallSign() << " seed " << seed;
    }
  }
}

TEST(EscapeWorld, TheScragStartsCappedAndAlone) {
  EscapeGame game;
  Escape& s = game.scenario();
  const Entity scrag = s.playerFighter;
  EXPECT_EQ(scrag.getCallSign(), "Scrag");
  EXPECT_EQ(scrag.getFaction(), "Diver Uvud");
  EXPECT_EQ(s.player, scrag);
  EXPECT_FALSE(game.scenario().allowNewPlayerShips());
  EXPECT_TRUE(game.scenario().getSpawnablePlayerShips().empty());
  struct Row {
    std::string_view system;
    double health;
    double max;
  };
  for (const Row& row : {Row{"reactor", 0.01, 0.5}, Row{"maneuver", 0.05, 0.5}, Row{"impulse", -0.5, 0.2},
                         Row{"frontshield", 0.1, 0.25}}) {
    EXPECT_DOUBLE_EQ(scrag.getSystemHealth(row.system), row.health) << row.system;
    EXPECT_DOUBLE_EQ(scrag.getSystemHealthMax(row.system), row.max) << row.system;
  }
  EXPECT_DOUBLE_EQ(scrag.getSystemHealth("beamweapons"), -1);
  EXPECT_GE(scrag.getSystemHealthMax("beamweapons"), -0.7);
  EXPECT_LE(scrag.getSystemHealthMax("beamweapons"), -0.2);
  EXPECT_DOUBLE_EQ(scrag.getHull(), 5);
  EXPECT_EQ(Escape::crewOf(scrag).maxCargo, 3);
  EXPECT_EQ(game.lastLogEntry(scrag).find("You escaped the brig of station DS23"), 0U);
}

TEST(EscapeWorld, HulksTakeEverySpotOnceAndCannotBeRepaired) {
  EscapeGame game;
  Escape& s = game.scenario();
  ASSERT_EQ(s.junkShips.size(), 15U);
  std::set<std::pair<long, long>> spots;
  for (const Entity& hulk : s.junkShips) {
    const Vec2 at = hulk.getPosition().value_or(Vec2{});
    spots.insert({std::lround(at.x), std::lround(at.y)});
    if (hulk == s.junkRepulse) continue;
    for (const std::string_view system : escape::shipSystems()) {
      // A system the hulk's template lacks reads 0 for both.
      if (hulk.getSystemHealthMax(system) == 0) continue;
      EXPECT_DOUBLE_EQ(hulk.getSystemHealth(system), hulk.getSystemHealthMax(system));
      EXPECT_GE(hulk.getSystemHealthMax(system), -0.9);
      EXPECT_LE(hulk.getSystemHealthMax(system), -0.1);
    }
  }
  EXPECT_EQ(spots.size(), 15U);
  EXPECT_EQ(s.junkRepulse.getTypeName(), "Repulse");
  EXPECT_DOUBLE_EQ(s.junkRepulse.getHull(), 14);
  EXPECT_DOUBLE_EQ(s.junkRepulse.getSystemHealth("jumpdrive"), -1);
  EXPECT_DOUBLE_EQ(s.junkRepulse.getSystemHealthMax("jumpdrive"), 0.5);
  EXPECT_DOUBLE_EQ(s.junkShips[13].getHull(), 0) << "the Strikeship starts with hull 0";
}

// The kit's tests hold the goods rules; here every trading station placed has its good.
TEST(EscapeWorld, NamedStationsGetTheirGoods) {
  constexpr std::string_view kTraders[] = {"Jabba",       "Lando",     "Maverick",  "Okun", "Outpost-8",
                                           "Prada",       "Research-11", "Research-19", "Science-2",
                                           "Science-4",   "Spot",      "Starnet",   "Vireth"};
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U}) {
    EscapeGame game({}, seed);
    for (const Entity& station : game.all("SpaceStation")) {
      const CommsData* record = station.get<CommsData>();
      if (!record) continue;
      if (std::ranges::find(kTraders, station.getCallSign()) != std::end(kTraders)) {
        const bool has_one = std::ranges::any_of(record->goods, [](const auto& entry) {
          return entry.second.quantity == 5 && entry.second.cost >= 61 && entry.second.cost <= 81;
        });
        EXPECT_TRUE(has_one) << station.getCallSign();
      }
      if (station.getCallSign() == "Tokra" || station.getCallSign() == "Cavor") {
        ASSERT_TRUE(record->trade);
        EXPECT_TRUE(record->trade->food || record->trade->medicine || record->trade->luxury);
      }
    }
  }
}

TEST(EscapeWorld, SameSeedSameTranscript) {
  const auto transcript = [] {
    return runnerOutput({"run", "scenario_53_escape", "--seed", "5", "--time", "300"});
  };
  EXPECT_EQ(transcript(), transcript());
}

}  // namespace
}  // namespace tarnholm::escape_test
