// The enemy spawner: the budget from danger, the "Enemies" factor and the players' power, and the
// templates a budget lets it draw.
#include <gtest/gtest.h>

#include "libs/mission_kit/scored_fleet.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

double scoreOf(Entity ship) {
  for (const ScoredTemplate& row : scoredTemplates()) {
    if (ship.getTypeName() == row.name) return row.score;
  }
  ADD_FAILURE() << "no score for " << ship.getTypeName().value_or("?");
  return 0;
}

// Gives the three ships of the carrier group scores that add up to `power`.
void setPower(CarrierGame& game, double power) {
  for (const Entity p : {game->playerCarrier, game->playerBlade, game->playerPoint}) {
    CarrierFighters::fieldsOf(p).shipScore = power / 3;
  }
  ASSERT_DOUBLE_EQ(game->playerPower(), power);
}

TEST(CarrierSpawning, ABudgetOfFiveDrawsOnlyTemplatesOfScoreUpToTenAndAHalf) {
  CarrierGame game({{"Enemies", "Very Easy"}});
  setPower(game, 30);
  // 0.5 × 0.25 × 30 is 3.75, raised to the minimum 5.
  for (int fleet = 0; fleet < 40; ++fleet) {
    const std::vector<Entity> ships = game->spawnEnemies(0, 0, 0.5);
    ASSERT_FALSE(ships.empty());
    EXPECT_LE(scoreOf(ships.front()), 10.5);
    double total = 0;
    for (const Entity ship : ships) total += scoreOf(ship);
    EXPECT_GE(total, 5);
    EXPECT_LT(total - scoreOf(ships.back()), 5) << "the last ship only overshoots";
    for (const Entity ship : ships) ship.destroy();
  }
}

TEST(CarrierSpawning, TheBudgetGrowsWithDangerPowerAndTheSetting) {
  CarrierGame game({{"Enemies", "Hard"}});
  setPower(game, 60);
  const std::vector<Entity> ships = game->spawnEnemies(1000, 2000, 2, "Ghosts");
  double total = 0;
  for (const Entity ship : ships) {
    total += scoreOf(ship);
    EXPECT_EQ(ship.getFaction(), "Ghosts");
    EXPECT_EQ(CarrierGame::orderOf(ship), AiOrder::Roaming);
  }
  EXPECT_GE(total, 2 * 2 * 60);
  EXPECT_EQ(ships.front().getPosition(), (Vec2{1000, 2000})) << "the first ship stands on the origin";
}

TEST(CarrierSpawning, WithoutFactionOrDangerAFleetIsRadadirOfDangerOne) {
  CarrierGame game;
  setPower(game, 30);
  const std::vector<Entity> ships = game->spawnEnemies(0, 0);
  double total = 0;
  for (const Entity ship : ships) {
    total += scoreOf(ship);
    EXPECT_EQ(ship.getFaction(), "Radadir");
  }
  EXPECT_GE(total, 30);
}

TEST(CarrierSpawning, PlayerPowerCountsAShipNotYetRecordedAsTwentyFour) {
  CarrierGame game;
  setPower(game, 30);
  game.session.spawnPlayerShip("Atlantis");
  EXPECT_DOUBLE_EQ(game->playerPower(), 54);
}

}  // namespace
}  // namespace tarnholm::testing_carrier
