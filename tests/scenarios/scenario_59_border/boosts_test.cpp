// Stored boosts: their pickups, the console buttons that spend them, the countdown and the
// run-out; and the coolant pump parts that mend a pump that battle damage halved.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

constexpr double kFar = 400000;
constexpr int kCombatBoost = 19;

class Boosts : public testing::Test {
 protected:
  void SetUp() override { ship = shipAt(game, "Atlantis", kFar, kFar); }
  border::BoostFields& boost(int salvage_kind) {
    const border::BoostKind* kind = border::boostOfKind(salvage_kind);
    return game->salvageFieldsOf(ship).boosts[static_cast<std::size_t>(kind - border::boostKinds().data())];
  }
  std::string caption(std::string_view key) {
    const ConsoleWidget* shown = widget(ship, key);
    return shown ? shown->caption : std::string();
  }
  const CombatManeuveringThrusters& thrusters() { return *ship.get<CombatManeuveringThrusters>(); }
  BorderGame game;
  Entity ship;
};

TEST_F(Boosts, APressRunsFiveMinutesAndTheButtonsComeBackOnBothConsolesAtTheEnd) {
  game.seat(ship, {"Helms", "Tactical"});
  scriptRolls(game, {kGood, kGood});
  pickUp(game, ship, kCombatBoost);
  pickUp(game, ship, kCombatBoost);
  EXPECT_EQ(boost(kCombatBoost).count, 2);
  EXPECT_EQ(caption("activate_cm_boost_button"), "C.M. Boost");
  EXPECT_EQ(caption("activate_cm_boost_button_tac"), "C.M. Boost");

  ASSERT_TRUE(game.session.pressButton(ship, "activate_cm_boost_button"));
  EXPECT_EQ(boost(kCombatBoost).count, 1);
  EXPECT_EQ(boost(kCombatBoost).active, true);
  EXPECT_EQ(widget(ship, "activate_cm_boost_button"), nullptr);
  EXPECT_EQ(widget(ship, "activate_cm_boost_button_tac"), nullptr);
  EXPECT_EQ(caption("cm_boost_activated_message"), "Combat maneuver boost (forward direction) ability increased");
  EXPECT_DOUBLE_EQ(thrusters().boost_speed, 400 + 200);
  EXPECT_DOUBLE_EQ(thrusters().strafe_speed, 250);

  // A good pickup while it runs stores a use and shows no button.
  scriptRolls(game, {kGood});
  pickUp(game, ship, kCombatBoost);
  EXPECT_EQ(boost(kCombatBoost).count, 2);
  EXPECT_EQ(widget(ship, "activate_cm_boost_button"), nullptr);

  game.session.run(30);
  EXPECT_EQ(caption("cm_boost_timer_info"), "C.M. Boost 4:29");
  EXPECT_EQ(caption("cm_boost_timer_info_tac"), "C.M. Boost 4:29");
  game.session.run(300 - 30 - 60 - 0.05 * 3);
  EXPECT_EQ(caption("cm_boost_timer_info"), "C.M. Boost 1:00");
  game.session.run(0.1);
  EXPECT_EQ(caption("cm_boost_timer_info"), "C.M. Boost 59");
  game.session.run(59.5);
  EXPECT_TRUE(boost(kCombatBoost).active.value());
  EXPECT_EQ(widget(ship, "activate_cm_boost_button"), nullptr);
  game.session.run(0.6);
  EXPECT_FALSE(boost(kCombatBoost).active.value());
  EXPECT_FALSE(boost(kCombatBoost).timer);
  EXPECT_EQ(widget(ship, "cm_boost_timer_info"), nullptr);
  EXPECT_EQ(widget(ship, "cm_boost_timer_info_tac"), nullptr);
  EXPECT_DOUBLE_EQ(thrusters().boost_speed, 400);
  EXPECT_EQ(caption("activate_cm_boost_button"), "C.M. Boost");
  EXPECT_EQ(caption("activate_cm_boost_button_tac"), "C.M. Boost");
}

TEST_F(Boosts, ButtonsGoOnlyToCrewedConsolesAndAPressWithNothingStoredOnlyTakesThemAway) {
  game.seat(ship, {"Tactical"});
  scriptRolls(game, {kGood});
  pickUp(game, ship, kCombatBoost);
  EXPECT_EQ(widget(ship, "activate_cm_boost_button"), nullptr);
  ASSERT_NE(widget(ship, "activate_cm_boost_button_tac"), nullptr);
  boost(kCombatBoost).count = 0;
  ASSERT_TRUE(game.session.pressButton(ship, "activate_cm_boost_button_tac"));
  EXPECT_EQ(widget(ship, "activate_cm_boost_button_tac"), nullptr);
  EXPECT_FALSE(boost(kCombatBoost).timer);
  EXPECT_EQ(widget(ship, "cm_boost_activated_message_tac"), nullptr);
}

TEST_F(Boosts, BadOutcomesTakeAStoredUseElseLowerTheValueForGood) {
  game.seat(ship, {"Helms", "Tactical"});
  ship.setCombatManeuver(450, 260);
  scriptRolls(game, {kGood, kBad, kBad, kBad});
  pickUp(game, ship, kCombatBoost);
  pickUp(game, ship, kCombatBoost);
  EXPECT_EQ(boost(kCombatBoost).count, 0);
  EXPECT_EQ(widget(ship, "activate_cm_boost_button"), nullptr);
  EXPECT_EQ(widget(ship, "activate_cm_boost_button_tac"), nullptr);
  EXPECT_EQ(caption("lost_cm_boost_message"),
            "The combat thrust booster retrieved disabled a combat thrust booster previously retrieved");
  EXPECT_NE(widget(ship, "lost_cm_boost_message_tac"), nullptr);
  EXPECT_DOUBLE_EQ(thrusters().boost_speed, 450);
  // Nothing stored: the row's value less 100, however often.
  pickUp(game, ship, kCombatBoost);
  pickUp(game, ship, kCombatBoost);
  EXPECT_DOUBLE_EQ(thrusters().boost_speed, 300);
  EXPECT_DOUBLE_EQ(thrusters().strafe_speed, 250);
  EXPECT_NE(widget(ship, "reduced_cm_boost_message"), nullptr);
}

TEST_F(Boosts, ReductionsOfOtherValuesCompound) {
  game.seat(ship, {"Helms"});
  const double impulse = ship.getImpulseMaxSpeed().forward;
  ship.setImpulseMaxSpeed(impulse, impulse / 2);
  scriptRolls(game, {kBad, kBad});
  pickUp(game, ship, 25);
  pickUp(game, ship, 25);
  EXPECT_NEAR(ship.getImpulseMaxSpeed().forward, impulse * 0.81, 1e-9);
  EXPECT_DOUBLE_EQ(ship.getImpulseMaxSpeed().reverse, ship.getImpulseMaxSpeed().forward);
  EXPECT_EQ(caption("reduced_impulse_message"), "The impulse overdrive retrieved slowed maximum impulse speed");
}

TEST_F(Boosts, AShipWithoutTheSystemIsToldSoWithoutARoll) {
  game.seat(ship, {"Helms", "Weapons"});
  ship.setWarpDrive(false).setJumpDrive(false);
  ship.remove<BeamWeapons>();
  scriptRolls(game, {});
  pickUp(game, ship, 26);
  pickUp(game, ship, 27);
  pickUp(game, ship, 22);
  EXPECT_EQ(caption("warp_message"), "The warp field shaper retrieved had no effect on your non-existent warp system");
  EXPECT_NE(widget(ship, "jump_message"), nullptr);
  EXPECT_EQ(caption("beam_message"),
            "The beam focusing crystal retrieved has had no effect on your non-existent beam weapon system");
  EXPECT_FALSE(boost(26).count);
  EXPECT_FALSE(boost(27).count);
}

TEST_F(Boosts, JumpRangeWithoutAKeptRangeStartsFromFiftyThousand) {
  game.seat(ship, {"Helms"});
  ship.setJumpDrive(true);
  game->fieldsOf(ship).max_jump_range.reset();
  game->fieldsOf(ship).min_jump_range.reset();
  scriptRolls(game, {kGood});
  pickUp(game, ship, 27);
  ASSERT_TRUE(game.session.pressButton(ship, "activate_jump_button"));
  EXPECT_DOUBLE_EQ(*game->fieldsOf(ship).max_jump_range, 55000);
  EXPECT_DOUBLE_EQ(*game->fieldsOf(ship).min_jump_range, 5000);
  const JumpDrive& drive = *ship.get<JumpDrive>();
  EXPECT_DOUBLE_EQ(drive.max_distance, 55000);
  EXPECT_DOUBLE_EQ(drive.min_distance, 5000);
}

TEST_F(Boosts, BeamDamageStopsAtTheFirstMountWithoutRange) {
  game.seat(ship, {"Weapons"});
  ship.setBeamWeapon(0, 90, 0, 1000, 6, 10).setBeamWeapon(1, 90, 0, 1000, 6, 10);
  ship.setBeamWeapon(2, 90, 0, 0, 6, 10).setBeamWeapon(3, 90, 0, 1000, 6, 10);
  scriptRolls(game, {kGood});
  pickUp(game, ship, 22);
  ASSERT_TRUE(game.session.pressButton(ship, "activate_beam_damage_button"));
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponDamage(0), 11);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponDamage(1), 11);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponDamage(2), 10);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponDamage(3), 10);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponCycleTime(0), 6);
  // At the run-out each mount walked loses 5 to 10 percent.
  game.session.run(300.1);
  for (const int mount : {0, 1}) {
    EXPECT_GE(ship.getBeamWeaponDamage(mount), 11 * 0.9 - 1e-9);
    EXPECT_LE(ship.getBeamWeaponDamage(mount), 11 * 0.95 + 1e-9);
  }
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponDamage(3), 10);
}

TEST_F(Boosts, BatteryButtonsStandOnTheTwoEngineeringConsolesItsMessagesReachAllThree) {
  game.seat(ship, {"Engineering", "Engineering+", "DamageControl"});
  scriptRolls(game, {kGood, kBad, kBad});
  pickUp(game, ship, 30);
  EXPECT_NE(widget(ship, "activate_battery_button"), nullptr);
  EXPECT_NE(widget(ship, "activate_battery_button_plus"), nullptr);
  pickUp(game, ship, 30);
  EXPECT_NE(widget(ship, "lost_battery_message_dmg"), nullptr);
  const double capacity = ship.getMaxEnergy();
  pickUp(game, ship, 30);
  EXPECT_DOUBLE_EQ(ship.getMaxEnergy(), capacity * 0.9);
  EXPECT_NE(widget(ship, "reduced_battery_message_plus"), nullptr);
}

// ---- coolant pumps --------------------------------------------------------------------------

TEST_F(Boosts, ADamagedReactorPumpGetsButtonsThatSpendAPartToMendIt) {
  // A stock ship: its pumps run at the default rate.
  game.seat(ship, {"Engineering", "DamageControl"});
  const double normal = 0.5;
  ASSERT_DOUBLE_EQ(ship.getSystemCoolantRate("reactor"), normal);
  // Parts picked up with every pump whole add no button.
  scriptRolls(game, {kGood, kGood});
  pickUp(game, ship, 32);
  EXPECT_EQ(game->salvageFieldsOf(ship).coolant_pump_part_count, 1);
  EXPECT_EQ(widget(ship, "coolant_pump_fix_buttonsreactor"), nullptr);
  EXPECT_EQ(caption("artifact_provided_coolant_pump_parts_message"),
            "The coolant pump assembly retrieved provided spare coolant pump parts that may be used to repair a "
            "damaged coolant pump");

  // The ship's capabilities all lost: the only fate left is the pump.
  ship.setCanLaunchProbe(false).setCanHack(false).setCanScan(false).setCanCombatManeuver(false);
  game->crewFate(ship, 101);
  EXPECT_DOUBLE_EQ(ship.getSystemCoolantRate("reactor"), normal / 2);
  EXPECT_EQ(caption("coolant_pump_damaged_message"), "Reactor coolant pump has been damaged");
  EXPECT_NE(widget(ship, "coolant_pump_damaged_message_dmg"), nullptr);
  EXPECT_EQ(caption("coolant_pump_fix_buttonsreactor"), "reactor C. Pump");
  EXPECT_EQ(caption("coolant_pump_fix_buttons_dmgreactor"), "reactor C. Pump");
  EXPECT_EQ(widget(ship, "coolant_pump_fix_buttons_plusreactor"), nullptr);
  // A halved pump is not halved again.
  game->crewFate(ship, 101);
  EXPECT_DOUBLE_EQ(ship.getSystemCoolantRate("reactor"), normal / 2);

  ASSERT_TRUE(game.session.pressButton(ship, "coolant_pump_fix_buttons_dmgreactor"));
  EXPECT_DOUBLE_EQ(ship.getSystemCoolantRate("reactor"), normal);
  EXPECT_EQ(game->salvageFieldsOf(ship).coolant_pump_part_count, 0);
  EXPECT_EQ(caption("coolant_pump_fixed_message_dmg"), "The reactor coolant pump has been repaired");
  EXPECT_EQ(widget(ship, "coolant_pump_fix_buttonsreactor"), nullptr);
  EXPECT_EQ(widget(ship, "coolant_pump_fix_buttons_dmgreactor"), nullptr);

  // With no part left, a press changes nothing and the buttons stay.
  game->crewFate(ship, 101);
  ASSERT_TRUE(game.session.pressButton(ship, "coolant_pump_fix_buttonsreactor"));
  EXPECT_DOUBLE_EQ(ship.getSystemCoolantRate("reactor"), normal / 2);
  EXPECT_NE(widget(ship, "coolant_pump_fix_buttonsreactor"), nullptr);
  EXPECT_EQ(widget(ship, "coolant_pump_fixed_message"), nullptr);
}

TEST_F(Boosts, ACrewFateRollAtOrAboveTheChanceChangesNothing) {
  ship.setCanLaunchProbe(false).setCanHack(false).setCanScan(false).setCanCombatManeuver(false);
  const double normal = ship.getSystemCoolantRate("reactor");
  game->crewFate(ship, 1);
  EXPECT_DOUBLE_EQ(ship.getSystemCoolantRate("reactor"), normal);
}

}  // namespace
}  // namespace tarnholm::testing_border
