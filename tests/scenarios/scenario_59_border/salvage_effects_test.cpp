// What a salvage pickup does: the chance rule, system health, capabilities and ship values,
// probes, missiles and cargo, and the effect messages on the crewed consoles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

constexpr double kFar = 400000;

// An Atlantis far out with a crew on the consoles that `positions` names.
class Pickups : public testing::Test {
 protected:
  void SetUp() override { ship = shipAt(game, "Atlantis", kFar, kFar); }
  std::string message(std::string_view key) {
    const ConsoleWidget* shown = widget(ship, key);
    return shown ? shown->caption : std::string();
  }
  BorderGame game;
  Entity ship;
};

// ---- the chance rule -----------------------------------------------------------------------

// Hull salvage tells the outcome by its message: repaired for good, damaged for bad.
int goodOutcomes(BorderGame& game, Entity ship, int pickups, std::string_view scanned_by = {},
                 std::string_view state = "simplescan") {
  int good = 0;
  for (int n = 0; n < pickups; ++n) {
    ship.removeCustom("artifact_increase_hull_message").removeCustom("artifact_decrease_hull_message");
    const Vec2 at = *ship.getPosition();
    const Entity item = game->wreckModCreate(16, at.x, at.y);
    if (!scanned_by.empty()) item.setScanStateByFaction(scanned_by, state);
    game.session.step();
    good += widget(ship, "artifact_increase_hull_message") ? 1 : 0;
  }
  return good;
}

TEST_F(Pickups, AThresholdOfOneNeverSucceedsAndOneAbove100Always) {
  game.seat(ship, {"Engineering"});
  struct Case {
    double threshold;
    int good;
  };
  // Normal Murphy: the threshold is the base less 8 points.
  for (const Case c : {Case{1, 0}, Case{0.5, 0}, Case{100.001, 60}, Case{150, 60}}) {
    SCOPED_TRACE(c.threshold);
    game->base_wreck_mod_positive = c.threshold + 8;
    EXPECT_EQ(goodOutcomes(game, ship, 60), c.good);
  }
}

TEST(BorderSalvageChance, AScanByTheShipsFactionRaisesTheThresholdByFivePerDifficulty) {
  struct Case {
    const char* murphy;
    double bonus;
  };
  for (const Case c : {Case{"Quixotic", 25}, Case{"Easy", 2.5}}) {
    SCOPED_TRACE(c.murphy);
    BorderGame game({{"Murphy", c.murphy}});
    const Entity ship = shipAt(game, "Atlantis", kFar, kFar);
    game.seat(ship, {"Engineering"});
    const double unscanned = game->base_wreck_mod_positive - game->mission.difficultyLevel() * game->wreck_mod_interval;
    // A roll just below the scanned threshold succeeds only for a scanned item, one at it never.
    const struct {
      std::string_view by;
      std::string_view state;
      double roll;
      int good;
    } rows[] = {
        {"Diver Uvud", "simplescan", unscanned + c.bonus - 0.01, 1},
        {"Diver Uvud", "fullscan", unscanned + c.bonus - 0.01, 1},
        {"Diver Uvud", "fullscan", unscanned + c.bonus, 0},
        {"Diver Uvud", "friendorfoeidentified", unscanned + c.bonus - 0.01, 0},
        {"Radadir", "fullscan", unscanned + c.bonus - 0.01, 0},
        {{}, {}, unscanned - 0.01, 1},
        {{}, {}, unscanned, 0},
    };
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.by) + " " + std::string(row.state));
      scriptRolls(game, {row.roll});
      EXPECT_EQ(goodOutcomes(game, ship, 1, row.by, row.state), row.good);
    }
  }
}

TEST_F(Pickups, TheEffectAppliesWithNobodyAtTheConsolesAndOnlyCrewedOnesAreTold) {
  ship.setHull(100);
  scriptRolls(game, {kGood, kGood});
  pickUp(game, ship, 16);
  EXPECT_DOUBLE_EQ(ship.getHull(), std::min(110.0, ship.getHullMax()));
  EXPECT_EQ(widget(ship, "artifact_increase_hull_message"), nullptr);
  game.seat(ship, {"Engineering+"});
  pickUp(game, ship, 16);
  EXPECT_EQ(widget(ship, "artifact_increase_hull_message"), nullptr);
  EXPECT_EQ(message("artifact_increase_hull_message_plus"), "The hull patch kit retrieved has repaired some hull damage");
  EXPECT_TRUE(game->salvageFieldsOf(ship).message_keys.contains("artifact_increase_hull_message_plus"));
}

// ---- system health --------------------------------------------------------------------------

TEST_F(Pickups, HealthMendsTheMaximumFirstThenTheHealthAndWearsEitherDown) {
  game.seat(ship, {"Engineering", "DamageControl"});
  struct Case {
    const char* what;
    std::vector<double> rolls;
    double max_before, health_before, max_after, health_after;
    const char* key;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"maximum capped", {kGood}, 0.97, 0.5, 1, 0.5, "artifact_improved_max_beam_health_message",
       "The beam emitter coupling retrieved has improved the beam system maximum health"},
      {"health", {kGood}, 1, 0.4, 1, 0.45, "artifact_improved_beam_health_message",
       "The beam emitter coupling retrieved has improved the beam system health"},
      {"health capped", {kGood}, 1, 0.98, 1, 1, "artifact_improved_beam_health_message", nullptr},
      {"no impact", {kGood}, 1, 1, 1, 1, "artifact_beam_health_message",
       "The beam emitter coupling retrieved has had no impact on an already healthy beam system"},
      {"damaged", {kBad, kGood}, 1, -0.98, 1, -1, "artifact_damaged_beam_health_message",
       "The beam emitter coupling retrieved has damaged the beam system health"},
      {"damaged at the floor", {kBad, kGood}, 1, -1, 1, -1, "artifact_damaged_beam_health_message", nullptr},
      {"damaged maximum", {kBad, kBad}, 0.5, 0.3, 0.45, 0.3, "artifact_damaged_max_beam_health_message",
       "The beam emitter coupling retrieved has damaged the beam system maximum health"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ship.setSystemHealthMax("beamweapons", c.max_before).setSystemHealth("beamweapons", c.health_before);
    scriptRolls(game, c.rolls);
    pickUp(game, ship, 1);
    EXPECT_NEAR(ship.getSystemHealthMax("beamweapons"), c.max_after, 1e-12);
    EXPECT_NEAR(ship.getSystemHealth("beamweapons"), c.health_after, 1e-12);
    ASSERT_NE(widget(ship, c.key), nullptr);
    ASSERT_NE(widget(ship, std::string(c.key) + "_dmg"), nullptr);
    if (c.text) {
      EXPECT_EQ(message(c.key), c.text);
    }
    ship.removeCustom(c.key);
  }
}

TEST_F(Pickups, WarpAndJumpSalvageOnAShipWithoutTheDriveDoNothing) {
  game.seat(ship, {"Engineering"});
  ship.setWarpDrive(false).setJumpDrive(false);
  scriptRolls(game, {});  // a roll would throw
  const std::size_t widgets = widgetCount(ship);
  const Entity warp = pickUp(game, ship, 4);
  const Entity jump = pickUp(game, ship, 5);
  EXPECT_FALSE(warp.isValid());
  EXPECT_FALSE(jump.isValid());
  EXPECT_EQ(widgetCount(ship), widgets);
}

TEST_F(Pickups, ShieldSalvageTreatsFrontAndRearApartOnTwoSegments) {
  game.seat(ship, {"Engineering"});
  ASSERT_GT(ship.getShieldCount(), 1);
  ship.setSystemHealthMax("rearshield", 0.9);
  scriptRolls(game, {kGood});
  pickUp(game, ship, 6);
  EXPECT_DOUBLE_EQ(ship.getSystemHealthMax("rearshield"), 0.95);
  EXPECT_NE(widget(ship, "artifact_improved_max_rear_shield_health_message"), nullptr);

  ship.setSystemHealthMax("rearshield", 1).setSystemHealth("frontshield", 1).setSystemHealth("rearshield", 1);
  scriptRolls(game, {kGood});
  pickUp(game, ship, 6);
  EXPECT_EQ(message("artifact_shield_health_message"),
            "The shield emitter array retrieved has had no impact on an already healthy shield system");

  // Bad: health (second roll succeeds) of the rear (third roll above 50).
  scriptRolls(game, {kBad, kGood, 51});
  pickUp(game, ship, 6);
  EXPECT_DOUBLE_EQ(ship.getSystemHealth("rearshield"), 0.95);
  EXPECT_DOUBLE_EQ(ship.getSystemHealth("frontshield"), 1);
  EXPECT_EQ(message("artifact_damaged_rear_shield_health_message"),
            "The shield emitter array retrieved has damaged the rear shield system health");
  scriptRolls(game, {kBad, kBad, 50});
  pickUp(game, ship, 6);
  EXPECT_DOUBLE_EQ(ship.getSystemHealthMax("frontshield"), 0.95);
  EXPECT_NE(widget(ship, "artifact_damaged_max_front_shield_health_message"), nullptr);
}

// ---- capabilities and ship values -----------------------------------------------------------

TEST_F(Pickups, CapabilitiesSwitchOnOrOffOrSayTheyDoNotEffectThem) {
  game.seat(ship, {"Science", "Operations"});
  struct Case {
    bool before;
    double roll;
    bool after;
    const char* key;
    const char* text;
  };
  for (const Case c : {Case{false, kGood, true, "artifact_enabled_scan_message", "has enabled the scanners"},
                       Case{true, kGood, true, "artifact_scan_message", "does not effect the scanners"},
                       Case{true, kBad, false, "artifact_disabled_scan_message", "has disabled the scanners"},
                       Case{false, kBad, false, "artifact_scan_message", "does not effect the scanners"}}) {
    SCOPED_TRACE(c.key);
    ship.setCanScan(c.before);
    scriptRolls(game, {c.roll});
    pickUp(game, ship, 9);
    EXPECT_EQ(ship.getCanScan(), c.after);
    EXPECT_EQ(message(c.key), std::string("The sensor processing core retrieved ") + c.text);
    EXPECT_NE(widget(ship, std::string(c.key) + "_ops"), nullptr);
    ship.removeCustom(c.key);
  }
}

TEST_F(Pickups, RadarRangeCompoundsAndShieldChargeTouchesOnlyTheSegmentsThePartNames) {
  const double range = ship.getLongRangeRadarRange();
  scriptRolls(game, {kGood, kGood, kBad});
  pickUp(game, ship, 13);
  pickUp(game, ship, 13);
  EXPECT_NEAR(ship.getLongRangeRadarRange(), range * 1.21, 1e-6);
  pickUp(game, ship, 13);
  EXPECT_NEAR(ship.getLongRangeRadarRange(), range * 1.21 * 0.9, 1e-6);

  BorderGame other;
  const Entity mono = shipAt(other, "Atlantis", kFar, kFar);
  mono.setShieldsMax({200});
  mono.setShields({100});
  scriptRolls(other, {kBad});
  pickUp(other, mono, 17);
  EXPECT_DOUBLE_EQ(mono.getShieldLevel(0), 90);
  EXPECT_EQ(mono.getShieldCount(), 1);

  ship.setShieldsMax({200, 200, 200});
  ship.setShields({100, 100, 100});
  scriptRolls(game, {kGood});
  pickUp(game, ship, 17);
  EXPECT_DOUBLE_EQ(ship.getShieldLevel(0), 110);
  EXPECT_DOUBLE_EQ(ship.getShieldLevel(1), 110);
  EXPECT_DOUBLE_EQ(ship.getShieldLevel(2), 100);
}

TEST_F(Pickups, RepairCrewNeverGoesBelowNone) {
  game.seat(ship, {"Engineering"});
  ship.setRepairCrewCount(0);
  scriptRolls(game, {kBad, kGood});
  pickUp(game, ship, 15);
  EXPECT_EQ(ship.getRepairCrewCount(), 0);
  EXPECT_EQ(message("artifact_repair_crew_message"),
            "The repair drone controller retrieved has had no effect on the number of repair crew: malfunction");
  pickUp(game, ship, 15);
  EXPECT_EQ(ship.getRepairCrewCount(), 1);
}

TEST_F(Pickups, EnergyMovesByATenthOfTheCapacity) {
  ship.setMaxEnergy(1000).setEnergy(500);
  scriptRolls(game, {kGood, kBad, kBad});
  pickUp(game, ship, 18);
  EXPECT_DOUBLE_EQ(ship.getEnergy(), 600);
  pickUp(game, ship, 18);
  pickUp(game, ship, 18);
  EXPECT_DOUBLE_EQ(ship.getEnergy(), 400);
}

// ---- probes, missiles, cargo ----------------------------------------------------------------

TEST_F(Pickups, ProbesAreRestockedOrHalvedOrNotEffected) {
  game.seat(ship, {"Relay"});
  const int capacity = ship.getMaxScanProbeCount();
  ASSERT_GT(capacity, 2);
  struct Case {
    int before;
    double roll;
    int after;
    const char* key;
  };
  for (const Case c : {Case{capacity, kGood, capacity, "artifact_probes_message"},
                       Case{1, kGood, capacity, "artifact_restocked_probes_message"},
                       Case{3, kBad, 1, "artifact_depleted_probes_message"},
                       Case{1, kBad, 0, "artifact_depleted_probes_message"},
                       Case{0, kBad, 0, "artifact_probes_message"}}) {
    SCOPED_TRACE(c.before);
    ship.setScanProbeCount(c.before);
    scriptRolls(game, {c.roll});
    pickUp(game, ship, 21);
    EXPECT_EQ(ship.getScanProbeCount(), c.after);
    ASSERT_NE(widget(ship, c.key), nullptr);
    ship.removeCustom(c.key);
  }
  ship.setScanProbeCount(capacity);
  scriptRolls(game, {kGood});
  pickUp(game, ship, 21);
  EXPECT_EQ(message("artifact_probes_message"), "The probe cache retrieved does not effect probe stock");
}

TEST_F(Pickups, MissilesFillTheWorstShortageOrHalveTheLargestStock) {
  game.seat(ship, {"Weapons", "Tactical"});
  const auto stock = [&](int nuke, int emp, int mine, int homing, int hvli) {
    for (const auto& [type, n] : std::vector<std::pair<std::string_view, int>>{
             {"Nuke", nuke}, {"EMP", emp}, {"Mine", mine}, {"Homing", homing}, {"HVLI", hvli}}) {
      ship.setWeaponStorageMax(type, 10).setWeaponStorage(type, n);
    }
  };
  stock(10, 7, 7, 10, 9);  // EMP and Mine short by three: the earlier goes first
  scriptRolls(game, {kGood});
  pickUp(game, ship, 24);
  EXPECT_EQ(ship.getWeaponStorage("EMP"), 10);
  EXPECT_EQ(ship.getWeaponStorage("Mine"), 7);
  EXPECT_EQ(message("artifact_restocked_missiles_message"), "The munitions crate retrieved has restocked your EMPs");
  EXPECT_NE(widget(ship, "artifact_restocked_missiles_message_tac"), nullptr);

  stock(10, 10, 10, 10, 10);
  scriptRolls(game, {kGood, kBad});
  pickUp(game, ship, 24);
  EXPECT_EQ(message("artifact_missiles_message"), "The munitions crate retrieved does not effect missile stocks");
  pickUp(game, ship, 24);
  EXPECT_EQ(ship.getWeaponStorage("Nuke"), 5);
  EXPECT_EQ(message("artifact_depleted_missiles_message"),
            "The munitions crate retrieved has depleted your stock of Nukes");

  stock(0, 0, 1, 0, 0);
  scriptRolls(game, {kBad, kBad});
  pickUp(game, ship, 24);
  EXPECT_EQ(ship.getWeaponStorage("Mine"), 0);
  ship.removeCustom("artifact_missiles_message");
  pickUp(game, ship, 24);
  EXPECT_EQ(message("artifact_missiles_message"), "The munitions crate retrieved does not effect missile stocks");

  ship.remove<MissileTubes>();
  scriptRolls(game, {});
  pickUp(game, ship, 24);
  EXPECT_EQ(message("artifact_missiles_message"),
            "The munitions crate retrieved does not effect your non-existent missile system");
}

TEST_F(Pickups, ACargoContainerAddsItsGoodOrIsWastedOrExplodes) {
  game.seat(ship, {"Relay", "Operations"});
  border::PlayerFields& fields = game->fieldsOf(ship);
  fields.cargo = 1;
  scriptRolls(game, {kGood, kGood});
  const Vec2 at = *ship.getPosition();
  const Entity container = game->wreckModCreate(border::kCargoKind, at.x, at.y);
  const std::string scanned = container.getDescription("simplescan");
  ASSERT_TRUE(scanned.starts_with("Cargo (type: "));
  const std::string good = scanned.substr(13, scanned.size() - 14);
  game.session.step();
  EXPECT_EQ(fields.goods[good], 1);
  EXPECT_EQ(fields.cargo, 0);
  EXPECT_EQ(message("good_added"), "One " + good + " added to ship inventory");
  EXPECT_NE(widget(ship, "good_added_ops"), nullptr);
  const border::Map<int> carried = fields.goods;
  pickUp(game, ship, border::kCargoKind);
  EXPECT_EQ(message("no_cargo_space"), "No cargo space available. Cargo wasted");
  EXPECT_EQ(fields.goods, carried);
  EXPECT_EQ(fields.cargo, 0);

  // A booby trap takes 1 to 3 hull points, never below 0.
  for (const double hull : {50.0, 0.5}) {
    ship.setHull(hull);
    scriptRolls(game, {kBad});
    pickUp(game, ship, border::kCargoKind);
    EXPECT_LE(ship.getHull(), std::max(0.0, hull - 1));
    EXPECT_GE(ship.getHull(), std::max(0.0, hull - 3));
    EXPECT_TRUE(message("cargo_sabotage").starts_with("Booby trapped cargo container."));
  }
  EXPECT_DOUBLE_EQ(ship.getHull(), 0);
}

TEST_F(Pickups, AShipDestroyedInTheTickPicksUpNothing) {
  const Vec2 at = *ship.getPosition();
  const Entity first = game->wreckModCreate(border::kCargoKind, at.x, at.y);
  const Entity second = game->wreckModCreate(16, at.x, at.y);
  // The first pickup's callback is replaced by one that destroys the ship.
  first.onPickup([](Entity, Entity p) { p.destroy(); });
  game.session.step();
  EXPECT_FALSE(ship.isValid());
  EXPECT_TRUE(second.isValid());
}

}  // namespace
}  // namespace tarnholm::testing_border
