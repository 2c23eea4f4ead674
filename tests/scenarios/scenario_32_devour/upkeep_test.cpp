// What the mission keeps up while it runs: station fleets, freighter traffic, warp and sensor
// jammers, and the protector ambush.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "host/ship_log_book.h"
#include "scenarios/scenario_32_devour/devour_game.h"

namespace tarnholm::testing_devour {
namespace {

TEST(Upkeep, ALostFleetIsClearedOneShipAStepAndReplacedOnlyWhenEnemiesComeNear) {
  Game game;
  const Entity station = game.stationWhere([](Entity s) {
    return s.getChecked<devour::StationDefence>().defense_fleet.size() >= 3 && s.getFaction() == "Diver Uvud";
  });
  ASSERT_TRUE(station.isValid());
  std::vector<Entity>& fleet = station.getChecked<devour::StationDefence>().defense_fleet;
  const std::size_t lost = fleet.size();
  for (const Entity& ship : std::vector<Entity>(fleet)) game.session.destroy(ship);
  game.session.run(3 * GameSession::kStep * static_cast<double>(lost - 1));
  EXPECT_EQ(station.getChecked<devour::StationDefence>().defense_fleet.size(), 1u);
  game.session.run(3 * GameSession::kStep);
  EXPECT_TRUE(station.getChecked<devour::StationDefence>().defense_fleet.empty());
  game.session.run(40);
  EXPECT_TRUE(station.getChecked<devour::StationDefence>().defense_fleet.empty()) << "no enemy near";
  const Vec2 at = station.getPosition().value_or(Vec2{});
  game->CpuShip().setTemplate("Adder MK5").setFaction("Radadir").setPosition(at.x + 8000, at.y).orderIdle();
  game.session.run(31);
  const auto& replacement = station.getChecked<devour::StationDefence>().defense_fleet;
  ASSERT_FALSE(replacement.empty());
  for (const Entity& ship : replacement) {
    EXPECT_EQ(ship.getFaction(), "Diver Uvud");
    EXPECT_EQ(ship.getOrderTarget(), station);
  }
}

TEST(Upkeep, AFreighterWhoseStationIsGoneIsSentElsewhere) {
  Game game;
  game.session.run(0.2);
  Entity freighter;
  for (const Entity& ship : game->transport_list) {
    if (ship.getOrder() == "Dock" && !ship.getDockedWith()) freighter = ship;
  }
  ASSERT_TRUE(freighter.isValid());
  const Entity destination = *freighter.getOrderTarget();
  game.session.destroy(destination);
  game.session.run(0.2);
  ASSERT_TRUE(freighter.getOrderTarget());
  EXPECT_TRUE(freighter.getOrderTarget()->isValid());
  EXPECT_NE(*freighter.getOrderTarget(), destination);
}

TEST(Upkeep, WarpJammersCarryTheirFactionsLetterAndCount) {
  Game game;
  ASSERT_FALSE(game->warp_jammer_list.empty());
  std::map<std::string, int> counts;
  for (const Entity& jammer : game->warp_jammer_list) {
    const std::string faction = jammer.getFaction().value_or("");
    const auto& identity = game->warp_jammer_info.at(faction);
    EXPECT_EQ(jammer.getCallSign(), std::string(identity.id) + "WJ" + std::to_string(++counts[faction]));
    EXPECT_GE(jammer.getRange(), 5000);
    EXPECT_LE(jammer.getRange(), 15000);
  }
}

struct RadarCase {
  std::string_view name;
  std::vector<Vec2> jammers;  // distance from the ship, impact
  double short_range;
  double expected;
};

class LongRangeRadar : public testing::TestWithParam<RadarCase> {};

TEST_P(LongRangeRadar, TheStrongestCutWithinItsRangeNeverBelowShortRange) {
  Game game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  ship.setShortRangeRadarRange(GetParam().short_range);
  game->sensor_jammer_list.clear();
  const Vec2 at = ship.getPosition().value_or(Vec2{});
  for (const Vec2& jammer : GetParam().jammers) {
    // Not collectable: the ship stands on some of them.
    game->sensorJammer(at.x + jammer.x, at.y, {1, 1, 40000, jammer.y}).allowPickup(false);
  }
  game.session.step();
  EXPECT_DOUBLE_EQ(ship.getLongRangeRadarRange(), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Jammers, LongRangeRadar,
    testing::Values(RadarCase{"standing on one", {{0, 20000}}, 5000, 10000},
                    RadarCase{"at half its range", {{20000, 20000}}, 5000, 20000},
                    RadarCase{"the stronger of two, not the sum", {{0, 12000}, {20000, 20000}}, 5000, 18000},
                    RadarCase{"never below short range", {{0, 28000}}, 5000, 5000},
                    RadarCase{"short range above the normal range", {{0, 20000}}, 35000, 35000},
                    RadarCase{"outside its range", {{41000, 20000}}, 5000, 30000}));

TEST(Upkeep, PickingUpAnUnscannedSensorJammerFriesTheScanners) {
  Game game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  const Vec2 at = ship.getPosition().value_or(Vec2{});
  const Entity scanned = game->sensorJammer(at.x + 3000, at.y, {1, 1, 12500, 12500});
  scanned.setScannedByFaction("Diver Uvud", true);
  ship.setPosition(at.x + 3000, at.y);
  game.session.run(0.5);
  EXPECT_FALSE(scanned.isValid());
  EXPECT_TRUE(ship.getCanScan());
  const Entity unscanned = game->sensorJammer(at.x - 3000, at.y, {1, 1, 12500, 12500});
  ship.setPosition(at.x - 3000, at.y);
  game.session.run(0.5);
  EXPECT_FALSE(unscanned.isValid());
  EXPECT_FALSE(ship.getCanScan());
  const auto* widgets = ship.get<ConsoleWidgets>();
  ASSERT_NE(widgets, nullptr);
  ASSERT_NE(widgets->find("scanner_dead_ops"), nullptr);
  EXPECT_EQ(widgets->find("scanner_dead")->caption, "The unscanned artifact we just picked up has fried our scanners");
}

TEST(Upkeep, TheProtectorAmbushSurroundsEveryShipAndDropsJammersWhenClose) {
  Game game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  ASSERT_TRUE(game.session.pressGM("Protector End"));
  EXPECT_TRUE(game->enforce_end);
  ASSERT_EQ(game->enforcers.size(), 6u);
  const double radar = ship.getLongRangeRadarRange();
  for (const auto& enforcer : game->enforcers) {
    EXPECT_EQ(enforcer.ship.getTypeName(), "Barracuda");
    EXPECT_NEAR(distance(enforcer.ship, ship), radar + 500, 1);
    EXPECT_EQ(enforcer.ship.getOrderTarget(), ship);
  }
  const auto& book = ship.getChecked<ShipLogBook>().entries;
  EXPECT_TRUE(book.back().text.starts_with("Sensors show that the Radadir have launched a squad of protectors"));
  const Vec2 at = ship.getPosition().value_or(Vec2{});
  const Entity closing = game->enforcers.front().ship;
  closing.setPosition(at.x + 0.7 * radar, at.y);
  const std::size_t jammers = game.host().getEntitiesWithComponent<Entity>("warp_jammer").size();
  game.session.step();
  EXPECT_TRUE(game->enforcers.front().jammer);
  EXPECT_EQ(game.host().getEntitiesWithComponent<Entity>("warp_jammer").size(), jammers + 1);
  game.session.step();
  EXPECT_EQ(game.host().getEntitiesWithComponent<Entity>("warp_jammer").size(), jammers + 1) << "one jammer each";
}

}  // namespace
}  // namespace tarnholm::testing_devour
