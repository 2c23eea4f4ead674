// The sensor research: its station and goods, the orders by level, and the enemy base that the
// upgraded sensors find, won and lost.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenarios/scenario_57_shoreline/missions_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using Game = MissionGame;

TEST(ShorelineStettor, TheStationAndTheFirstTwoGoodsAreChosenOncePerGame) {
  Game game;
  game->chooseSensorBase();
  game->chooseSensorParts();
  const Entity base = game->sensorBase;
  const std::set<std::string> bases = {"Vactel", "Archer", "Hollin", "Cavor"};
  EXPECT_TRUE(bases.contains(base.getCallSign())) << base.getCallSign();
  const std::string first = *game->s1part;
  const std::string second = *game->s2part;
  EXPECT_TRUE((std::set<std::string>{"dilithium", "cobalt", "tritanium"}.contains(first))) << first;
  EXPECT_TRUE((std::set<std::string>{"software", "optic", "robotic"}.contains(second))) << second;
  EXPECT_EQ(game->s3part, "sensor");
  for (int i = 0; i < 20; ++i) {
    game->chooseSensorBase();
    game->chooseSensorParts();
  }
  EXPECT_EQ(game->sensorBase, base);
  EXPECT_EQ(game->s1part, first);
  EXPECT_EQ(game->s2part, second);
}

TEST(ShorelineStettor, TheOrdersNameTheSectorOnEasierLevelsAndTheMessageGoesOnce) {
  for (const char* murphy : {"Normal", "Extreme"}) {
    Game game({{"Murphy", murphy}});
    game.startRequired(2);
    const bool easier = std::string(murphy) == "Normal";
    const std::string goods = *game->s1part + "\n" + *game->s2part + "\nsensor\n";
    const std::string where = easier ? game->sensorBaseName + " in sector " + game->sensorBaseSector : game->sensorBaseName;
    const Entity ship = game.ships.front();
    EXPECT_EQ(Game::lastLogEntry(ship),
              "[Vaiken] Jing Stettor's research on advanced sensor technology produced a breakthrough. To facilitate "
              "rapid deployment, we need you to gather the following:\n" +
                  goods + "and take these items to station " + where)
        << murphy;
    EXPECT_EQ(game->secondaryOrders, "\nGather the following:\n" + goods + "and take to station " + where) << murphy;
    EXPECT_EQ(game->plotR, &Shoreline::stettorStation);
    game->secondaryOrders.clear();
    game.startRequired(2);
    EXPECT_EQ(Game::logEntriesStartingWith(ship, "[Vaiken] Jing Stettor"), 1) << "a restart sends no message";
    EXPECT_FALSE(game->secondaryOrders.empty()) << "but sets the orders";
  }
}

/// The sensor mission with its goods handed over at the sensor base by the first ship, as the
/// docked reply does, which also names the base to destroy.
struct HandedOver : Game {
  HandedOver() {
    startRequired(2);
    dock(ships.front(), scenario().sensorBase);
    scenario().stettorTarget = scenario().stationGanalda;
    Shoreline::fieldsOf(ships.front()).stettor = "provided";
  }
};

TEST(ShorelineStettor, TheFoundBaseDestroyedWinsSeventyFiveOnce) {
  HandedOver game;
  const Entity ship = game.ships.front();
  game.session.step();
  ASSERT_EQ(game->plotR, &Shoreline::stettorEnemyBase);
  EXPECT_EQ(game->secondaryOrders, "\nDestroy enemy base in sector " + game->stationGanalda.getSectorName());
  game.session.step();
  EXPECT_EQ(game->plotR, &Shoreline::stettorEnemyBase) << "the base still stands";
  const double before = Game::reputation(ship);
  game->stationGanalda.destroy();
  game.session.step();
  EXPECT_EQ(game->stettorMission, "done");
  EXPECT_EQ(game->requiredMissionCount, 1);
  EXPECT_EQ(game->plotR, nullptr);
  EXPECT_DOUBLE_EQ(Game::reputation(ship) - before, 75);
  game->stettorEnemyBase(0.05);
  EXPECT_DOUBLE_EQ(Game::reputation(ship) - before, 75) << "paid once";
  EXPECT_FALSE(game->startRequiredMission(2));
}

TEST(ShorelineStettor, ADockedShipWithoutTheGoodsHandedOverMovesNothing) {
  HandedOver game;
  Shoreline::fieldsOf(game.ships.front()).stettor.reset();
  game.session.run(1);
  EXPECT_EQ(game->plotR, &Shoreline::stettorStation);
}

TEST(ShorelineStettor, TheSensorBaseLostAfterTheHandOverLosesAndPaysNothing) {
  HandedOver game;
  const double before = Game::reputation(game.ships.front());
  game->sensorBase.destroy();
  game.session.step();
  EXPECT_EQ(game->stettorMission, "done");
  EXPECT_EQ(game->plotR, nullptr);
  EXPECT_EQ(game->requiredMissionCount, 0);
  EXPECT_DOUBLE_EQ(Game::reputation(game.ships.front()), before);
  game->stationGanalda.destroy();
  game.session.step();
  EXPECT_EQ(game->requiredMissionCount, 0);
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
