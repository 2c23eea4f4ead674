// The mission's fleets: the strength from the Striker's score and the Enemies setting, the rings
// of defenders, and only eight player slots counting.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"
#include "scenarios/scenario_47_vedivedaz/tables.h"

namespace tarnholm::testing_scavenger {
namespace {

double strengthOf(const std::vector<Entity>& fleet) {
  double sum = 0;
  for (const Entity ship : fleet) {
    for (const FleetTemplate& row : scavenger_tables::shipTemplates()) {
      if (ship.getTypeName() == row.name) sum += row.strength;
    }
  }
  return sum;
}

TEST(ScavengerFleets, TheStrikersScoreTimesDangerAndEnemiesIsTheStrength) {
  const struct {
    const char* enemies;
    double danger;
    double strength;
  } cases[] = {{"Normal", 2, 16}, {"Hard", 2, 32}, {"Easy", 1, 5}, {"Normal", 0, 5}};
  for (const auto& c : cases) {
    ScavengerGame game({{"Enemies", c.enemies}});
    EXPECT_EQ(game->playerPower(), 8);
    const std::vector<Entity> fleet = game->spawnEnemies(0, 0, c.danger, "Dizede");
    const double sum = strengthOf(fleet);
    EXPECT_GE(sum, c.strength) << c.enemies << " " << c.danger;
    double last = 0;
    for (const FleetTemplate& row : scavenger_tables::shipTemplates()) {
      if (fleet.back().getTypeName() == row.name) last = row.strength;
    }
    EXPECT_LT(sum - last, c.strength);
    for (const Entity ship : fleet) EXPECT_EQ(ship.getFaction(), "Dizede");
  }
}

TEST(ScavengerFleets, ARingOfDefendersStandsOnOneRadius) {
  ScavengerGame game;
  const struct {
    std::optional<double> max;
    double low;
    double high;
  } cases[] = {{std::nullopt, 2000, 2000}, {5000, 3000, 5000}};
  for (const auto& c : cases) {
    const std::vector<Entity> fleet = game->spawnEnemies(1000, -1000, 3, "Independent", c.low, c.max);
    ASSERT_FALSE(fleet.empty());
    const double radius = distance(fleet.front(), 1000, -1000);
    EXPECT_GE(radius, c.low - 1e-6);
    EXPECT_LE(radius, c.high + 1e-6);
    for (const Entity ship : fleet) EXPECT_NEAR(distance(ship, 1000, -1000), radius, 1e-6);
  }
}

TEST(ScavengerFleets, ShipsBeyondTheEighthSlotAddNothing) {
  ScavengerGame game;
  for (int i = 0; i < 9; ++i) game->PlayerSpaceship().setTemplate("Atlantis");
  // Slot 1 is the Striker (8); slots 2 to 8 count 24 each until set up; slots 9 and 10 not at all.
  EXPECT_EQ(game->playerPower(), 8 + 7 * 24);
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
