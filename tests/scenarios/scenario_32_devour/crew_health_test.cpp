// Crew health: the wear of the systems as a chance, and what a hit costs.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_32_devour/devour_game.h"

namespace tarnholm::testing_devour {
namespace {

class CrewHealth : public WithAShip {
 protected:
  void SetUp() override {
    WithAShip::SetUp();
    game->crewHealth().setHealthDiagnostic(true);
    game.session.step();
  }

  /// The chance the next check computes after the systems took `wear` in the step before it.
  double chanceAfter(std::initializer_list<std::pair<std::string_view, double>> wear) {
    while (game->crewHealth().healthCheckTimer() >= GameSession::kStep) game.session.step();
    for (const auto& [system, loss] : wear) ship.setSystemHealth(system, ship.getSystemHealth(system) - loss);
    const std::size_t lines = game.session.log().size();
    game.session.step();
    const std::string prefix = "health check: " + ship.getCallSign() + " fatality chance: ";
    for (std::size_t i = lines; i < game.session.log().size(); ++i) {
      const std::string& line = game.session.log()[i];
      if (line.starts_with(prefix)) return std::stod(line.substr(prefix.size()));
    }
    ADD_FAILURE() << "no check ran";
    return -1;
  }

};

TEST_F(CrewHealth, WearOfShieldsReactorManeuverAndImpulseAddsUp) {
  EXPECT_NEAR(chanceAfter({{"reactor", 0.1}, {"maneuver", 0.1}, {"impulse", 0.1}, {"frontshield", 0.1},
                           {"rearshield", 0.1}}),
              0.4, 0.01);
}

TEST_F(CrewHealth, ALastCrewMemberHalvesTheChance) {
  ship.setRepairCrewCount(1);
  EXPECT_NEAR(chanceAfter({{"reactor", 0.1}, {"maneuver", 0.1}, {"impulse", 0.1}, {"frontshield", 0.1},
                           {"rearshield", 0.1}}),
              0.2, 0.01);
}

TEST_F(CrewHealth, RepairsOffsetDamage) {
  ship.setSystemHealth("impulse", 0.5);
  chanceAfter({});
  EXPECT_NEAR(chanceAfter({{"reactor", 0.3}, {"impulse", -0.3}}), 0, 0.01);
}

TEST_F(CrewHealth, AShipWithoutItsFeaturesLosesCrewOrCoolant) {
  for (const devour::ShipFeature& feature : devour::shipFeatures()) (ship.*feature.set)(false);
  ship.setMaxCoolant(10);
  const int crew = ship.getRepairCrewCount();
  bool coolant_lost = false;
  for (int hit = 0; hit < 40 && !coolant_lost; ++hit) {
    ship.setRepairCrewCount(crew).setMaxCoolant(10);
    game->crewHealth().crewFate(ship, 2);
    coolant_lost = ship.getMaxCoolant() < 10;
    if (coolant_lost) {
      EXPECT_EQ(ship.getRepairCrewCount(), crew);
      EXPECT_GE(ship.getMaxCoolant(), 5);
      EXPECT_LE(ship.getMaxCoolant(), 7.5);
    } else {
      EXPECT_EQ(ship.getRepairCrewCount(), crew - 1);
    }
    for (const devour::ShipFeature& feature : devour::shipFeatures()) EXPECT_FALSE((ship.*feature.has)());
  }
  EXPECT_TRUE(coolant_lost);
  EXPECT_GT(game->fieldsOf(ship).crew.reclaimable_coolant, 0);
}

}  // namespace
}  // namespace tarnholm::testing_devour
