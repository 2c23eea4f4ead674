// The preparation of the player ships of slots 1 to 8.
#include <gtest/gtest.h>

#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

TEST(ShorelinePlayers, ThreeShipsAtNormalAddNinetyFourEach) {
  ShorelineGame game;
  std::vector<Entity> ships;
  for (int n = 0; n < 3; ++n) ships.push_back(game.session.spawnPlayerShip("Atlantis"));
  const double before = *ships[0].getReputationPoints();
  game.session.stepPaused();
  EXPECT_DOUBLE_EQ(*ships[0].getReputationPoints() - before, 282);
  game.session.stepPaused();
  EXPECT_DOUBLE_EQ(*ships[0].getReputationPoints() - before, 282);
  for (const Entity ship : ships) {
    EXPECT_EQ(Shoreline::fieldsOf(ship).shipScore, 52);
    EXPECT_EQ(Shoreline::fieldsOf(ship).cargo, 6);
  }
  EXPECT_NE(ships[0].getCallSign(), ships[1].getCallSign());
}

TEST(ShorelinePlayers, OnlySlotsOneToEightArePrepared) {
  ShorelineGame game;
  std::vector<Entity> ships;
  for (int n = 0; n < 9; ++n) ships.push_back(game.session.spawnPlayerShip("Player Fighter"));
  const std::string ninth = ships[8].getCallSign();
  game.session.stepPaused();
  for (int n = 0; n < 8; ++n) EXPECT_TRUE(Shoreline::fieldsOf(ships[static_cast<std::size_t>(n)]).nameAssigned) << n;
  EXPECT_FALSE(Shoreline::fieldsOf(ships[8]).nameAssigned);
  EXPECT_EQ(ships[8].getCallSign(), ninth);
}

TEST(ShorelinePlayers, ATypeWithoutARowTakesALeftoverNameAndAWarpDrive) {
  ShorelineGame game;
  const Entity ship = game.session.spawnPlayerShip("Saipan");
  game.session.stepPaused();
  EXPECT_EQ(Shoreline::fieldsOf(ship).shipScore, 24);
  EXPECT_EQ(Shoreline::fieldsOf(ship).maxCargo, 5);
  EXPECT_TRUE(ship.hasWarpDrive());
  const std::string name = ship.getCallSign();
  EXPECT_TRUE(name == "Oddity" || name == "Remnant" || name == "Spare") << name;
}

TEST(ShorelinePlayers, AStrikerChangesOnlyAtExactlyImpulseFortyFiveAndBeamCycleSix) {
  const struct {
    double impulse;
    double cycle;
    double impulse_after;
    double cycle_after;
  } cases[] = {{45, 6, 90, 5}, {46, 6, 46, 5}, {45, 6.5, 90, 6.5}, {44.9, 5.9, 44.9, 5.9}};
  for (const auto& c : cases) {
    ShorelineGame game;
    const Entity striker = game.session.spawnPlayerShip("Striker");
    striker.setImpulseMaxSpeed(c.impulse);
    for (int mount = 0; mount < 2; ++mount) {
      striker.setBeamWeapon(mount, 50, mount == 0 ? -15 : 15, 1000, c.cycle, 6);
    }
    game.session.stepPaused();
    EXPECT_DOUBLE_EQ(striker.getImpulseMaxSpeed().forward, c.impulse_after) << c.impulse << "/" << c.cycle;
    for (int mount = 0; mount < 2; ++mount) {
      EXPECT_DOUBLE_EQ(striker.getBeamWeaponCycleTime(mount), c.cycle_after) << c.impulse << "/" << c.cycle;
      EXPECT_DOUBLE_EQ(striker.getBeamWeaponRange(mount), 1000);
    }
    EXPECT_TRUE(striker.hasWarpDrive());
    EXPECT_EQ(Shoreline::fieldsOf(striker).shipScore, 8);
  }
}

TEST(ShorelinePlayers, ATypeWhoseNamesAreAllTakenKeepsItsCallSign) {
  ShorelineGame game;
  std::vector<Entity> enders;
  for (int n = 0; n < 7; ++n) enders.push_back(game.session.spawnPlayerShip("Ender"));
  const std::string seventh = enders[6].getCallSign();
  game.session.stepPaused();
  EXPECT_EQ(enders[6].getCallSign(), seventh);
  EXPECT_EQ(Shoreline::fieldsOf(enders[6]).shipScore, 100);
}

TEST(ShorelinePlayers, EachShipsReputationFallsWithMurphy) {
  const struct {
    const char* murphy;
    double points;
  } cases[] = {{"Very Easy", 98.5}, {"Easy", 97}, {"Normal", 94}, {"Hard", 88}, {"Extreme", 82}};
  for (const auto& c : cases) {
    ShorelineGame game({{"Murphy", c.murphy}});
    const Entity ship = game.session.spawnPlayerShip("Atlantis");
    const double before = *ship.getReputationPoints();
    game.session.stepPaused();
    EXPECT_DOUBLE_EQ(*ship.getReputationPoints() - before, c.points) << c.murphy;
  }
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
