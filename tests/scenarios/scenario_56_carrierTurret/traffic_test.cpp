// The background life: the freighter traffic and the stations' own defence fleets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "libs/comms_data.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

using carrier::StationFields;
using carrier::FreighterFields;

TEST(CarrierTraffic, AFreighterJoinsEveryThirtyFiveToSeventyFiveSecondsUpToTheStationCount) {
  CarrierGame game;
  game->stationList.resize(2);
  game.session.step();
  ASSERT_TRUE(game->transport_spawn_time);
  const double first = *game->transport_spawn_time - game.session.time();
  EXPECT_GE(first, 35 - 0.06);
  EXPECT_LE(first, 75);
  ASSERT_TRUE(game.session.runWhile([&] { return game->transportList.empty(); }, 80));
  EXPECT_GT(game.session.time(), 35);
  const Entity freighter = game->transportList.front();
  EXPECT_NE(freighter.getTypeName().value_or("").find("Freighter"), std::string::npos);
  const Entity target = freighter.getOrCreate<FreighterFields>()->target;
  EXPECT_TRUE(target == game->stationList[0] || target == game->stationList[1]);
  const double away = distance(freighter, target);
  EXPECT_GE(away, 25000 - 100);
  EXPECT_LE(away, 40000);
  EXPECT_FALSE(freighter.get<CommsData>()->goods.empty());
  game.session.run(400);
  EXPECT_EQ(game->transportList.size(), 2U) << "no more freighters than stations";
}

TEST(CarrierTraffic, TheFirstFreighterIsDueThirtyFiveToSeventyFiveSecondsIn) {
  double soonest = 1e9;
  double latest = -1e9;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    CarrierGame game({}, seed);
    const double now = game.session.time();
    game.session.step();
    ASSERT_TRUE(game->transport_spawn_time) << seed;
    const double due = *game->transport_spawn_time - now;
    EXPECT_GE(due, 35) << seed;
    EXPECT_LE(due, 75 + GameSession::kStep) << seed;
    soonest = std::min(soonest, due);
    latest = std::max(latest, due);
  }
  EXPECT_LT(soonest, 39);
  EXPECT_GT(latest, 71);
}

TEST(CarrierTraffic, AGoneFreighterLeavesTheListAndANewOneStillComes) {
  CarrierGame game;
  ASSERT_TRUE(game.session.runWhile([&] { return game->transportList.empty(); }, 80));
  game->transportList.front().destroy();
  game->transport_spawn_time = game.session.time();
  game.session.step();
  ASSERT_EQ(game->transportList.size(), 1U);
  EXPECT_TRUE(game->transportList.front().isValid());
}

// A Dizede ship, hostile to the Diver Uvud and the Independents, `gap` east of the station.
Entity raiderBeside(CarrierGame& game, Entity station, double gap) {
  const Vec2 at = station.getPosition().value_or(Vec2{});
  const Entity raider = game->CpuShip().setFaction("Dizede").setTemplate("Adder MK5").setPosition(at.x + gap, at.y);
  raider.orderStandGround();
  return raider;
}

TEST(CarrierTraffic, AStationRaisesItsFleetOnlyWithEnemiesWithinTenThousand) {
  CarrierGame game;
  const Entity station = game->stationList[20];
  raiderBeside(game, station, 10200);
  game.session.step();
  EXPECT_FALSE(station.getOrCreate<StationFields>()->defense_fleet);
  raiderBeside(game, station, 9800);
  game.session.step();
  ASSERT_TRUE(station.getOrCreate<StationFields>()->defense_fleet);
  for (const Entity ship : *station.getOrCreate<StationFields>()->defense_fleet) {
    EXPECT_EQ(ship.getFaction(), station.getFaction());
    EXPECT_EQ(ship.getOrderTarget(), station);
  }
}

TEST(CarrierTraffic, ASpentFleetIsReplacedOnlyAfterItsPause) {
  CarrierGame game;
  const Entity station = game->stationList[20];
  raiderBeside(game, station, 9000);
  game.session.step();
  StationFields* fields = station.getOrCreate<StationFields>();
  ASSERT_TRUE(fields->defense_fleet);
  const std::vector<Entity> fleet = *fields->defense_fleet;
  for (const Entity ship : fleet) ship.destroy();
  for (std::size_t n = 0; n < fleet.size(); ++n) game.session.step();
  EXPECT_TRUE(station.getOrCreate<StationFields>()->defense_fleet->empty());
  EXPECT_FALSE(station.getOrCreate<StationFields>()->respawn_defense_fleet_time);
  game.session.step();
  const std::optional<double> respawn = station.getOrCreate<StationFields>()->respawn_defense_fleet_time;
  ASSERT_TRUE(respawn);
  EXPECT_GE(*respawn - game.session.time(), 121 - 0.06);
  EXPECT_LE(*respawn - game.session.time(), 180);
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() <= *respawn; }, 200));
  EXPECT_FALSE(station.getOrCreate<StationFields>()->defense_fleet) << "the spent fleet is forgotten";
}

TEST(CarrierTraffic, ASpentFleetsPauseIsDrawnOver121To180Seconds) {
  double shortest = 1e9;
  double longest = -1e9;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    CarrierGame game;
    const Entity station = game->stationList[20];
    raiderBeside(game, station, 9000);
    game.session.step();
    StationFields* fields = station.getOrCreate<StationFields>();
    ASSERT_TRUE(fields->defense_fleet);
    const std::vector<Entity> fleet = *fields->defense_fleet;
    for (const Entity ship : fleet) ship.destroy();
    for (std::size_t n = 0; n < fleet.size(); ++n) game.session.step();
    ASSERT_TRUE(station.getOrCreate<StationFields>()->defense_fleet->empty());
    ASSERT_FALSE(station.getOrCreate<StationFields>()->respawn_defense_fleet_time);
    const double now = game.session.time();
    game.host().rng().seed(seed);
    game.session.step();
    const std::optional<double> respawn = station.getOrCreate<StationFields>()->respawn_defense_fleet_time;
    ASSERT_TRUE(respawn) << seed;
    const double pause = *respawn - now;
    EXPECT_GE(pause, 121) << seed;
    EXPECT_LE(pause, 180 + GameSession::kStep) << seed;
    shortest = std::min(shortest, pause);
    longest = std::max(longest, pause);
  }
  EXPECT_LT(shortest, 127);
  EXPECT_GT(longest, 174);
}

TEST(CarrierTraffic, OnlyADiverUvudStationsFleetIsSimplyScannedForTheDiverUvud) {
  CarrierGame game;
  const Entity friendly = game->friendlyStationList[5];
  const Entity neutral = game->stationList[30];
  raiderBeside(game, friendly, 9000);
  raiderBeside(game, neutral, 9000);
  game.session.step();
  ASSERT_TRUE(friendly.getOrCreate<StationFields>()->defense_fleet);
  ASSERT_TRUE(neutral.getOrCreate<StationFields>()->defense_fleet);
  for (const Entity ship : *friendly.getOrCreate<StationFields>()->defense_fleet) {
    EXPECT_TRUE(ship.isScannedByFaction("Diver Uvud"));
  }
  for (const Entity ship : *neutral.getOrCreate<StationFields>()->defense_fleet) {
    EXPECT_FALSE(ship.isScannedByFaction("Diver Uvud"));
  }
}

TEST(CarrierTraffic, ADamagedDefenderGoesInToDockOnceTheEnemyHasGone) {
  CarrierGame game;
  const Entity station = game->stationList[20];
  const Entity raider = raiderBeside(game, station, 9000);
  game.session.step();
  const Entity defender = station.getOrCreate<StationFields>()->defense_fleet->front();
  raider.destroy();
  defender.setHull(defender.getHullMax() / 2);
  game.session.run(10);
  EXPECT_EQ(CarrierGame::orderOf(defender), AiOrder::Dock);
  EXPECT_EQ(defender.getOrderTarget(), station);
}

}  // namespace
}  // namespace tarnholm::testing_carrier
