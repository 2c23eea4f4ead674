// The grown map: the station counts by faction, the regions on the grid, the side-mission
// stations and the nebula between home and target; the station picks of the traffic.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

using Cell = RegionGrid::Cell;

// The cells of every region, by region number, found by a walk over the whole grid.
std::map<int, std::vector<Cell>> regions(const RegionGrid& grid) {
  std::map<int, std::vector<Cell>> found;
  for (int column = 1; column <= grid.size(); ++column) {
    for (int row = 1; row <= grid.size(); ++row) {
      if (const int region = grid.at({column, row})) found[region].push_back({column, row});
    }
  }
  return found;
}

// Whether the cells form one patch through their four neighbours.
bool connected(const std::vector<Cell>& cells) {
  std::set<std::pair<int, int>> left;
  for (const Cell c : cells) left.insert({c.column, c.row});
  std::vector<std::pair<int, int>> open{*left.begin()};
  left.erase(left.begin());
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    for (const auto& next : {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}}) {
      if (left.erase(next)) open.push_back(next);
    }
  }
  return left.empty();
}

TEST(CarrierMap, EachSeedGrowsFortyNineStationsOnDisjointConnectedRegions) {
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    CarrierGame game({}, seed);
    const std::vector<Entity> placed = placedStations(game);
    ASSERT_EQ(placed.size(), 49U) << seed;
    EXPECT_EQ(game->friendlyStationList.size(), 12U);
    EXPECT_EQ(game->stationList.size(), 42U);
    EXPECT_EQ(game->enemyStationList.size(), 7U);
    for (std::size_t n = 0; n < placed.size(); ++n) {
      const std::string faction = placed[n].getFaction().value_or("");
      EXPECT_EQ(faction, n < 12 ? "Diver Uvud" : (n < 42 ? "Independent" : "Vedodoza")) << seed << " station " << n;
    }
    EXPECT_EQ(game->homeStation, placed.front());
    EXPECT_EQ(game->targetEnemyStation, placed.back());
    EXPECT_EQ(game->startingFriendlyStations, 12);
    EXPECT_EQ(game->startingNeutralStations, 30);
    EXPECT_EQ(game->startingEnemyStations, 7);

    const std::map<int, std::vector<Cell>> cells = regions(game->grid);
    ASSERT_EQ(cells.size(), 49U) << seed;
    EXPECT_EQ(game->grid.at({250, 250}), 1) << "the first region grows from the centre";
    for (const auto& [region, patch] : cells) {
      EXPECT_TRUE(connected(patch)) << seed << " region " << region;
      EXPECT_GE(patch.size(), 1U);
      EXPECT_LE(patch.size(), 10U);
    }
    // Each station lies less than half a cell from the centre of one of its own region's cells.
    for (std::size_t n = 0; n < placed.size(); ++n) {
      const Vec2 at = placed[n].getPosition().value_or(Vec2{});
      const Cell cell{static_cast<int>(std::lround(at.x / game->gSize)) + 250,
                      static_cast<int>(std::lround(at.y / game->gSize)) + 250};
      EXPECT_EQ(game->grid.at(cell), static_cast<int>(n) + 1) << seed << " station " << n;
      const Vec2 centre = game->grid.centre(cell, game->gSize);
      EXPECT_LE(std::abs(at.x - centre.x), 0.475 * game->gSize);
      EXPECT_LE(std::abs(at.y - centre.y), 0.475 * game->gSize);
    }
  }
}

TEST(CarrierMap, TheSideMissionStationsAreDifferentStationsOfTheirSides) {
  for (const std::uint64_t seed : {1U, 2U}) {
    CarrierGame game({}, seed);
    const std::vector<Entity> independents{game->spinScientistStation, game->friendlyClueStation,
                                           game->scientistStation, game->addTubeStation, game->tractorStation};
    std::set<Entity> seen;
    for (const Entity station : independents) {
      EXPECT_EQ(station.getFaction(), "Independent");
      seen.insert(station);
    }
    for (const Entity station : {game->doctorStation, game->beamDamageStation}) {
      EXPECT_EQ(station.getFaction(), "Diver Uvud");
      seen.insert(station);
    }
    EXPECT_EQ(seen.size(), 7U) << seed;
  }
}

TEST(CarrierMap, ANebulaStandsHalfwayBetweenHomeAndTarget) {
  CarrierGame game;
  const Vec2 home = game->homeStation.getPosition().value_or(Vec2{});
  const Vec2 target = game->targetEnemyStation.getPosition().value_or(Vec2{});
  const Vec2 middle{(home.x + target.x) / 2, (home.y + target.y) / 2};
  EXPECT_DOUBLE_EQ(game->mnx, middle.x);
  EXPECT_DOUBLE_EQ(game->mny, middle.y);
  int there = 0;
  for (const Entity nebula : game.all("Nebula")) there += nebula.getPosition() == middle ? 1 : 0;
  EXPECT_EQ(there, 1);
  EXPECT_GE(game.all("Nebula").size(), 11U);
  EXPECT_LE(game.all("Nebula").size(), 31U);
}

TEST(CarrierMap, TheCarrierGroupStartsClearOfTheMap) {
  for (const std::uint64_t seed : {1U, 2U, 5U}) {
    CarrierGame game({}, seed);
    for (const Entity near : game->getObjectsInRadius(game->startx, game->starty, 1500)) {
      EXPECT_TRUE(near == game->playerCarrier || near == game->playerBlade || near == game->playerPoint)
          << seed << " " << near.getCallSign();
    }
  }
}

TEST(CarrierMap, NearStationsTakesTheNearestAndKeepsTheRest) {
  CarrierGame game;
  const Entity probe = game->CpuShip().setPosition(0, 0);
  std::vector<Entity> list = game->stationList;
  const CarrierFighters::NearStations near = game->nearStations(probe, list);
  ASSERT_TRUE(near.nearest);
  EXPECT_EQ(near.others.size(), list.size() - 1);
  for (const Entity other : near.others) EXPECT_GE(distance(other, probe), distance(*near.nearest, probe));
  std::vector<Entity> empty;
  EXPECT_FALSE(game->nearStations(probe, empty).nearest);
  // Two equally near: the first wins.
  const Entity a = game->SpaceStation().setPosition(100, 0);
  const Entity b = game->SpaceStation().setPosition(-100, 0);
  std::vector<Entity> pair{a, b};
  EXPECT_EQ(game->nearStations(probe, pair).nearest, a);
}

TEST(CarrierMap, RandomNearStationFiveDrawsAmongTheFiveNearest) {
  CarrierGame game;
  const Entity probe = game->CpuShip().setPosition(0, 0);
  std::vector<Entity> by_distance = game->stationList;
  std::ranges::sort(by_distance, {}, [&](Entity s) { return distance(s, probe); });
  const std::set<Entity> five(by_distance.begin(), by_distance.begin() + 5);
  for (int n = 0; n < 30; ++n) EXPECT_TRUE(five.count(*game->randomNearStation5(probe)));
  game->stationList.resize(3);
  const std::set<Entity> three(game->stationList.begin(), game->stationList.end());
  for (int n = 0; n < 10; ++n) EXPECT_TRUE(three.count(*game->randomNearStation5(probe)));
  game->stationList.clear();
  EXPECT_FALSE(game->randomNearStation5(probe));
}

TEST(CarrierMap, RandomStationPrunesGoneStationsAPassAtATime) {
  const struct {
    int gone;
    bool says_so;
  } cases[] = {{49, false}, {50, true}, {51, true}};
  for (const auto& c : cases) {
    CarrierGame game;
    game->stationList.resize(10);
    for (int n = 0; n < c.gone; ++n) game->stationList.push_back(game->SpaceStation());
    const std::size_t kept = game->stationList.size() - static_cast<std::size_t>(c.gone);
    for (std::size_t n = kept; n < game->stationList.size(); ++n) game->stationList[n].destroy();
    const std::optional<Entity> picked = game->randomStation();
    ASSERT_TRUE(picked);
    EXPECT_TRUE(picked->isValid()) << c.gone;
    EXPECT_EQ(game->stationList.size(), kept) << c.gone;
    EXPECT_EQ(game.session.logged("exceeded max repeat loop in randomStation function"), c.says_so) << c.gone;
  }
}

}  // namespace
}  // namespace tarnholm::testing_carrier
