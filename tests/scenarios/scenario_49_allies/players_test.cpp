// The player ships: their set-up, the Inventory button, crew lost to damage, and coolant lost and
// gathered in the nebulae.
#include <gtest/gtest.h>

#include "host/console_widgets.h"
#include "libs/mission_kit/coolant_nebulae.h"
#include "scenarios/scenario_49_allies/territories_game.h"

namespace tarnholm::testing_territories {
namespace {

bool hasItem(Entity ship, std::string_view key) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  return widgets && widgets->find(key);
}

TEST(TerritoriesPlayers, EachShipIsNamedScoredAndGivenItsHoldAndReputation) {
  TerritoriesGame game({{"Murphy", "Hard"}});
  const Entity ship = game.shipAt("Striker");
  const PlayerFields& f = game->fieldsOf(ship);
  EXPECT_EQ(f.shipScore, 8);
  EXPECT_EQ(f.cargo, 4);
  EXPECT_TRUE(ship.hasJumpDrive());
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 60);
  ASSERT_TRUE(f.goods.has_value());
  EXPECT_EQ(f.goods->front().name, "food");
  EXPECT_EQ(f.goods->back().name, "battery");
  const Entity other = game.shipAt("Saipan");
  EXPECT_NE(other.getCallSign(), ship.getCallSign());
}

TEST(TerritoriesPlayers, TheHealthCheckWeighsTheFallsSinceTheLastCheck) {
  TerritoriesGame game;
  const Entity ship = game.shipAt("Atlantis");
  const struct {
    double reactor, impulse;
    int crew;
    double chance;
  } cases[] = {{0.7, 1.0, 3, 0.3}, {0.7, 1.0, 1, 0.15}, {0.5, 1.0, 1, 0.25}};
  for (const auto& c : cases) {
    game->crewHealth().resetPreviousSystemHealth(ship);
    ship.setRepairCrewCount(c.crew);
    ship.setSystemHealth("reactor", c.reactor);
    ship.setSystemHealth("impulse", c.impulse);
    EXPECT_NEAR(game->crewHealth().fatalityChance(ship), c.chance, 1e-9) << c.reactor << " " << c.crew;
    ship.setSystemHealth("reactor", 1);
  }
  // A reactor that fell by 0.3 and an impulse engine repaired by 0.3 cost nothing.
  ship.setSystemHealth("impulse", 0.7);
  game->crewHealth().resetPreviousSystemHealth(ship);
  ship.setSystemHealth("reactor", 0.7);
  ship.setSystemHealth("impulse", 1.0);
  EXPECT_NEAR(game->crewHealth().fatalityChance(ship), 0, 1e-9);
}

TEST(TerritoriesPlayers, ACertainLossCostsOneCrewMemberAtTheNextCheck) {
  TerritoriesGame game;
  const Entity ship = game.shipAt("Atlantis");
  ship.setRepairCrewCount(3);
  game.session.step();
  ship.setSystemHealth("reactor", -1);
  ship.setSystemHealth("impulse", -1);
  game.session.run(4.9);
  EXPECT_EQ(ship.getRepairCrewCount(), 3);
  game.session.run(0.3);
  EXPECT_EQ(ship.getRepairCrewCount(), 2);
  EXPECT_GT(game->crewHealth().healthCheckTimer(), 4.5);
}

class TerritoriesCoolant : public testing::Test {
 protected:
  void SetUp() override {
    ship = game.shipAt("Atlantis", 700000, 700000);
    game.seat(ship, {"Engineering"});
    game.session.step();
  }
  Entity nebulaAtShip(bool lose) {
    const Entity nebula = game->Nebula().setPosition(700000, 700000);
    CoolantNebulaFields& kind = *nebula.getOrCreate<CoolantNebulaFields>();
    (lose ? kind.lose : kind.gain) = true;
    game->coolant_nebula.push_back(nebula);
    return nebula;
  }
  TerritoriesGame game;
  Entity ship;
};

TEST_F(TerritoriesCoolant, ALosingNebulaTakesAShareOfTheMaximumEveryTick) {
  nebulaAtShip(true);
  nebulaAtShip(true);
  const double before = ship.getMaxCoolant();
  game.session.step();
  EXPECT_NEAR(ship.getMaxCoolant(), before * game->coolant_loss * game->coolant_loss, 1e-9);
}

TEST_F(TerritoriesCoolant, AGivingNebulaOffersCollectorsThatGatherAfterTenSeconds) {
  nebulaAtShip(false);
  game.session.step();
  ASSERT_TRUE(hasItem(ship, "get_coolant_button"));
  ASSERT_TRUE(game.session.pressButton(ship, "get_coolant_button"));
  EXPECT_FALSE(hasItem(ship, "get_coolant_button"));
  game.session.step();
  EXPECT_EQ(ship.get<ConsoleWidgets>()->find("gather_coolant")->caption, "Configuring Collectors 5");
  game.session.run(5.1);
  EXPECT_EQ(ship.get<ConsoleWidgets>()->find("gather_coolant")->caption.rfind("Deploying Collectors", 0), 0u);
  game.session.run(5.1);
  EXPECT_EQ(ship.get<ConsoleWidgets>()->find("gather_coolant")->caption, "Gathering Coolant");
  const double before = ship.getMaxCoolant();
  game.session.step();
  EXPECT_NEAR(ship.getMaxCoolant(), before + game->coolant_gain, 1e-9);
  ship.setPosition(800000, 800000);
  game.session.step();
  EXPECT_FALSE(hasItem(ship, "gather_coolant"));
  EXPECT_FALSE(game->fieldsOf(ship).get_coolant);
}

TEST(TerritoriesPlayers, EachShipsReputationFallsWithMurphy) {
  const struct {
    const char* murphy;
    double points;
  } cases[] = {{"Easy", 90}, {"Normal", 80}, {"Hard", 60}};
  for (const auto& c : cases) {
    TerritoriesGame game({{"Murphy", c.murphy}});
    const Entity ship = game.shipAt("Striker");
    EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), c.points) << c.murphy;
  }
}

}  // namespace
}  // namespace tarnholm::testing_territories
