// The scheduler and the mining conflict: the first mission after a pause or by a GM button, the
// queue, the ends of the Missions settings, and the conflict's success and defeat.
#include <gtest/gtest.h>

#include <set>

#include "scenarios/scenario_49_allies/territories_game.h"

namespace tarnholm::testing_territories {
namespace {

using Step = FactionTerritories::Step;

TEST(TerritoriesMissions, MiningPressedBeforeAnyMissionStartsTheConflictOnTheNextTick) {
  TerritoriesGame game({{"Missions", "One"}});
  game.shipAt("Atlantis");
  game.session.step();
  ASSERT_TRUE(game.session.pressGM("Mining"));
  EXPECT_EQ(game->plot1, &FactionTerritories::miningConflict);
  EXPECT_EQ(game->plotManager, &FactionTerritories::plotRun);
  game.session.step();
  EXPECT_EQ(game->plot1, &FactionTerritories::checkMiningConflictEvents);
  EXPECT_TRUE(game->scarceResources);
  EXPECT_EQ(game->stationCloudCity.getCallSign(), "Cloud City");
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Admiral", "Doomsday", "+Spawn Ship(s)"}));
  // Its button no longer pending, it does nothing.
  game->triggerMining();
  EXPECT_EQ(game->nextPlot, nullptr);
}

TEST(TerritoriesMissions, TheMenaceFleetDestroyedWinsTheSingleMission) {
  TerritoriesGame game({{"Missions", "One"}});
  const Entity ship = game.shipAt("Atlantis");
  game.session.step();
  game.session.pressGM("Mining");
  game.session.step();
  destroyAll(game->menaceMiningFleet);
  game.session.step();
  EXPECT_EQ(TerritoriesGame::lastLogEntry(ship), "The Devudored thanked us for the help with the Radadirs around Cloud City");
  EXPECT_FALSE(game->scarceResources);
  EXPECT_EQ(game->plot1, nullptr);
  const double done = game.session.time();
  ASSERT_TRUE(game.session.runUntilVictory(40));
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_GE(game.session.time() - done, 10);
  EXPECT_LE(game.session.time() - done, 30.5);
  const std::string summary = game.session.messages().back();
  EXPECT_EQ(lineCount(summary), 9) << summary;
  EXPECT_NE(summary.find("Mission ended because Single selected mission completed"), std::string::npos) << summary;
}

TEST(TerritoriesMissions, CloudCityDestroyedHandsTheGameToTheRadadir) {
  TerritoriesGame game;
  game.shipAt("Atlantis");
  game.session.step();
  game.session.pressGM("Mining");
  game.session.step();
  game->stationCloudCity.destroy();
  ASSERT_TRUE(game.session.runUntilVictory(1));
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_NE(game.session.messages().back().find("Mission ended because Mining station Cloud City destroyed"),
            std::string::npos);
}

TEST(TerritoriesMissions, ACrewNearCloudCitySetsTheDizedeMoving) {
  TerritoriesGame game;
  const Entity ship = game.shipAt("Atlantis");
  game.session.step();
  game.session.pressGM("Mining");
  game.session.step();
  game.session.step();
  EXPECT_FALSE(game->dizedeMiningOpportunity);
  const Vec2 city = *game->stationCloudCity.getPosition();
  ship.setPosition(city.x + 29000, city.y);
  game.session.step();
  EXPECT_TRUE(game->dizedeMiningOpportunity);
  EXPECT_EQ(TerritoriesGame::orderOf(game->dizedeFleet[0].front()), AiOrder::FlyTowards);
}

TEST(TerritoriesMissions, CloudCityCirclesBespinADegreeEveryThreeSeconds) {
  TerritoriesGame game;
  game.shipAt("Atlantis");
  game.session.step();
  game.session.pressGM("Mining");
  game.session.step();
  game->ccoa = 359;
  game->ccOrbitDelayTimer = 0.01;
  game.session.step();
  EXPECT_DOUBLE_EQ(game->ccoa, 0);
  const Vec2 at = *game->stationCloudCity.getPosition();
  EXPECT_NEAR(std::hypot(at.x - game->bespinX, at.y - game->bespinY), 3500, 1e-6);
  EXPECT_NEAR(at.x - game->bespinX, 3500, 1e-6);
}

TEST(TerritoriesMissions, AllMissionsRunOnceEachInRandomOrderAndThenWin) {
  // The order as the missions' numbers in the pending list, told by the check each one's first step
  // leaves in the slot within its tick.
  const auto number = [](Step step) {
    if (step == &FactionTerritories::checkMiningConflictEvents) return '1';
    if (step == &FactionTerritories::checkSickDevudoredAdmiralEvents) return '2';
    return step == &FactionTerritories::checkDoomsdayEvents ? '3' : '?';
  };
  std::set<std::string> orders;
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    TerritoriesGame game({}, seed);
    game.shipAt("Atlantis");
    std::string order;
    while (order.size() < 3) {
      playUntil(game, [&] { return game->plot1 != nullptr; }, 40);
      order.push_back(number(game->plot1));
      // Each mission ends at once: the scheduler sees only an empty slot.
      game->plot1 = nullptr;
    }
    EXPECT_EQ(std::set<char>(order.begin(), order.end()), (std::set<char>{'1', '2', '3'})) << order;
    orders.insert(order);
    ASSERT_TRUE(game.session.runUntilVictory(40));
    EXPECT_EQ(game.session.winner(), "Diver Uvud");
    EXPECT_NE(game.session.messages().back().find("Mission ended because All missions completed"), std::string::npos);
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST(TerritoriesMissions, AButtonWhileAMissionRunsQueuesTheNext) {
  TerritoriesGame game;
  game.shipAt("Atlantis");
  game.session.step();
  game.session.pressGM("Mining");
  game.session.step();
  game.session.pressGM("Admiral");
  EXPECT_EQ(game->nextPlot, &FactionTerritories::sickDevudoredAdmiral);
  game.session.pressGM("Doomsday");
  EXPECT_EQ(game->nextPlot, &FactionTerritories::doomsday);
  destroyAll(game->menaceMiningFleet);
  playUntil(game, [&] { return game->plot1 == &FactionTerritories::checkDoomsdayEvents; }, 40);
  EXPECT_EQ(game->nextPlot, nullptr);
  EXPECT_EQ(game->plotList, (std::vector<Step>{&FactionTerritories::sickDevudoredAdmiral}));
}

}  // namespace
}  // namespace tarnholm::testing_territories
