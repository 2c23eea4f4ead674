// Player ships: their set-up by type, the reputation grant, and the crew health check with the
// consequences of damage and the reclaim of spilled coolant.
#include <gtest/gtest.h>

#include <set>

#include "host/components/all.h"
#include "scenarios/scenario_55_ravidavuRedodi/fields.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"

namespace tarnholm::ravidavu_test {
namespace {

using ravidavu::PlayerFields;

TEST(RavidavuPlayers, APlayerFighterGetsItsJumpDriveBeamsAndCoolingButtons) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Player Fighter", 400000, 400000);
  const PlayerFields& fields = game->fieldsOf(ship);
  EXPECT_EQ(fields.shipScore, 7);
  EXPECT_EQ(fields.maxCargo, 3);
  EXPECT_EQ(fields.cargo, 3);
  EXPECT_EQ(fields.autoCoolant, false);
  const auto* jump = ship.get<JumpDrive>();
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->min_distance, 3000);
  EXPECT_EQ(jump->max_distance, 40000);
  const auto* beams = ship.get<BeamWeapons>();
  ASSERT_NE(beams, nullptr);
  ASSERT_GE(beams->mounts.size(), 2U);
  EXPECT_EQ(beams->mounts[0].range, 1200);
  EXPECT_EQ(beams->mounts[0].damage_type, "emp");
  EXPECT_EQ(beams->mounts[0].arc, 20);
  EXPECT_EQ(beams->mounts[1].range, 1000);
  EXPECT_EQ(beams->mounts[1].arc, 30);
  EXPECT_EQ(ship.getLongRangeRadarRange(), 15000);
  game.session.step();
  const std::string call_sign = ship.getCallSign();
  EXPECT_EQ(widget(ship, "enableAutoCool" + call_sign), nullptr) << "no engineer aboard yet";
  game.seat(ship, {"Engineering"});
  game.session.step();
  const ConsoleWidget* on = widget(ship, "enableAutoCool" + call_sign);
  const ConsoleWidget* off = widget(ship, "disableAutoCool" + call_sign);
  ASSERT_NE(on, nullptr);
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(on->caption, "Auto cool");
  EXPECT_EQ(on->position, "Engineering");
  EXPECT_EQ(off->caption, "Manual cool");
  ASSERT_TRUE(game.session.pressButton(ship, "enableAutoCool" + call_sign));
  EXPECT_EQ(game->fieldsOf(ship).autoCoolant, true);
  ASSERT_TRUE(game.session.pressButton(ship, "disableAutoCool" + call_sign));
  EXPECT_EQ(game->fieldsOf(ship).autoCoolant, false);
}

TEST(RavidavuPlayers, TheCoolingPairGoesToEngineeringBeforeEngineeringPlus) {
  for (const bool both : {true, false}) {
    RavidavuGame game;
    const Entity ship = shipAt(game, "MP52 Hornet", 400000, 400000);
    if (both) game.seat(ship, {"Engineering"});
    game.seat(ship, {"Engineering+"});
    game.session.step();
    const std::string call_sign = ship.getCallSign();
    EXPECT_EQ(widget(ship, "enableAutoCool" + call_sign) != nullptr, both);
    EXPECT_EQ(widget(ship, "enableAutoCoolPlus" + call_sign) != nullptr, !both);
    EXPECT_EQ(widget(ship, "disableAutoCoolPlus" + call_sign) != nullptr, !both);
  }
}

TEST(RavidavuPlayers, ASaipanTakesALeftoverNameAndTheFallbackRow) {
  RavidavuGame game;
  const std::set<std::string> leftovers{"Thalaquill", "Maryborn", "Marevane"};
  for (int n = 0; n < 4; ++n) {
    const Entity ship = shipAt(game, "Saipan", 400000, 400000 + 1000.0 * n);
    EXPECT_TRUE(leftovers.contains(ship.getCallSign())) << ship.getCallSign();
    EXPECT_EQ(game->fieldsOf(ship).shipScore, 24);
    EXPECT_EQ(game->fieldsOf(ship).maxCargo, 5);
    EXPECT_TRUE(ship.hasWarpDrive());
  }
  // Drawn with replacement: the three names serve any number of ships.
  EXPECT_EQ(game->player_ship_names.at("Leftovers").size(), 3U);
}

TEST(RavidavuPlayers, ATypesNamesAreEachGivenOnceAndThenTheShipKeepsItsOwn) {
  RavidavuGame game;
  std::set<std::string> names;
  for (int n = 0; n < 8; ++n) names.insert(shipAt(game, "Atlantis", 400000, 1000.0 * n).getCallSign());
  EXPECT_EQ(names.size(), 8U);
  const Entity ninth = game.session.spawnPlayerShip("Atlantis");
  const std::string own = ninth.getCallSign();
  game->setPlayers();
  EXPECT_EQ(ninth.getCallSign(), own);
  EXPECT_EQ(game->fieldsOf(ninth).shipScore, 52);
}

TEST(RavidavuPlayers, PausedTicksGrantTheReputationOnceAndFollowTheCoolant) {
  RavidavuGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  const double before = ship.getReputationPoints().value_or(0);
  game.session.stepPaused();
  const std::string call_sign = ship.getCallSign();
  EXPECT_EQ(ship.getReputationPoints(), before + 174);
  ship.setMaxCoolant(7);
  for (int n = 0; n < 3; ++n) game.session.stepPaused();
  EXPECT_EQ(ship.getReputationPoints(), before + 174);
  EXPECT_EQ(ship.getCallSign(), call_sign);
  EXPECT_EQ(game->fieldsOf(ship).crew.initialCoolant, 7);
}

// ---- crew health ----------------------------------------------------------------------------------

// A ship whose check is due at the next tick, with `crew` repair crew: the timer stands at 0.
Entity dueShip(RavidavuGame& game, int crew, std::string_view template_name = "Atlantis") {
  const Entity ship = shipAt(game, template_name, 400000, 400000);
  ship.setRepairCrewCount(crew);
  CrewHealth& health = game->crewHealth();
  health.healthCheck(health.healthCheckTimer());
  EXPECT_EQ(health.healthCheckTimer(), 0);
  return ship;
}

// The draws queued and not yet made, of both generators: which consequence befalls a ship is
// drawn from the second.
std::size_t pendingDraws(RavidavuGame& game) {
  return game.host().rng().pendingTestDraws() + game.host().scriptRng().pendingTestDraws();
}

double reactorMark(RavidavuGame& game, Entity ship) {
  return game->fieldsOf(ship).crew.health[static_cast<std::size_t>(WornSystem::reactor)].prev;
}

int capabilities(Entity ship) {
  return int{ship.getCanLaunchProbe()} + int{ship.getCanHack()} + int{ship.getCanScan()} +
         int{ship.getCanCombatManeuver()} + int{ship.getCanSelfDestruct()};
}

// With one crew member, 0.4 lost since the last check is a chance of 0.2: a roll just below it
// costs a crew member, a roll of 0.2 costs nothing.
TEST(RavidavuCrew, OneMemberHalvesTheLossIntoTheChance) {
  for (const double roll : {0.1999, 0.2}) {
    RavidavuGame game;
    const Entity ship = dueShip(game, 1);
    game.seat(ship, {"Engineering"});
    ship.setSystemHealth("reactor", 0.6);
    game.host().rng().queueTestDraw(0, 1, roll);
    if (roll < 0.2) game.host().scriptRng().queueTestDraw(1, 2 + capabilities(ship), 1);
    game->crewHealth().healthCheck(0.05);
    EXPECT_EQ(pendingDraws(game), 0U) << roll;
    EXPECT_EQ(ship.getRepairCrewCount(), roll < 0.2 ? 0 : 1) << roll;
    const ConsoleWidget* message = widget(ship, "repairCrewFatality");
    EXPECT_EQ(message != nullptr, roll < 0.2) << roll;
    if (message) {
      EXPECT_EQ(message->caption, "One of your repair crew has perished");
    }
    EXPECT_DOUBLE_EQ(reactorMark(game, ship), 0.6);
  }
}

TEST(RavidavuCrew, ACheckInWhichRepairsOutweighLossesRollsNothing) {
  RavidavuGame game;
  const Entity ship = dueShip(game, 3);
  game->fieldsOf(ship).crew.health[static_cast<std::size_t>(WornSystem::reactor)].prev = 0.5;
  ship.setSystemHealth("maneuver", 0.7);
  game.host().rng().queueTestDraw(0, 1, 0);
  game->crewHealth().healthCheck(0.05);
  EXPECT_EQ(pendingDraws(game), 1U);
  EXPECT_EQ(ship.getRepairCrewCount(), 3);
  EXPECT_DOUBLE_EQ(game->crewHealth().healthCheckTimer(), 5.05);
}

TEST(RavidavuCrew, AShipThatLostEveryCapabilityHasTwoOutcomesLeft) {
  RavidavuGame game;
  const Entity ship = dueShip(game, 2);
  ship.setCanLaunchProbe(false).setCanHack(false).setCanScan(false).setCanCombatManeuver(false).setCanSelfDestruct(false);
  ship.setMaxCoolant(10);
  game.host().rng().queueTestDraw(0, 1, 0);
  game.host().scriptRng().queueTestDraw(1, 2, 2);
  game->crewHealth().crewFate(ship, 1);
  EXPECT_EQ(pendingDraws(game), 0U);
  EXPECT_LT(ship.getMaxCoolant(), 10);
  EXPECT_EQ(ship.getRepairCrewCount(), 2);
}

struct LossCase {
  double coolant;
  double low;
  double high;
  double share;
  double left;
};

// A loss of 25 to 50 percent from 10 up, 15 to 35 below; the spill that can be reclaimed is 80 to
// 100 percent of it, up to 20.
TEST(RavidavuCrew, ACoolantLossTakesItsShareOfTheCoolant) {
  const LossCase cases[] = {
      {12, 0.25, 0.5, 0.25, 9}, {12, 0.25, 0.5, 0.5, 6},  {10, 0.25, 0.5, 0.25, 7.5},
      {8, 0.15, 0.35, 0.15, 6.8}, {8, 0.15, 0.35, 0.35, 5.2}, {9.99, 0.15, 0.35, 0.15, 9.99 * 0.85},
  };
  for (const LossCase& c : cases) {
    RavidavuGame game;
    const Entity ship = dueShip(game, 2);
    game.seat(ship, {"Engineering+"});
    ship.setMaxCoolant(c.coolant);
    game.host().rng().queueTestDraw(0, 1, 0);
    game.host().scriptRng().queueTestDraw(1, 2 + capabilities(ship), 2);
    game.host().rng().queueTestDraw(c.low, c.high, c.share);
    game.host().rng().queueTestDraw(0.8, 1, 1);
    game->crewHealth().crewFate(ship, 1);
    EXPECT_EQ(pendingDraws(game), 0U) << c.coolant;
    EXPECT_NEAR(ship.getMaxCoolant(), c.left, 1e-9) << c.coolant;
    EXPECT_NEAR(game->fieldsOf(ship).crew.reclaimable_coolant, c.coolant - c.left, 1e-9);
    ASSERT_NE(widget(ship, "coolantLossPlus"), nullptr);
    EXPECT_EQ(widget(ship, "coolantLoss"), nullptr) << "nobody at Engineering";
  }
  RavidavuGame game;
  const Entity ship = dueShip(game, 2);
  ship.setMaxCoolant(12);
  game->fieldsOf(ship).crew.reclaimable_coolant = 19;
  game.host().rng().queueTestDraw(0, 1, 0);
  game.host().scriptRng().queueTestDraw(1, 2 + capabilities(ship), 2);
  game->crewHealth().crewFate(ship, 1);
  EXPECT_EQ(game->fieldsOf(ship).crew.reclaimable_coolant, 20);
}

TEST(RavidavuCrew, ALostCapabilityIsSwitchedOffAndReportedWhereItMatters) {
  RavidavuGame game;
  const Entity ship = dueShip(game, 2);
  game.seat(ship, {"Engineering", "Science", "Relay"});
  ASSERT_EQ(capabilities(ship), 5);
  // Outcome 5: the third capability still there, the scanners.
  game.host().rng().queueTestDraw(0, 1, 0);
  game.host().scriptRng().queueTestDraw(1, 7, 5);
  game->crewHealth().crewFate(ship, 1);
  EXPECT_FALSE(ship.getCanScan());
  EXPECT_TRUE(ship.getCanHack());
  EXPECT_EQ(widget(ship, "scan_damage_message")->caption, "The scanners have been damaged");
  EXPECT_NE(widget(ship, "scan_damage_message_science"), nullptr);
  EXPECT_EQ(widget(ship, "scan_damage_message_ops"), nullptr);
}

struct RevivalCase {
  std::string_view murphy;
  double passes;
  double fails;
};

TEST(RavidavuCrew, AShipWithoutCrewMayHaveOneRevived) {
  const RevivalCase cases[] = {{"Easy", 3.5, 3.51}, {"Normal", 3, 3.01}, {"Hard", 2, 2.01}};
  for (const RevivalCase& c : cases) {
    for (const double roll : {c.passes, c.fails}) {
      RavidavuGame game({{"Murphy", std::string(c.murphy)}});
      const Entity ship = dueShip(game, 0);
      game.seat(ship, {"Engineering"});
      game.host().rng().queueTestDraw(1, 100, roll);
      game->crewHealth().healthCheck(0.05);
      EXPECT_EQ(ship.getRepairCrewCount(), roll == c.passes ? 1 : 0) << c.murphy << " " << roll;
      EXPECT_EQ(widget(ship, "repairCrewRecovery") != nullptr, roll == c.passes);
    }
  }
}

struct ReclaimCase {
  double coolant;
  double reclaimable;
  double roll;
  double coolant_after;
  double reclaimable_after;
  bool told;
};

TEST(RavidavuCrew, SpilledCoolantComesBackNowAndThenUpToTwenty) {
  const ReclaimCase cases[] = {
      {10, 10, 4, 15, 5, true},       {19, 10, 4, 20, 5, true},     {10, 10, 4.01, 10, 10, false},
      {10, 1.5, 4, 10.75, 0.75, false}, {10, 0, 4, 10, 0, false},
  };
  for (const ReclaimCase& c : cases) {
    RavidavuGame game;
    const Entity ship = dueShip(game, 2);
    game.seat(ship, {"Engineering"});
    ship.setMaxCoolant(c.coolant);
    game->fieldsOf(ship).crew.reclaimable_coolant = c.reclaimable;
    game.host().rng().queueTestDraw(1, 100, c.roll);
    if (c.reclaimable > 0 && c.roll <= 4) game.host().rng().queueTestDraw(0.1, 0.5, 0.5);
    game->crewHealth().healthCheck(0.05);
    EXPECT_EQ(pendingDraws(game), 0U);
    EXPECT_NEAR(ship.getMaxCoolant(), c.coolant_after, 1e-9) << c.coolant << " " << c.reclaimable;
    EXPECT_NEAR(game->fieldsOf(ship).crew.reclaimable_coolant, c.reclaimable_after, 1e-9);
    EXPECT_EQ(widget(ship, "coolant_recovery") != nullptr, c.told) << c.coolant << " " << c.reclaimable;
  }
  // At 20 no roll is made.
  RavidavuGame game;
  const Entity ship = dueShip(game, 2);
  ship.setMaxCoolant(20);
  game.host().rng().queueTestDraw(1, 100, 1);
  game->crewHealth().healthCheck(0.05);
  EXPECT_EQ(pendingDraws(game), 1U);
}

TEST(RavidavuPlayers, EachShipsReputationFallsWithMurphy) {
  const struct {
    const char* murphy;
    double points;
  } cases[] = {{"Easy", 177}, {"Normal", 174}, {"Hard", 168}};
  for (const auto& c : cases) {
    RavidavuGame game({{"Murphy", c.murphy}});
    const Entity ship = game.session.spawnPlayerShip("Atlantis");
    const double before = ship.getReputationPoints().value_or(0);
    game.session.stepPaused();
    EXPECT_EQ(ship.getReputationPoints(), before + c.points) << c.murphy;
  }
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
