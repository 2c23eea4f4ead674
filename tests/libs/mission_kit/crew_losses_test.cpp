// The chance that damage costs a repair crew member, and the loss with its messages.
#include "libs/mission_kit/crew_losses.h"

#include <gtest/gtest.h>

#include "host/console_widgets.h"
#include "kit_world.h"

namespace tarnholm::testing_kit {
namespace {

Entity crewedShip(KitWorld& world, int crew) {
  const Entity ship = world.env.PlayerSpaceship().setTemplate("Atlantis");
  ship.setRepairCrewCount(crew);
  return ship;
}

TEST(KitCrewLosses, TheChanceSumsTheFallsSinceTheBaselines) {
  const struct {
    const char* what;
    int crew;
    double reactor_before, reactor, impulse;
    double chance;
  } cases[] = {
      {"a third of the reactor", 3, 1.0, 0.7, 1.0, 0.3},
      {"the same with the last crew member", 1, 1.0, 0.7, 1.0, 0.15},
      {"two falls", 2, 1.0, 0.8, 0.6, 0.6},
      {"a repair offsets a fall", 2, 0.5, 0.8, 0.7, 0.0},
  };
  for (const auto& c : cases) {
    KitWorld world;
    const Entity ship = crewedShip(world, c.crew);
    HealthBaselines prev{};
    prev[static_cast<std::size_t>(WornSystem::reactor)] = c.reactor_before;
    ship.setSystemHealth("reactor", c.reactor);
    ship.setSystemHealth("impulse", c.impulse);
    EXPECT_NEAR(crewFatalityChance(ship, prev), c.chance, 1e-9) << c.what;
    // The baselines now hold the present health: the same damage counts no more.
    EXPECT_NEAR(crewFatalityChance(ship, prev), 0, 1e-9) << c.what;
    EXPECT_DOUBLE_EQ(*prev[static_cast<std::size_t>(WornSystem::reactor)], c.reactor) << c.what;
  }
}

TEST(KitCrewLosses, ALossAtItsChanceTellsTheStaffedEngineeringConsoles) {
  KitWorld world;
  const Entity ship = crewedShip(world, 4);
  crewFate(world.env, ship, 0);
  EXPECT_EQ(ship.getRepairCrewCount(), 4);
  ASSERT_TRUE(world.host.players().seatCrew(ship, "Engineering+"));
  crewFate(world.env, ship, 1);
  EXPECT_EQ(ship.getRepairCrewCount(), 3);
  const auto* widgets = ship.get<ConsoleWidgets>();
  ASSERT_NE(widgets, nullptr);
  EXPECT_EQ(widgets->find("repairCrewFatality"), nullptr);
  ASSERT_NE(widgets->find("repairCrewFatalityPlus"), nullptr);
  EXPECT_EQ(widgets->find("repairCrewFatalityPlus")->caption, "One of your repair crew has perished");
}

}  // namespace
}  // namespace tarnholm::testing_kit
