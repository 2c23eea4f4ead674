// The freighter traffic: its cycles, how it fills up and refills, where freighters go next, and
// the cargo routines of a freighter sale.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"

namespace tarnholm::ravidavu_test {
namespace {

using ravidavu::FreighterFields;

// One traffic cycle, whatever the timer stood at.
void cycle(RavidavuGame& game) {
  game->transportSpawnDelay = 0.5;
  game->transportPlot(1);
}

// The map's station list replaced by `count` stations in a row, 3000 apart.
void stationsTo(RavidavuGame& game, std::size_t count) {
  std::vector<Entity>& list = game->stationList;
  list.clear();
  while (list.size() < count) {
    const Entity station = game->SpaceStation().setTemplate("Small Station").setFaction("Independent");
    station.setPosition(static_cast<double>(list.size()) * 3000, -200000);
    list.push_back(station);
  }
}

TEST(RavidavuFreighters, TheFirstCycleComesOnceTheTimerFallsBelowZero) {
  RavidavuGame game;
  ASSERT_DOUBLE_EQ(game->transportSpawnDelay, 10);
  for (int tick = 0; tick < 10; ++tick) game->transportPlot(1);
  EXPECT_TRUE(game->transportList.empty()) << "at exactly 0 no cycle yet";
  game->transportPlot(1);
  ASSERT_EQ(game->transportList.size(), 1U);
  // The next wait: the tick, 5 to 15 seconds and the mission length.
  EXPECT_GE(game->transportSpawnDelay, 1 + 5 + 1);
  EXPECT_LE(game->transportSpawnDelay, 1 + 15 + 1);
}

TEST(RavidavuFreighters, FortyTwoStationsGetFortyTwoFreightersAndLossesComeBackOneACycle) {
  RavidavuGame game;
  stationsTo(game, 42);
  for (int n = 0; n < 42; ++n) cycle(game);
  ASSERT_EQ(game->transportList.size(), 42U);
  cycle(game);
  EXPECT_EQ(game->transportList.size(), 42U) << "full: no more spawn";

  const Entity first = game->transportList[3];
  const Entity second = game->transportList[20];
  first.destroy();
  second.destroy();
  cycle(game);
  EXPECT_EQ(game->transportList.size(), 41U);
  for (const Entity freighter : game->transportList) EXPECT_TRUE(freighter.isValid());
  cycle(game);
  EXPECT_EQ(game->transportList.size(), 42U);
}

TEST(RavidavuFreighters, AFreighterIsAnIndependentOfAKnownKindDockingFarFromItsFirstStation) {
  RavidavuGame game;
  stationsTo(game, 60);
  std::set<std::string> types;
  for (int n = 0; n < 60; ++n) cycle(game);
  ASSERT_EQ(game->transportList.size(), 60U);
  for (const Entity freighter : game->transportList) {
    const std::string type = freighter.getTypeName().value_or("");
    types.insert(type);
    const int size = type.back() - '0';
    const bool jump = type.find("Jump Freighter") != std::string::npos;
    EXPECT_GE(size, jump ? 3 : 1) << type;
    EXPECT_LE(size, 5) << type;
    EXPECT_EQ(freighter.getFaction(), "Independent");
    const FreighterFields& fields = *freighter.get<FreighterFields>();
    EXPECT_EQ(RavidavuGame::orderOf(freighter), AiOrder::Dock);
    EXPECT_EQ(orderTarget(freighter), fields.target);
    EXPECT_GE(fields.undock_delay, 1);
    EXPECT_LE(fields.undock_delay, 4);
    const double away = distance(freighter, fields.target);
    EXPECT_GE(away, 25000 - 1);
    EXPECT_LE(away, 40000 + 1);
    ASSERT_EQ(fields.goods.size(), 1U);
    EXPECT_EQ(fields.goods[0].quantity, 1);
    EXPECT_GE(fields.goods[0].cost, 30);
    EXPECT_LT(fields.goods[0].cost, 90);
    EXPECT_EQ(fields.goods[0].cost, static_cast<int>(fields.goods[0].cost)) << "a whole price";
  }
  EXPECT_GT(types.size(), 5U);
}

TEST(RavidavuFreighters, ADockedFreighterWaitsItsCyclesThenDocksAtOneOfTheFiveNearest) {
  RavidavuGame game;
  stationsTo(game, 8);
  cycle(game);
  ASSERT_EQ(game->transportList.size(), 1U);
  const Entity freighter = game->transportList[0];
  // Read anew after each cycle: a new freighter's record may move the others'.
  const auto fields = [freighter] { return freighter.get<FreighterFields>(); };
  const Entity station = game->stationList[0];
  fields()->target = station;
  freighter.setPosition(0, -199000).orderDock(station);
  game->transportSpawnDelay = 1e9;
  for (int tick = 0; tick < 3600 && !freighter.isDocked(station); ++tick) game.session.step();
  ASSERT_TRUE(freighter.isDocked(station));
  fields()->undock_delay = 2;
  cycle(game);
  EXPECT_EQ(fields()->undock_delay, 1);
  cycle(game);
  EXPECT_EQ(fields()->undock_delay, 0);
  EXPECT_EQ(fields()->target, station);
  cycle(game);
  // The five nearest of a row of stations 3000 apart: itself and the next four.
  const std::set<Entity> nearest(game->stationList.begin(), game->stationList.begin() + 5);
  EXPECT_TRUE(nearest.contains(fields()->target)) << fields()->target.getCallSign();
  EXPECT_EQ(orderTarget(freighter), fields()->target);
  EXPECT_GE(fields()->undock_delay, 1);
  EXPECT_LE(fields()->undock_delay, 4);
}

TEST(RavidavuFreighters, ALostStationLeavesTheListsItIsMetIn) {
  RavidavuGame game;
  stationsTo(game, 6);
  const Entity probe = game->CpuShip().setTemplate("Goods Freighter 1");
  probe.setPosition(-1000, -200000);
  const Entity lost = game->stationList[0];
  const Entity last = game->stationList.back();
  lost.destroy();
  RavidavuRedodi::NearStations found = game->nearStations(probe, game->stationList);
  ASSERT_TRUE(found.nearest);
  EXPECT_EQ(*found.nearest, game->stationList[0]) << "the nearest valid station";
  EXPECT_EQ(game->stationList.size(), 5U);
  EXPECT_EQ(found.others.size(), 4U);

  game->stationList.insert(game->stationList.begin() + 2, lost);
  ASSERT_TRUE(game->randomStation());
  EXPECT_EQ(game->stationList.size(), 5U);
  EXPECT_EQ(game->stationList[2], last) << "the last station takes the lost one's place";

  for (const Entity station : game->stationList) station.destroy();
  EXPECT_FALSE(game->randomStation());
  cycle(game);
  EXPECT_TRUE(game->transportList.empty());
}

TEST(RavidavuFreighters, CargoRoutinesCountAGoodOnEitherSide) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 0, 0);
  game->incrementPlayerGoods(ship, "optic");
  game->incrementPlayerGoods(ship, "optic");
  EXPECT_EQ(RavidavuRedodi::fieldsOf(ship).goods_aboard.at("optic"), 2);
  const Entity freighter = game->CpuShip().setTemplate("Goods Freighter 1");
  FreighterFields& fields = *freighter.getOrCreate<FreighterFields>();
  fields.goods = {{"gold", 2, 40}, {"optic", 1, 50}, {"gold", 1, 60}};
  game->decrementShipGoods(freighter, "gold");
  game->decrementShipGoods(freighter, "nickel");
  EXPECT_EQ(fields.goods[0].quantity, 1);
  EXPECT_EQ(fields.goods[1].quantity, 1);
  EXPECT_EQ(fields.goods[2].quantity, 0);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
