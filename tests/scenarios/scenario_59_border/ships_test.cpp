// The player ships of the border war: their set-up, the unique ships, the spinal beam and the
// information lines on their consoles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "host/console_widgets.h"
#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

struct TubeLook {
  double direction;
  bool homing, nuke, mine, emp, hvli;
  friend bool operator==(const TubeLook&, const TubeLook&) = default;
};

std::vector<TubeLook> tubesOf(Entity ship) {
  std::vector<TubeLook> tubes;
  for (const MissileTube& t : ship.get<MissileTubes>()->tubes) {
    tubes.push_back({t.direction, t.allow_homing, t.allow_nuke, t.allow_mine, t.allow_emp, t.allow_hvli});
  }
  return tubes;
}

struct Stock {
  int homing, nuke, mine, emp, hvli;
  friend bool operator==(const Stock&, const Stock&) = default;
};

Stock stockOf(Entity ship) {
  return {ship.getWeaponStorage("Homing"), ship.getWeaponStorage("Nuke"), ship.getWeaponStorage("Mine"),
          ship.getWeaponStorage("EMP"), ship.getWeaponStorage("HVLI")};
}

Stock capacityOf(Entity ship) {
  return {ship.getWeaponStorageMax("Homing"), ship.getWeaponStorageMax("Nuke"), ship.getWeaponStorageMax("Mine"),
          ship.getWeaponStorageMax("EMP"), ship.getWeaponStorageMax("HVLI")};
}

TEST(BorderUniqueShips, TheSimianKeepsItsForwardTubesAndTurnsTheRest) {
  BorderGame game;
  game->createPlayerShipSimian();
  const Entity simian = *game->playerSimian;
  EXPECT_EQ(tubesOf(simian), (std::vector<TubeLook>{{0, true, true, false, true, false},
                                                    {0, true, true, false, true, false},
                                                    {-90, true, false, false, false, false},
                                                    {90, true, false, false, false, false},
                                                    {180, false, false, true, false, false}}));
  EXPECT_EQ(capacityOf(simian), (Stock{10, 4, 6, 5, 10}));
  EXPECT_EQ(stockOf(simian), (Stock{10, 4, 6, 5, 10}));
  EXPECT_FALSE(simian.hasWarpDrive());
  EXPECT_TRUE(simian.hasJumpDrive());
  EXPECT_DOUBLE_EQ(simian.getHullMax(), 100);
  EXPECT_DOUBLE_EQ(simian.getBeamWeaponRange(0), 800);
  EXPECT_DOUBLE_EQ(simian.getBeamWeaponTurretArc(0), 270);
  EXPECT_EQ(game->fieldsOf(simian).max_jump_range, 20000);
}

TEST(BorderUniqueShips, TheBlazonGetsThreeNewTubesAndAFullLoad) {
  BorderGame game;
  game->createPlayerShipBlazon();
  const Entity blazon = *game->playerBlazon;
  EXPECT_EQ(tubesOf(blazon), (std::vector<TubeLook>{{-60, true, true, false, true, true},
                                                    {60, true, true, false, true, true},
                                                    {180, false, false, true, false, false}}));
  EXPECT_EQ(stockOf(blazon), (Stock{6, 2, 4, 2, 0}));
  EXPECT_DOUBLE_EQ(blazon.getBeamWeaponTurretArc(0), 60);
  EXPECT_DOUBLE_EQ(blazon.getBeamWeaponTurretDirection(1), 15);
  EXPECT_DOUBLE_EQ(blazon.getBeamWeaponRange(2), 1200);
  EXPECT_DOUBLE_EQ(blazon.getBeamWeaponTurretArc(2), 0);
  EXPECT_EQ(blazon.getShieldCount(), 2);
  EXPECT_DOUBLE_EQ(blazon.getShieldMax(1), 50);
  EXPECT_DOUBLE_EQ(blazon.getShieldLevel(1), 50);
}

TEST(BorderUniqueShips, TheStingCarriesNoNukesOrEMPs) {
  BorderGame game;
  game->createPlayerShipSting();
  const Entity sting = *game->playerSting;
  EXPECT_EQ(capacityOf(sting).nuke, 0);
  EXPECT_EQ(capacityOf(sting).emp, 0);
  EXPECT_EQ(stockOf(sting).mine, 3);
  const std::vector<TubeLook> tubes = tubesOf(sting);
  ASSERT_EQ(tubes.size(), 3u);
  EXPECT_EQ(tubes[0], (TubeLook{-90, true, false, false, false, true}));
  EXPECT_EQ(tubes[1], (TubeLook{90, true, false, false, false, true}));
  EXPECT_EQ(tubes[2], (TubeLook{180, false, false, true, false, false}));
  EXPECT_TRUE(sting.hasWarpDrive());
  EXPECT_FALSE(sting.hasJumpDrive());
}

TEST(BorderUniqueShips, TheNarsilHasSixTubesAndSideTurrets) {
  BorderGame game;
  game->createPlayerShipNarsil();
  const Entity narsil = *game->playerNarsil;
  const std::vector<TubeLook> tubes = tubesOf(narsil);
  ASSERT_EQ(tubes.size(), 6u);
  EXPECT_EQ(tubes[1], (TubeLook{90, false, false, false, false, true}));
  EXPECT_EQ(tubes[4], (TubeLook{90, true, true, false, true, true}));
  EXPECT_EQ(tubes[5], (TubeLook{180, false, false, true, false, false}));
  EXPECT_DOUBLE_EQ(narsil.getBeamWeaponDirection(3), 90);
  EXPECT_DOUBLE_EQ(narsil.getBeamWeaponTurretRotationRate(2), 0.5);
  EXPECT_DOUBLE_EQ(narsil.getImpulseMaxSpeed().forward, 70);
  EXPECT_EQ(narsil.getRepairCrewCount(), 4);
}

// The Spinstar with crew on both consoles that fire its beam.
class Spinstar : public testing::Test {
 protected:
  void SetUp() override {
    game->createPlayerShipSpinstar();
    ship = *game->playerSpinStar;
    game.seat(ship, {"Weapons", "Tactical"});
    game.session.step();
  }
  const border::SpinalFields& spine() { return *ship.get<border::SpinalFields>(); }
  BorderGame game;
  Entity ship;
};

TEST_F(Spinstar, BothButtonsInOneTickFireOnePeriodThenItCharges) {
  ASSERT_TRUE(spine().spine_button);
  ASSERT_TRUE(spine().spine_button_tactical);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponRange(4), 0);
  ASSERT_TRUE(game.session.pressButton(ship, "spine_button"));
  ASSERT_TRUE(game.session.pressButton(ship, "spine_button_tactical"));
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponRange(4), 2500);
  game.session.step();
  EXPECT_FALSE(spine().spine_button);
  EXPECT_FALSE(spine().spine_button_tactical);
  EXPECT_FALSE(game.session.pressButton(ship, "spine_button"));
  game.session.run(4.9);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponRange(4), 2500);
  game.session.run(0.2);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponRange(4), 0);
  EXPECT_FALSE(spine().spine_charge);
  game.session.run(29.9);
  EXPECT_FALSE(spine().spine_button);
  game.session.run(0.2);
  EXPECT_TRUE(spine().spine_button);
  EXPECT_TRUE(spine().spine_button_tactical);
}

TEST_F(Spinstar, AnUnmannedConsoleGetsItsButtonOnceTakenAndALossEndsTheCycle) {
  BorderGame other;
  other->createPlayerShipSpinstar();
  const Entity lone = *other->playerSpinStar;
  other.session.step();
  EXPECT_FALSE(lone.get<border::SpinalFields>()->spine_button);
  other.seat(lone, {"Tactical"});
  other.session.step();
  EXPECT_FALSE(lone.get<border::SpinalFields>()->spine_button);
  EXPECT_TRUE(lone.get<border::SpinalFields>()->spine_button_tactical);

  ASSERT_TRUE(game.session.pressButton(ship, "spine_button"));
  ship.destroy();
  game.session.step();
  EXPECT_FALSE(ship.isValid());
}

// The crew check comes for the ship once the shared timer falls below 0, not a step before: then
// the reactor's fall is weighed and its mark follows, and the timer starts again.
TEST(BorderCrewCheck, TheShipIsCheckedOnceTheTimerRunsOut) {
  BorderGame game;
  const Entity ship = shipAt(game, "Atlantis", 0, 0);
  const auto reactor = [&] {
    return game->fieldsOf(ship).crew.health[static_cast<std::size_t>(WornSystem::reactor)];
  };
  while (game->healthCheckTimer >= GameSession::kStep) {
    game.session.step();
    EXPECT_FALSE(reactor().healthy) << game->healthCheckTimer;
  }
  ship.setSystemHealth("reactor", 0.6);
  game.session.step();
  EXPECT_TRUE(reactor().healthy);
  EXPECT_NEAR(reactor().prev, 0.6, 0.01);
  EXPECT_DOUBLE_EQ(game->healthCheckTimer, GameSession::kStep + game->healthCheckTimerInterval);
}

TEST(BorderPlayerSetup, TheTypesRowOrTheDefaultsAndTheDrives) {
  BorderGame game;
  const Entity atlantis = shipAt(game, "Atlantis", 0, 0);
  const border::PlayerFields& fields = game->fieldsOf(atlantis);
  EXPECT_DOUBLE_EQ(fields.shipScore, 52);
  EXPECT_EQ(fields.cargo, 6);
  EXPECT_EQ(fields.maxRepairCrew, atlantis.getRepairCrewCount());
  EXPECT_EQ(fields.max_jump_range, 50000);
  EXPECT_EQ(fields.min_jump_range, 5000);
  ASSERT_TRUE(fields.normal_coolant_rate);
  EXPECT_EQ(fields.normal_coolant_rate->size(), 9u);

  const Entity striker = shipAt(game, "Striker", 0, 0);
  EXPECT_TRUE(striker.hasJumpDrive());
  EXPECT_EQ(game->fieldsOf(striker).max_jump_range, 40000);
  EXPECT_EQ(game->fieldsOf(striker).min_jump_range, 3000);

  // A type without a row: the defaults, a warp drive among them.
  game->createPlayerShipBlazon();
  const Entity blazon = *game->playerBlazon;
  blazon.setTypeName("Unlisted");
  game->setPlayer(blazon);
  EXPECT_DOUBLE_EQ(game->fieldsOf(blazon).shipScore, 24);
  EXPECT_EQ(game->fieldsOf(blazon).cargo, 5);
  EXPECT_TRUE(blazon.hasWarpDrive());
  EXPECT_DOUBLE_EQ(blazon.getWarpSpeed(), 500);
  EXPECT_DOUBLE_EQ(blazon.getLongRangeRadarRange(), 30000);
}

class PlayerInfo : public testing::Test {
 protected:
  static std::string lineOn(Entity ship, std::string_view key) {
    const auto* widgets = ship.get<ConsoleWidgets>();
    const ConsoleWidget* line = widgets ? widgets->find(key) : nullptr;
    return line ? line->caption : std::string();
  }
  BorderGame game;
};

TEST_F(PlayerInfo, TheNameAloneIsRefreshedEveryFiveSecondsOnCrewedConsoles) {
  const Entity ship = shipAt(game, "Atlantis", 0, 0);
  game.seat(ship, {"Helms", "Weapons"});
  ASSERT_TRUE(game.session.pressGM("+Show Player Info"));
  game.session.step();
  EXPECT_EQ(lineOn(ship, "name_helm"), "");
  game.session.run(4.9);
  EXPECT_EQ(lineOn(ship, "name_helm"), "");
  game.session.run(0.2);
  EXPECT_EQ(lineOn(ship, "name_helm"), ship.getCallSign());
  // The weapons flag is off until the GM turns it on.
  EXPECT_EQ(lineOn(ship, "name_weapons"), "");
  ASSERT_TRUE(game.session.pressGM(ship.getCallSign() + " Weapons"));
  game.session.run(5.1);
  EXPECT_EQ(lineOn(ship, "name_weapons"), ship.getCallSign());
  ASSERT_TRUE(game.session.pressGM("Omit Info"));
  game.session.step();
  EXPECT_EQ(lineOn(ship, "name_helm"), "");
  EXPECT_FALSE(game->fieldsOf(ship).name_helm);
}

TEST_F(PlayerInfo, TwoShipsTakeTurnsOfOneCounterOfDataLines) {
  const Entity first = shipAt(game, "Atlantis", 0, 0);
  const Entity second = shipAt(game, "Player Fighter", 0, 0);
  game.seat(first, {"Helms"});
  game.seat(second, {"Helms"});
  ASSERT_TRUE(game.session.pressGM("+Show Player Info"));
  ASSERT_TRUE(game.session.pressGM("More than Name"));
  // Name for five seconds, data for three, in turn.
  game.session.run(5.2);
  EXPECT_EQ(lineOn(first, "name_helm"), first.getCallSign());
  game.session.run(5.1);
  EXPECT_EQ(lineOn(first, "name_helm"), "Repair Crew: 3/3");
  EXPECT_EQ(lineOn(second, "name_helm"), "Hull: 60/60");
  game.session.run(3.1);
  EXPECT_EQ(lineOn(first, "name_helm"), first.getCallSign());
  game.session.run(5.1);
  EXPECT_EQ(lineOn(first, "name_helm"), "Shield: F:200/200 R:200/200");
  EXPECT_EQ(lineOn(second, "name_helm"), "Beams: 2, Tubes: 1");
  game.session.run(8.1);
  EXPECT_EQ(lineOn(first, "name_helm"), "Type: Atlantis");
  EXPECT_TRUE(lineOn(second, "name_helm").starts_with("Repair Crew: "));
}

}  // namespace
}  // namespace tarnholm::testing_border
