// The border world: the chain of zones, the buoys, the territories and the stations on both sides,
// built again until it passes its checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "libs/comms_data.h"
#include "libs/utils.h"
#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

// A zone's corners in map units, in the order they were given.
std::vector<Vec2> cornersOf(Entity zone) {
  const Vec2 at = zone.getPosition().value_or(Vec2{});
  std::vector<Vec2> corners;
  for (const Vec2& point : zone.get<ZoneRecord>()->points) corners.push_back(at + point);
  return corners;
}

bool near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01 && std::abs(a.y - b.y) < 0.01; }

double length(Vec2 a, Vec2 b) { return distance(a.x, a.y, b.x, b.y); }

class BorderWorld : public testing::TestWithParam<std::uint64_t> {};

TEST_P(BorderWorld, HasTheChainTheBuoysAndBothSidesStations) {
  BorderGame game({}, GetParam());
  ASSERT_EQ(game->borderZone.size(), 43u);
  EXPECT_EQ(game->wzac, 0);
  EXPECT_TRUE(game->isInsideZone(0, 0, game->innerZone));
  // The set-up zones are gone: the border zones and the two territories are all the zones left.
  EXPECT_TRUE(game->innerZoneList.empty());
  EXPECT_TRUE(game->outerZoneList.empty());
  EXPECT_EQ(game->getEntitiesWithComponent("zone").size(), 45u);

  ASSERT_EQ(game->intelGatherArtifacts.size(), 5u);
  for (const Entity buoy : game->intelGatherArtifacts) {
    EXPECT_EQ(buoy.getCallSign(), "Sensor Buoy");
    EXPECT_EQ(buoy.getFaction(), "Diver Uvud");
    EXPECT_TRUE(buoy.isValid());
  }
  EXPECT_GE(stationsOf(game, "Diver Uvud").size(), 5u);
  EXPECT_GE(stationsOf(game, "Radadir").size(), 5u);

  for (const Entity station : game->stationList) {
    const Vec2 at = station.getPosition().value_or(Vec2{});
    const bool in_border = std::ranges::any_of(game->borderZone, [&](Entity z) { return z.isInside(station); });
    const bool in_inner = game->isInsideZone(at.x, at.y, game->innerZone);
    const bool in_outer = game->isInsideZone(at.x, at.y, game->outerZone);
    const char* side = in_border ? "Independent" : in_inner ? "Diver Uvud" : in_outer ? "Radadir" : nullptr;
    if (side) {
      EXPECT_EQ(station.getFaction(), side) << station.getCallSign();
    }
  }
}

TEST_P(BorderWorld, NeighbouringZonesShareASideAndEverySideIsAsLong) {
  BorderGame game({}, GetParam());
  const auto& zones = game->borderZone;
  const std::vector<Vec2> first = cornersOf(zones[0]);
  const double width = length(first[0], first[1]);
  for (std::size_t k = 0; k < zones.size(); ++k) {
    // LI, LO, RO, RI.
    const std::vector<Vec2> c = cornersOf(zones[k]);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_NEAR(length(c[0], c[1]), width, 0.01) << "zone " << k + 1;
    EXPECT_NEAR(length(c[3], c[2]), width, 0.01) << "zone " << k + 1;
    if (k == 0) continue;
    // Zone n (from 1) leans on zone n - 2 on its arm, zones 2 and 3 on zone 1.
    const std::size_t before = k < 3 ? 0 : k - 2;
    const std::vector<Vec2> b = cornersOf(zones[before]);
    const bool left = k % 2 == 1;
    if (left) {
      EXPECT_TRUE(near(c[3], b[0]) && near(c[2], b[1])) << "zone " << k + 1;
    } else {
      EXPECT_TRUE(near(c[0], b[3]) && near(c[1], b[2])) << "zone " << k + 1;
    }
  }
  const double inner_edge = length(first[0], first[3]);
  EXPECT_GE(inner_edge, 16000);
  EXPECT_LE(inner_edge, 30000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BorderWorld, testing::Values(std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{5}));

TEST(BorderWorldBuild, ALayoutThatFailsIsBuiltAgainAndTheUniqueShipSurvives) {
  // With this seed the first layout puts a station spot inside both territories.
  BorderGame game({{"Unique Ship", "Sting"}}, 59);
  EXPECT_EQ(std::ranges::count(game.session.log(), std::string("resetting stations, counter: 1")), 1);
  ASSERT_TRUE(game->playerSting);
  EXPECT_TRUE(game->playerSting->isValid());
  EXPECT_EQ(game->getActivePlayerShips(), std::vector<Entity>{*game->playerSting});
  EXPECT_EQ(game->wzac, 0);
  // The stations of the discarded layout were thrown away, not destroyed in the war.
  EXPECT_TRUE(game->friendlyStationDestroyedList.names.empty());
  EXPECT_TRUE(game->neutralStationDestroyedList.names.empty());
  EXPECT_TRUE(game->enemyStationDestroyedList.names.empty());
}

// A square set-up zone of side 2000 around the point.
Entity setUpZoneAround(BorderGame& game, Vec2 at) {
  return game->Zone().setPoints({at.x - 1000, at.y - 1000, at.x + 1000, at.y - 1000, at.x + 1000, at.y + 1000,
                                 at.x - 1000, at.y + 1000});
}

TEST(BorderWorldBuild, AStationSpotTakesItsSideFromTheZonesItLiesIn) {
  BorderGame game;
  const Vec2 in_border = insideOf(game->borderZone[0]);
  const std::vector<Entity> radadir = stationsOf(game, "Radadir");
  const auto deep = std::ranges::find_if(radadir, [&](Entity station) {
    return game->stationSideAt(station.getPosition().value_or(Vec2{})).in_outer;
  });
  ASSERT_NE(deep, radadir.end());
  const Vec2 beyond = deep->getPosition().value_or(Vec2{});
  const Vec2 nowhere{900000, 900000};
  ASSERT_FALSE(game->isInsideZone(nowhere.x, nowhere.y, game->innerZone));
  ASSERT_FALSE(game->isInsideZone(nowhere.x, nowhere.y, game->outerZone));
  const struct {
    const char* where;
    Vec2 point;
    int inner_set_ups, outer_set_ups;
    const char* faction;
    bool contested;
  } cases[] = {
      {"border zone", in_border, 0, 0, "Independent", false},
      {"origin", {0, 0}, 0, 0, "Diver Uvud", false},
      {"Radadir space", beyond, 0, 0, "Radadir", false},
      {"no zone", nowhere, 0, 0, "Independent", false},
      {"inner set-up only", nowhere, 1, 0, "Diver Uvud", false},
      {"outer set-up only", nowhere, 0, 1, "Radadir", false},
      {"more inner set-ups", nowhere, 2, 1, "Diver Uvud", true},
      {"more outer set-ups", nowhere, 1, 2, "Radadir", true},
      {"as many of each", nowhere, 1, 1, "Independent", true},
      {"border zone over set-ups", in_border, 1, 2, "Independent", false},
  };
  for (const auto& c : cases) {
    game->innerZoneList.clear();
    game->outerZoneList.clear();
    for (int n = 0; n < c.inner_set_ups; ++n) game->innerZoneList.push_back(setUpZoneAround(game, c.point));
    for (int n = 0; n < c.outer_set_ups; ++n) game->outerZoneList.push_back(setUpZoneAround(game, c.point));
    const BorderWar::StationSide side = game->stationSideAt(c.point);
    EXPECT_EQ(side.faction, c.faction) << c.where;
    EXPECT_EQ(side.contested, c.contested) << c.where;
  }
}

TEST(BorderWorldBuild, EachStationWeighsByItsSizeAndSeesAsFar) {
  BorderGame game;
  const struct {
    const char* size;
    double strength, low, high;
  } sizes[] = {{"Huge Station", 10, 15000, 50000},
               {"Large Station", 5, 9000, 30000},
               {"Medium Station", 3, 6000, 20000},
               {"Small Station", 1, 3500, 10000}};
  for (const Entity station : game->stationList) {
    const auto* size = std::ranges::find_if(sizes, [&](const auto& s) { return station.getTypeName() == s.size; });
    ASSERT_NE(size, std::end(sizes)) << station.getTypeName().value_or("?");
    EXPECT_DOUBLE_EQ(station.get<border::StationFields>()->strength, size->strength);
    const double radar = station.getShortRangeRadarRange();
    EXPECT_GE(radar, size->low);
    EXPECT_LE(radar, size->high);
    EXPECT_DOUBLE_EQ(std::fmod(radar, 100), 0);
  }
}

TEST(BorderWorldBuild, GossipGoesToFriendlyStationsAndDecoysToTheRest) {
  BorderGame game;
  int gossip = 0;
  for (const Entity station : game->stationList) {
    const bool has_gossip = station.get<CommsData>() && station.get<CommsData>()->gossip;
    if (has_gossip) {
      EXPECT_EQ(station.getFaction(), "Diver Uvud");
    }
    gossip += has_gossip ? 1 : 0;
  }
  EXPECT_GT(gossip, 0);
  EXPECT_LE(gossip, 11);
  // Names go to the stations in list order, while they last.
  std::vector<bool> named;
  for (const Entity station : game->humanStationList) named.push_back(station.get<border::StationFields>()->character.has_value());
  const std::size_t names = std::min(game->humanStationList.size(), border::characterNames().size());
  EXPECT_EQ(named, [&] {
    std::vector<bool> expected(game->humanStationList.size(), false);
    std::fill_n(expected.begin(), names, true);
    return expected;
  }());
  EXPECT_TRUE(game->characterNames.empty() || names == game->humanStationList.size());
}

TEST(BorderWorldBuild, FleetsDefendFiveBasesOfEachSideAndTheBuoysTellWhere) {
  BorderGame game;
  ASSERT_EQ(game->radadirFleetBases.size(), 5u);
  ASSERT_EQ(game->humanFleetBases.size(), 5u);
  for (std::size_t n = 0; n < 5; ++n) {
    const Entity buoy = game->intelGatherArtifacts[n];
    const std::string sector = game->radadirFleetBases[n].getSectorName();
    EXPECT_EQ(buoy.getDescription("notscanned"), "Scan to gather intelligence");
    EXPECT_EQ(buoy.getDescription("simplescan"), "Enemy fleet detected in sector " + sector);
    EXPECT_EQ(buoy.get<border::BuoyFields>()->startSector, sector);
    for (std::size_t m = n + 1; m < 5; ++m) EXPECT_NE(game->radadirFleetBases[n], game->radadirFleetBases[m]);
  }
  for (const Entity ship : game->enemyFleetList) {
    ASSERT_EQ(game.orderOf(ship), AiOrder::DefendTarget);
  }
  // Every Radadir station but the fleet bases has a defence that waits for its trigger.
  for (const Entity station : game->radadirStationList) {
    const auto& fields = *station.get<border::StationFields>();
    const bool base = std::ranges::find(game->radadirFleetBases, station) != game->radadirFleetBases.end();
    EXPECT_EQ(fields.defenseDeployed, base);
    EXPECT_EQ(fields.defenseType.has_value(), !base);
    if (!base) {
      EXPECT_GE(*fields.defenseTriggerDistance, 2000);
      EXPECT_LE(*fields.defenseTriggerDistance, 5000);
    }
  }
}

}  // namespace
}  // namespace tarnholm::testing_border
