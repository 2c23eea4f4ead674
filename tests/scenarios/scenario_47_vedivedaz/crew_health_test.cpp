// The crew health check of the one ship: every five seconds, the chance scaled by the crew left,
// messages to the two engineering consoles only, and nothing but the timer once the ship is gone.
#include <gtest/gtest.h>

#include "host/console_widgets.h"
#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

TEST(ScavengerCrewHealth, AReactorLossOfFourTenthsScalesWithTheCrewLeft) {
  const struct {
    int crew;
    double chance;
  } cases[] = {{3, 0.4}, {2, 0.3}, {1, 0.2}};
  for (const auto& c : cases) {
    ScavengerGame game;
    const Entity p = game->player;
    p.setRepairCrewCount(c.crew).setSystemHealth("reactor", 0.6);
    EXPECT_NEAR(game->crewHealth().fatalityChance(p), c.chance, 1e-9) << c.crew;
  }
}

TEST(ScavengerCrewHealth, EveryFatalRollCostsACrewMemberHeardOnlyAtEngineering) {
  ScavengerGame game;
  const Entity p = game->player;
  EXPECT_FALSE(game->fieldsOf(p).crew.initialCoolant);
  game.seat(p, {"DamageControl"});
  const int crew = static_cast<int>(p.getRepairCrewCount());
  const double coolant = p.getMaxCoolant();
  game->crewHealth().crewFate(p, 1);
  EXPECT_EQ(static_cast<int>(p.getRepairCrewCount()), crew - 1);
  EXPECT_EQ(p.getMaxCoolant(), coolant);
  const auto* widgets = p.get<ConsoleWidgets>();
  EXPECT_TRUE(!widgets || !widgets->find("repairCrewFatalityDmg"));
  game.seat(p, {"Engineering"});
  game->crewHealth().crewFate(p, 1);
  widgets = p.get<ConsoleWidgets>();
  ASSERT_NE(widgets, nullptr);
  EXPECT_NE(widgets->find("repairCrewFatality"), nullptr);
}

TEST(ScavengerCrewHealth, ChecksComeEveryFiveSecondsAndOnlyTheTimerOnceTheShipIsGone) {
  ScavengerGame game;
  game.session.run(4.9);
  EXPECT_GT(game->crewHealth().healthCheckTimer(), 0);
  game.session.run(0.2);
  EXPECT_NEAR(game->crewHealth().healthCheckTimer(), 5, 0.06);
  const Entity p = game->player;
  p.setSystemHealth("reactor", -1);
  p.destroy();
  game.session.run(5.1);
  EXPECT_NEAR(game->crewHealth().healthCheckTimer(), 5, 0.11);
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
