// What the escape mission relies on of the host, each shown once.
#include <gtest/gtest.h>

#include "scenarios/scenario_53_escape/escape_game.h"

namespace tarnholm::escape_test {
namespace {

TEST(EscapeHost, DestroyRunsNoDestructionCallback) {
  EscapeGame game;
  Escape& s = game.scenario();
  int called = 0;
  const Entity ship = s.CpuShip().setTemplate("Adder MK5");
  ship.onDestruction([&](Entity, Entity) { ++called; });
  ship.destroy();
  EXPECT_EQ(called, 0);
}

TEST(EscapeHost, PlayerShipsArePossibleWhileNewOnesAreOff) {
  EscapeGame game;
  Escape& s = game.scenario();
  EXPECT_FALSE(s.allowNewPlayerShips());
  const Entity ship = s.PlayerSpaceship().setTemplate("Repulse");
  EXPECT_TRUE(ship.isValid());
  EXPECT_EQ(ship.getFaction(), "Diver Uvud");
}

TEST(EscapeHost, PositionsNearTheJunkYardWork) {
  EscapeGame game;
  Escape& s = game.scenario();
  const Entity ship = s.CpuShip().setTemplate("Adder MK5").setPosition(910000, 150000);
  EXPECT_EQ(ship.getPosition().value_or(Vec2{}).x, 910000);
  bool found = false;
  for (const Entity& object : s.getObjectsInRadius(910000, 150000, 10)) found = found || object == ship;
  EXPECT_TRUE(found);
  EXPECT_TRUE(s.junkZone.isInside(ship));
}

TEST(EscapeHost, RepairStopsAtTheMaximum) {
  EscapeGame game({{"Murphy", "Easy"}});
  Escape& s = game.scenario();
  transferToPlunder(game);
  const Entity plunder = s.playerRepulse;
  for (const std::string_view system : escape::shipSystems()) {
    plunder.setSystemHealth(system, plunder.getSystemHealthMax(system));
  }
  plunder.setSystemHealth("impulse", 0.35);
  plunder.commandSetAutoRepair(true);
  game.session.run(120);
  EXPECT_DOUBLE_EQ(plunder.getSystemHealth("impulse"), 0.4) << "repaired up to the cap, never past it";
}

TEST(EscapeHost, HailsOpenOnlyOnIdleComms) {
  EscapeGame game;
  Escape& s = game.scenario();
  const Entity scrag = s.playerFighter;
  EXPECT_TRUE(s.brigStation.sendCommsMessage(scrag, "one"));
  EXPECT_EQ(game.lastLogEntry(scrag), "one");
  EXPECT_FALSE(s.brigStation.openCommsTo(scrag)) << "a hail already waits";
  EXPECT_FALSE(s.brigStation.sendCommsMessage(scrag, "two"));
  EXPECT_EQ(game.lastLogEntry(scrag), "two") << "logged although it did not get through";
}

}  // namespace
}  // namespace tarnholm::escape_test
