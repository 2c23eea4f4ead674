// The crew health check on outpost ships: the chance from lost health, the last crew member's
// halved chance, and the check's rhythm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_44_outpost/outpost_game.h"

namespace tarnholm::testing_outpost {
namespace {

TEST(OutpostCrewHealth, LostHealthBecomesTheChanceHalvedForTheLastCrewMember) {
  const struct {
    int crew;
    double reactor;
    double impulse;
    double chance;
  } cases[] = {{3, 0.6, 0.9, 0.5}, {1, 0.6, 0.9, 0.25}, {2, 0.6, 1.0, 0.4}, {3, 1.0, 1.0, 0}};
  for (const auto& c : cases) {
    OutpostGame game;
    const Entity ship = game.session.spawnPlayerShip("Atlantis");
    ship.setRepairCrewCount(c.crew);
    ship.setSystemHealth("reactor", c.reactor).setSystemHealth("impulse", c.impulse);
    EXPECT_NEAR(game->crewHealth().fatalityChance(ship), c.chance, 1e-9) << c.crew << " " << c.reactor;
    // The readings are the baselines now: nothing more was lost.
    EXPECT_NEAR(game->crewHealth().fatalityChance(ship), 0, 1e-9);
  }
}

TEST(OutpostCrewHealth, AShieldHitAndAReactorRepairCancelOut) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  ship.setSystemHealth("reactor", 0.7);
  game->crewHealth().fatalityChance(ship);
  ship.setSystemHealth("frontshield", 0.7).setSystemHealth("reactor", 1.0);
  EXPECT_NEAR(game->crewHealth().fatalityChance(ship), 0, 1e-9);
}

TEST(OutpostCrewHealth, ACertainChanceAlwaysCostsSomething) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  const auto state = [&] {
    return std::vector<double>{static_cast<double>(ship.getRepairCrewCount()), ship.getMaxCoolant(),
                               static_cast<double>(ship.getCanLaunchProbe()), static_cast<double>(ship.getCanHack()),
                               static_cast<double>(ship.getCanScan()),        static_cast<double>(ship.getCanCombatManeuver()),
                               static_cast<double>(ship.getCanSelfDestruct())};
  };
  const std::vector<double> before = state();
  game->crewHealth().crewFate(ship, 2);
  EXPECT_NE(state(), before);
}

TEST(OutpostCrewHealth, AFirstCheckComesAboutEightSecondsIn) {
  OutpostGame game;
  game.session.spawnPlayerShip("Atlantis");
  game.session.runWhile([&] { return game.session.time() < 7.9; }, 8);
  const double before = game->crewHealth().healthCheckTimer();
  EXPECT_GT(before, 0);
  game.session.run(0.5);
  EXPECT_GT(game->crewHealth().healthCheckTimer(), 7);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
