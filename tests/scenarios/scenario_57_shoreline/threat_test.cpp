// The defence fleets of the faction stations, the enemy waves and the stations' warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "host/components/all.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"
#include "scenarios/scenario_57_shoreline/tables.h"

namespace tarnholm::testing_shoreline {
namespace {

int defendersOf(ShorelineGame& game, Entity station) {
  int count = 0;
  for (const Entity ship : game.all("CpuShip")) {
    const AiController* ai = ship.get<AiController>();
    count += ai && ai->orders == AiOrder::DefendTarget && Entity(ai->order_target) == station ? 1 : 0;
  }
  return count;
}

TEST(ShorelineThreat, TheFirstUnpausedTickRaisesOneDefenceFleetPerFactionStation) {
  CrewedGame game;
  for (const Entity station : game->defensive_station_list) EXPECT_EQ(defendersOf(game, station), 0);
  game.session.step();
  std::vector<int> defenders;
  for (const Entity station : game->defensive_station_list) {
    defenders.push_back(defendersOf(game, station));
    EXPECT_GE(defenders.back(), 1) << station.getCallSign();
  }
  game.session.run(2);
  for (std::size_t i = 0; i < defenders.size(); ++i) {
    EXPECT_EQ(defendersOf(game, game->defensive_station_list[i]), defenders[i]);
  }
}

TEST(ShorelineThreat, AWaveComesFromABaseBearingAndTheNextLaunchesOnceItIsDestroyed) {
  CrewedGame game;
  game.session.step();
  ASSERT_TRUE(game->waveInProgress);
  ASSERT_FALSE(game->wave1list.empty());
  const Vec2 first = *game->wave1list.front().getPosition();
  const double bearing = std::fmod(angleRotation(0, 0, first.x, first.y) + 360, 360);
  const auto same = [&](double angle) { return std::abs(std::remainder(bearing - angle, 360)) < 1e-6; };
  EXPECT_TRUE(same(game->ganaldaAngle) || same(game->ticAngle)) << bearing;
  const double reach = std::hypot(first.x, first.y);
  EXPECT_GE(reach, 57500);
  EXPECT_LE(reach, 77500);
  EXPECT_DOUBLE_EQ(game->waveProgress, 0.25);
  const std::vector<Entity>* groups[] = {&game->wave1list, &game->wave2list, &game->wave3list, &game->wave4list};
  for (int g = 0; g < game->waveSize; ++g) {
    for (const Entity ship : *groups[g]) ship.destroy();
  }
  game.session.run(19);
  EXPECT_DOUBLE_EQ(game->waveProgress, 0.25);
  game.session.run(2);
  EXPECT_DOUBLE_EQ(game->waveProgress, 0.5);
  EXPECT_TRUE(game->waveInProgress);
}

TEST(ShorelineThreat, AStationWarnsAtMostThreeTimesAWave) {
  CrewedGame game;
  const Entity ship = game.ships.front();
  ship.setPosition(0, 250000);
  const Entity station = game->stationNefatha;
  const Vec2 at = *station.getPosition();
  const Entity enemy = game->CpuShip().setFaction("Radadir").setTemplate("Adder MK5").setPosition(at.x + 100, at.y);
  Shoreline::stationFieldsOf(station).warn_count = 0;
  const std::string warning = "[Nefatha, Sector " + station.getSectorName() + "] There are enemies nearby";
  for (int pass = 0; pass < 6; ++pass) game->waveNear({enemy});
  EXPECT_EQ(ShorelineGame::logEntriesReading(ship, warning), 3);
  Shoreline::stationFieldsOf(station).warn_count = 0;
  game->waveNear({enemy});
  EXPECT_EQ(ShorelineGame::logEntriesReading(ship, warning), 4);
  // A player ship within 30000 of the enemy silences the station.
  ship.setPosition(at.x, at.y + 29000);
  Shoreline::stationFieldsOf(station).warn_count = 0;
  game->waveNear({enemy});
  EXPECT_EQ(ShorelineGame::logEntriesReading(ship, warning), 4);
}

TEST(ShorelineThreat, AStrengthOfFiveDrawsOnlyTemplatesUpToTenAndAHalf) {
  ShorelineGame game;
  const auto rows = shoreline::enemyTemplates();
  std::set<std::string> kinds;
  for (int fleet = 0; fleet < 150; ++fleet) {
    const std::vector<Entity> ships = game->spawnEnemies(0, 0, 1);
    ASSERT_FALSE(ships.empty());
    const std::string type = ships.front().getTypeName().value_or("");
    const ScoredTemplate* row = findRow(rows, type);
    ASSERT_NE(row, nullptr) << type;
    EXPECT_LE(row->score, 10.5) << type;
    kinds.insert(type);
    const char letter = ships.front().getCallSign().front();
    for (const Entity ship : ships) EXPECT_EQ(ship.getCallSign().front(), letter);
    for (const Entity ship : ships) ship.destroy();
  }
  // The variants are among the small kinds drawn.
  EXPECT_TRUE(kinds.contains("Adder MK3")) << testing::PrintToString(kinds);
  EXPECT_FALSE(kinds.contains("Phobos R2"));
}

TEST(ShorelineThreat, AFleetLargerThanItsFormationStandsItsNextLapBesideTheFirst) {
  CrewedGame game;
  const std::vector<Entity> ships = game->spawnEnemies(0, 0, 300);
  ASSERT_GT(ships.size(), 127u);
  std::set<std::pair<double, double>> spots;
  for (const Entity ship : ships) spots.insert({ship.getPosition()->x, ship.getPosition()->y});
  EXPECT_EQ(spots.size(), ships.size());
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
