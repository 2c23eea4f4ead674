// The ring's launch cycles: when the first try comes, whom the fleets attack or defend, and how
// the danger grows; and the shapes a fleet may stand in, and the single enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/mission_kit/formations.h"
#include "libs/mission_kit/template_pool.h"
#include "libs/utils.h"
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

using Shape = OutpostDefence::FleetShape;

struct AmbushCase {
  std::optional<double> distance;
  double radius;
};

// An ambush rings the origin evenly from the angle given, 5 U out unless told, each ship facing
// the origin.
TEST(OutpostFleetShapes, AnAmbushRingsTheOriginFacingIn) {
  for (const AmbushCase& c : {AmbushCase{std::nullopt, 5000}, AmbushCase{2, 2000}}) {
    SCOPED_TRACE(c.radius);
    OutpostGame game;
    const Vec2 origin{12000, -8000};
    const OutpostDefence::Fleet fleet =
        game->spawnEnemies(origin.x, origin.y, 1, "Radadir", 35, std::nullopt, Shape::ambush, c.distance, 40);
    EXPECT_EQ(fleet.strength, 35);
    ASSERT_GE(fleet.ships.size(), 2U);
    const double step = 360.0 / static_cast<double>(fleet.ships.size());
    for (std::size_t i = 0; i < fleet.ships.size(); ++i) {
      const double angle = 40 + step * static_cast<double>(i);
      const Vec2 expected = origin + vectorFromAngle(angle, c.radius);
      EXPECT_NEAR(fleet.ships[i].getPosition()->x, expected.x, 1e-6) << i;
      EXPECT_NEAR(fleet.ships[i].getPosition()->y, expected.y, 1e-6) << i;
      EXPECT_NEAR(*fleet.ships[i].getRotation(), angle + 180, 1e-9) << i;
    }
  }
}

struct PyramidCase {
  std::optional<double> distance;
  std::optional<double> px, py;
  Vec2 centre;
  double radius;
};

// A pyramid stands about (px, py), the map's centre unless told, its apex 30 U out unless told,
// every ship facing back along the spawn angle and flying at the centre.
TEST(OutpostFleetShapes, APyramidStandsAboutItsPointNotTheOrigin) {
  const PyramidCase cases[] = {{std::nullopt, std::nullopt, std::nullopt, {0, 0}, 30000},
                               {12, 5000, -7000, {5000, -7000}, 12000}};
  for (const PyramidCase& c : cases) {
    SCOPED_TRACE(c.radius);
    OutpostGame game;
    const OutpostDefence::Fleet fleet = game->spawnEnemies(90000, 90000, 1, "Radadir", 35, std::nullopt, Shape::pyramid,
                                                           c.distance, 100, c.px, c.py);
    ASSERT_FALSE(fleet.ships.empty());
    const std::span<const PyramidPlace> places = pyramidFormation(fleet.ships.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
      const Entity ship = fleet.ships[i];
      const Vec2 expected = c.centre + vectorFromAngle(std::fmod(100 + places[i].angle + 360, 360),
                                                       c.radius + places[i].distance * 800);
      EXPECT_NEAR(ship.getPosition()->x, expected.x, 1e-6) << i;
      EXPECT_NEAR(ship.getPosition()->y, expected.y, 1e-6) << i;
      EXPECT_NEAR(ship.getHeading(), 10, 1e-9) << i;
      EXPECT_EQ(ship.getOrderTargetLocation(), c.centre) << i;
    }
  }
}

TEST(OutpostFleetShapes, NoneStandsEveryShipOnTheOriginAndAGivenPoolIsDrawnFrom) {
  OutpostGame game;
  const std::string_view pool[] = {"Adder MK5"};
  const OutpostDefence::Fleet fleet = game->spawnEnemies(-3000, 4000, 1, "Radadir", 20, pool, Shape::none);
  ASSERT_FALSE(fleet.ships.empty());
  for (const Entity ship : fleet.ships) {
    EXPECT_EQ(*ship.getPosition(), (Vec2{-3000, 4000}));
    EXPECT_EQ(ship.getTypeName(), "Adder MK5");
  }
}

// One ship from the five strongest kinds that fit, whatever the selectivity was, which it leaves
// at "full"; nothing but the log line below the weakest kind.
TEST(OutpostFleetShapes, ASingleEnemyComesFromTheFiveStrongestThatFit) {
  for (const PoolSelectivity before : {PoolSelectivity::full, PoolSelectivity::less_heavy, PoolSelectivity::more_light}) {
    OutpostGame game;
    game->pool_selectivity = before;
    std::vector<FleetTemplate> rows;
    for (const auto& [name, row] : game->ship_template) rows.push_back(row);
    const std::vector<std::string_view> strongest =
        getTemplatePool(rows, 40, {.selectivity = PoolSelectivity::less_heavy, .size = 5});
    ASSERT_EQ(strongest.size(), 5U);
    const std::optional<Entity> ship = game->spawnSingleEnemy(2500, -2500, 1, "Dizede", 40);
    ASSERT_TRUE(ship);
    EXPECT_EQ(game->pool_selectivity, PoolSelectivity::full);
    EXPECT_EQ(game->template_pool_size, 5U);
    EXPECT_NE(std::ranges::find(strongest, ship->getTypeName().value_or("")), strongest.end())
        << ship->getTypeName().value_or("");
    EXPECT_EQ(*ship->getPosition(), (Vec2{2500, -2500}));
    EXPECT_EQ(ship->getFaction(), "Dizede");
    EXPECT_EQ(ship->getOrder(), "Roaming");
  }
  OutpostGame game;
  double weakest = 1e9;
  for (const auto& [name, row] : game->ship_template) weakest = std::min(weakest, row.strength);
  const std::size_t ships = game.all("CpuShip").size();
  EXPECT_FALSE(game->spawnSingleEnemy(0, 0, 1, "Radadir", weakest - 0.5));
  EXPECT_EQ(game.all("CpuShip").size(), ships);
  EXPECT_EQ(game.host().log().lines().back(), "Empty Template pool: fix excludes or other criteria");
  EXPECT_TRUE(game->spawnSingleEnemy(0, 0, 1, "Radadir", weakest));
}

}  // namespace
}  // namespace tarnholm::testing_outpost
