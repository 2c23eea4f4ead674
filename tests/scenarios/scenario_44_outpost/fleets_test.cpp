// The ring's launch cycles: when the first try comes, whom the fleets attack or defend, and how
// the danger grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_44_outpost/outpost_game.h"

namespace tarnholm::testing_outpost {
namespace {

TEST(OutpostSpawning, TheFirstCycleTakesRowOneAndItsFirstTryComesSixToFifteenTimerSecondsIn) {
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    OutpostGame game({}, seed);
    game.session.step();
    EXPECT_EQ(game->spawn_interval_index, 1);
    EXPECT_DOUBLE_EQ(game->spawn_interval, 5);
    EXPECT_DOUBLE_EQ(game->spawn_respite_interval, 150);
    ASSERT_TRUE(game->spawn_timer);
    // One step of the timer has passed already.
    const double first = *game->spawn_timer + GameSession::kStep;
    EXPECT_GE(first, 6) << seed;
    EXPECT_LE(first, 15) << seed;
    EXPECT_EQ(game->spawn_source_pool.size(), 11U);
  }
}

TEST(OutpostSpawning, TheTimerFallsOnlyOnEverySecondRunningTickAndOneTickTriesOnce) {
  OutpostGame game;
  game.session.step();
  const double after_first = *game->spawn_timer;
  game.session.step();
  EXPECT_DOUBLE_EQ(*game->spawn_timer, after_first);
  game.session.step();
  EXPECT_DOUBLE_EQ(*game->spawn_timer, after_first - GameSession::kStep);
  game->mainLinearPlot = &OutpostDefence::continuousSpawn;
  game->continuousSpawn(1000);
  EXPECT_EQ(game->spawn_source_pool.size(), 10U);
}

TEST(OutpostSpawning, AStationNotHostileToItsTargetSendsNothingUntilAskedForHelp) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  Entity friendly;
  for (const Entity station : game->circle_stations) {
    if (!station.isEnemy(game->station_regional_hq)) friendly = station;
  }
  ASSERT_TRUE(friendly.isValid());
  const Entity target = game->station_regional_hq;
  const auto shipsOf = [&](std::string_view faction) {
    std::size_t count = 0;
    for (const Entity e : game.all("CpuShip")) count += e.getFaction() == faction ? 1U : 0U;
    return count;
  };
  const std::string faction = friendly.getFaction().value_or("");
  const std::size_t before = shipsOf(faction);
  game->launchFleet(friendly, target);
  EXPECT_EQ(shipsOf(faction), before);
  friendly.getOrCreate<outpost::StationFields>()->help_requested = true;
  game->launchFleet(friendly, target);
  EXPECT_GT(shipsOf(faction), before);
  for (const Entity e : game.all("CpuShip")) {
    if (e.getFaction() != faction || e.getTypeName() == "Defense platform") continue;
    if (ScenarioGame<OutpostDefence>::orderOf(e) != AiOrder::DefendTarget) continue;
    EXPECT_EQ(e.getOrderTarget(), target);
  }
  EXPECT_TRUE(game->cpu_ships.empty());
  (void)ship;
}

TEST(OutpostSpawning, AHostileStationAttacksOrFliesAtItsTargetAndItsShipsAreCounted) {
  OutpostGame game;
  game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  const Entity hostile = game.hostileRing(game->station_regional_hq).front();
  game->launchFleet(hostile, game->station_regional_hq);
  ASSERT_FALSE(game->cpu_ships.empty());
  const AiOrder order = ScenarioGame<OutpostDefence>::orderOf(game->cpu_ships.front());
  EXPECT_TRUE(order == AiOrder::Attack || order == AiOrder::FlyTowards);
  for (const Entity ship : game->cpu_ships) EXPECT_EQ(ScenarioGame<OutpostDefence>::orderOf(ship), order);
}

TEST(OutpostSpawning, TheDangerIsOneUntilLaunchedShipsCountFriendlyOrNeutral) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  game.passTime(1000 - game.session.time());
  EXPECT_DOUBLE_EQ(game->launchDanger(), 1);
  const Entity hostile = game.hostileRing(ship).front();
  game->launchFleet(hostile, game->station_regional_hq);
  ASSERT_FALSE(game->cpu_ships.empty());
  EXPECT_DOUBLE_EQ(game->launchDanger(), 1);
  for (const Entity e : game->cpu_ships) e.setFaction("Independent");
  // Normal pace: 250 s a unit, so 1000 s give 1 + 4.
  EXPECT_DOUBLE_EQ(game->launchDanger(), 5);
}

TEST(OutpostSpawning, EqualStrengthsGiveNoGrowthAndSlightlyLessOthersNearlyFull) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.passTime(1000);
  const auto made = [&](std::string_view kind, std::string_view faction) {
    const Entity e = game->CpuShip().setTemplate(kind).setFaction(faction);
    game->cpu_ships.push_back(e);
  };
  made("Adder MK5", "Dizede");      // 7, an enemy of every crew faction
  made("Adder MK5", "Independent");  // 7, neutral
  EXPECT_DOUBLE_EQ(game->launchDanger(), 1);
  made("Adder MK3", "Dizede");  // enemies 12 against 7: 7/12 of the growth
  EXPECT_NEAR(game->launchDanger(), 1 + 4 * 7.0 / 12, 1e-9);
  (void)ship;
}

TEST(OutpostSpawning, WithoutOutpostStationsTheTargetIsAPlayerShip) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  for (const Entity station : game->inner_circle) station.destroy();
  game->target_station_pool.clear();
  game->spawn_timer = -1;
  game->spawn_source_pool = game.hostileRing(ship);
  game->spawn_source_pool.resize(1);
  game->continuousSpawn(GameSession::kStep);
  ASSERT_FALSE(game->cpu_ships.empty());
  const AiOrder order = ScenarioGame<OutpostDefence>::orderOf(game->cpu_ships.front());
  if (order == AiOrder::Attack) {
    EXPECT_EQ(game->cpu_ships.front().getOrderTarget(), ship);
  }
  // The last try of the cycle: the respite follows.
  EXPECT_GE(*game->spawn_timer, 151);
  EXPECT_LE(*game->spawn_timer, 160);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
