#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/components/all.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;
using namespace upgrades;

// The docked interactive menu with enhancements: information, dispatch office, restock, enhance.
constexpr std::size_t kEnhanceEntry = 3;

PlayerShipFields::Map<int> allAt(int level) {
  PlayerShipFields::Map<int> levels;
  for (std::size_t s = 0; s < kUpgradeSystemCount; ++s) levels.emplace(systemKey(static_cast<UpgradeSystem>(s)), level);
  return levels;
}

class UpgradePaths : public CommsLibraryTest {
 protected:
  void SetUp() override {
    scenario->upgrade_paths.playerShipUpgradeDowngradeData();
    configure([&](CommsConfig& config) {
      config.upgrade_downgrade_path = true;
      config.stations_improve_ships = true;
    });
    home = station(100);
    CommsData& terms = record(home);
    terms.upgrade_offer = {{"Atlantis", {{"beam", 10}, {"hull", 10}, {"shield", 10}}}};
    // Every way is offered.
    terms.premium_thresh = terms.premium_trade_thresh = terms.standard_thresh = terms.trade_off_thresh = 0;
    crew = ship();
    fields(crew).upgrade_levels = allAt(1);
    fields(crew).shipScore = 10;
    dock(crew, home);
  }
  const TemplateUpgradePath& atlantis() const { return scenario->mission.upgrades().upgrade_path->at("Atlantis"); }
  /// The list of systems: enhance, then the upgrade-path reply.
  void openSystems() {
    ASSERT_TRUE(game.hail(crew, home));
    chooseAt(crew, kEnhanceEntry);
    chooseAt(crew, 0);
  }
  /// The ways page of the system.
  void openWays(std::string_view system) {
    openSystems();
    chooseStarting(crew, std::string(system) + ": ");
  }
  int level(std::string_view system) { return fields(crew).upgrade_levels->at(std::string(system)); }

  Entity home;
  Entity crew;
};

TEST_F(UpgradePaths, TheFourPricesRiseWithTheLevel) {
  struct Case {
    int level;
    std::vector<std::string> ways;
  };
  const Case cases[] = {
      {1,
       {"Premium (41 reputation)", "Standard (31 reputation)", "Trade off (21 reputation)", "Pit droid (11 reputation)",
        "Back"}},
      {4,
       {"Premium (50 reputation)", "Standard (40 reputation)", "Trade off (30 reputation)", "Pit droid (20 reputation)",
        "Back"}},
  };
  fields(crew).upgrade_levels->at("hull") = 5;  // the tandem system of the trade off
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    fields(crew).upgrade_levels->at("beam") = c.level;
    openWays("beam");
    EXPECT_EQ(replies(crew), c.ways);
  }
}

TEST_F(UpgradePaths, OnlyPitDroidIsOfferedBelowEveryThresholdAndWithoutOtherLevels) {
  CommsData& terms = record(home);
  terms.premium_thresh = terms.standard_thresh = terms.trade_off_thresh = 100;
  openSystems();
  firstPhrasing(4);
  chooseStarting(crew, "beam: ");
  EXPECT_EQ(replies(crew), (std::vector<std::string>{"Pit droid (11 reputation)", "Back"}));
  EXPECT_EQ(message(crew), "We've got one way to provide the beam upgrade (increase range by 25%):\n"
                           "Pit Droid: upgrade guaranteed, but another system may be modified.");
}

TEST_F(UpgradePaths, APremiumLevelFillsTheHullAndMovesTheScore) {
  fields(crew).upgrade_levels->at("hull") = 2;
  scenario->comms.upgradePlayerShip(crew, "beam");  // an unrelated level first: the score counts each
  crew.setHull(10);
  openWays("hull");
  choose(crew, "Premium (44 reputation)");
  EXPECT_EQ(level("hull"), 3);
  EXPECT_EQ(crew.getHullMax(), atlantis().hull.level(3)->max);
  EXPECT_EQ(crew.getHull(), crew.getHullMax());
  EXPECT_EQ(fields(crew).shipScore, 12);
  EXPECT_EQ(crew.getReputationPoints(), 1000 - 44);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(UpgradePaths, TradeOffAlwaysCostsTheHighestOtherSystemALevel) {
  fields(crew).upgrade_levels->at("hull") = 3;
  fields(crew).upgrade_levels->at("shield") = 2;
  openWays("beam");
  firstPhrasing(4);  // the confirmation, then the one the message names
  firstPhrasing(4);
  choose(crew, "Trade off (21 reputation)");
  EXPECT_EQ(level("beam"), 2);
  EXPECT_EQ(level("hull"), 2);
  EXPECT_EQ(level("shield"), 2);
  EXPECT_EQ(fields(crew).shipScore, 10);
  EXPECT_EQ(message(crew), "Upgrade complete. The upgrade has " + *atlantis().hull.level(2)->downgrade +
                               " on your hull system.");
}

TEST_F(UpgradePaths, CheaperWaysRiskTheirSideEffectsBelowFiftyLessTenPerDifficulty) {
  fields(crew).upgrade_levels->at("hull") = 3;
  // Pit droid: a roll of 40 at difficulty 1 is not below 40.
  openWays("beam");
  nextDraw(1, 100, 40);
  choose(crew, "Pit droid (11 reputation)");
  EXPECT_EQ(level("hull"), 3);
  EXPECT_TRUE(message(crew).ends_with(".")) << message(crew);

  // Standard: a roll below 40 degrades one rate, recording all nine first.
  openWays("beam");
  nextDraw(1, 100, 39);
  nextDraw(1, 3, 1);
  choose(crew, "Standard (34 reputation)");
  EXPECT_EQ(level("beam"), 3);
  ASSERT_TRUE(fields(crew).coolant_rate);
  EXPECT_EQ(fields(crew).coolant_rate->size(), 9U);
  int degraded = 0;
  for (const auto& [system, rate] : *fields(crew).coolant_rate) degraded += crew.getSystemCoolantRate(system) != rate;
  EXPECT_EQ(degraded, 1);
}

TEST_F(UpgradePaths, AGoodPaysOnceAtAStationThatHasGoods) {
  fields(crew).goods = {{"food", 2}, {"gold", 1}, {"optic", 0}};
  fields(crew).cargo = 3;
  openWays("beam");
  EXPECT_FALSE(offers(crew, "Trade (")) << "a station without goods takes none";

  record(home).goods = {{"nickel", {0, 10}}};
  openWays("beam");
  EXPECT_EQ(replies(crew).at(1), "Trade (gold)");  // never food
  choose(crew, "Trade (gold)");
  EXPECT_EQ(level("beam"), 2);
  EXPECT_EQ(fields(crew).goods.at("gold"), 0);
  EXPECT_EQ(fields(crew).cargo, 4);
  EXPECT_EQ(stationFields(home).good_traded_for_upgrade,
            (std::vector<std::string>{"food", "medicine", "gold"}));
  openWays("beam");
  EXPECT_FALSE(offers(crew, "Trade ("));
}

TEST_F(UpgradePaths, NoSystemAboveTheOffersMaximum) {
  record(home).upgrade_offer = {{"Atlantis", {{"beam", 3}}}};
  fields(crew).upgrade_levels->at("beam") = 3;
  openSystems();
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(UpgradePaths, PayingAfterUndockingChangesNothing) {
  openWays("beam");
  undock(crew);
  choose(crew, "Premium (41 reputation)");
  EXPECT_TRUE(replies(crew).empty());
  EXPECT_EQ(level("beam"), 1);
  EXPECT_EQ(crew.getReputationPoints(), 1000);
}

TEST_F(UpgradePaths, LevelsSetShieldsDrivesAndMagazines) {
  CommsLibrary& library = comms();
  // One shield segment to two, both full.
  fields(crew).upgrade_levels->at("shield") = 3;
  library.upgradePlayerShip(crew, "shield");
  ASSERT_EQ(crew.getShieldCount(), 2);
  EXPECT_EQ(crew.getShieldLevel(0), crew.getShieldMax(0));
  EXPECT_EQ(crew.getShieldLevel(1), crew.getShieldMax(1));

  // A jump drive comes charged and goes again.
  library.upgradePlayerShip(crew, "ftl");
  EXPECT_TRUE(crew.hasJumpDrive());
  EXPECT_EQ(crew.getJumpDriveCharge(), 20000);
  EXPECT_EQ(fields(crew).max_jump_range, 20000);
  library.downgradePlayerShip(crew, "ftl");
  EXPECT_FALSE(crew.hasJumpDrive());

  // Lower capacities cut the stocks above them; higher ones refill nothing.
  fields(crew).upgrade_levels->at("missiles") = 5;
  library.upgradePlayerShip(crew, "missiles");
  for (const char* type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) {
    crew.setWeaponStorage(type, crew.getWeaponStorageMax(type));
  }
  library.downgradePlayerShip(crew, "missiles");
  const OrdnanceCapacity& lower = *atlantis().ordnance.level(atlantis().missiles.level(5)->ord);
  EXPECT_EQ(crew.getWeaponStorage("Nuke"), lower.nuk);
  EXPECT_EQ(crew.getWeaponStorage("Mine"), lower.min);
  library.upgradePlayerShip(crew, "missiles");
  EXPECT_EQ(crew.getWeaponStorage("Nuke"), lower.nuk);
  EXPECT_EQ(fields(crew).shipScore, 10 + 1 + 1 - 1 + 1 - 1 + 1);
}

// Reads back on the ship every value that level 1 of each system sets.
void expectLevelOne(Entity ship, const TemplateUpgradePath& path, const PlayerShipFields& fields) {
  for (const upgrades::BeamMount& mount : path.beam.level(1)->mounts) {
    EXPECT_EQ(ship.getBeamWeaponArc(mount.idx), mount.arc) << "beam " << mount.idx;
    EXPECT_EQ(ship.getBeamWeaponDirection(mount.idx), mount.dir);
    EXPECT_EQ(ship.getBeamWeaponRange(mount.idx), mount.rng);
    EXPECT_EQ(ship.getBeamWeaponCycleTime(mount.idx), mount.cyc);
    EXPECT_EQ(ship.getBeamWeaponDamage(mount.idx), mount.dmg);
    EXPECT_EQ(ship.getBeamWeaponTurretArc(mount.idx), mount.turret ? mount.turret->tar : 0);
    EXPECT_EQ(ship.getBeamWeaponTurretRotationRate(mount.idx), mount.turret ? mount.turret->trt : 0);
  }
  const MissileLevel& missiles = *path.missiles.level(1);
  const TubeLayout& layout = *path.tube.level(missiles.tube);
  ASSERT_EQ(ship.getWeaponTubeCount(), static_cast<int>(layout.tubes.size()));
  const auto& tubes = ship.getChecked<MissileTubes>().tubes;
  for (const Tube& tube : layout.tubes) {
    const MissileTube& t = tubes.at(static_cast<std::size_t>(tube.idx));
    EXPECT_EQ(t.direction, tube.dir) << "tube " << tube.idx;
    EXPECT_EQ(t.load_time, tube.spd);
    EXPECT_EQ(t.size, tube.siz == 'S' ? "small" : tube.siz == 'L' ? "large" : "medium");
    EXPECT_EQ(t.allow_homing, (tube.types & kHom) != 0);
    EXPECT_EQ(t.allow_nuke, (tube.types & kNuk) != 0);
    EXPECT_EQ(t.allow_emp, (tube.types & kEmp) != 0);
    EXPECT_EQ(t.allow_mine, (tube.types & kMin) != 0);
    EXPECT_EQ(t.allow_hvli, (tube.types & kHvl) != 0);
  }
  const OrdnanceCapacity& capacity = *path.ordnance.level(missiles.ord);
  EXPECT_EQ(ship.getWeaponStorageMax("Homing"), capacity.hom);
  EXPECT_EQ(ship.getWeaponStorageMax("Nuke"), capacity.nuk);
  EXPECT_EQ(ship.getWeaponStorageMax("EMP"), capacity.emp);
  EXPECT_EQ(ship.getWeaponStorageMax("Mine"), capacity.min);
  EXPECT_EQ(ship.getWeaponStorageMax("HVLI"), capacity.hvl);

  const std::vector<double>& segments = path.shield.level(1)->segments;
  ASSERT_EQ(ship.getShieldCount(), static_cast<int>(std::min<std::size_t>(segments.size(), 2)));
  for (int i = 0; i < ship.getShieldCount(); ++i) {
    EXPECT_EQ(ship.getShieldMax(i), segments[static_cast<std::size_t>(i)]);
    EXPECT_EQ(ship.getShieldLevel(i), ship.getShieldMax(i));
  }
  EXPECT_EQ(ship.getHullMax(), path.hull.level(1)->max);
  EXPECT_EQ(ship.getHull(), ship.getHullMax());

  const ImpulseLevel& impulse = *path.impulse.level(1);
  EXPECT_EQ(ship.getImpulseMaxSpeed().forward, impulse.max_front);
  EXPECT_EQ(ship.getImpulseMaxSpeed().reverse, impulse.max_back);
  EXPECT_EQ(ship.getAcceleration(), impulse.accel_front);
  EXPECT_EQ(ship.getRotationMaxSpeed(), impulse.turn);
  EXPECT_EQ(ship.getCanCombatManeuver(), impulse.hasCombatManeuver());
  EXPECT_EQ(fields.combat_maneuver_capable, impulse.hasCombatManeuver());

  const FtlLevel& ftl = *path.ftl.level(1);
  EXPECT_EQ(ship.hasJumpDrive(), ftl.jump_long > 0);
  if (ftl.jump_long > 0) {
    EXPECT_EQ(ship.getJumpDriveCharge(), ftl.jump_long);
  }
  EXPECT_EQ(ship.hasWarpDrive(), ftl.warp > 0);
  if (ftl.warp > 0) {
    EXPECT_EQ(ship.getWarpSpeed(), ftl.warp);
  }

  const SensorsLevel& sensors = *path.sensors.level(1);
  EXPECT_EQ(ship.getLongRangeRadarRange(), sensors.long_range);
  EXPECT_EQ(ship.getShortRangeRadarRange(), sensors.short_range);
  EXPECT_EQ(fields.prox_scan, sensors.prox_scan);
  EXPECT_EQ(fields.normal_long_range_radar, sensors.long_range);
}

TEST_F(UpgradePaths, LevelOneOfEveryPlayerTemplateReadsBackOnTheShip) {
  int templates = 0;
  for (const auto& [name, path] : *scenario->mission.upgrades().upgrade_path) {
    const auto data = game.host().registries().findTemplate(name);
    if (!data || data->type != "playership") continue;
    SCOPED_TRACE(name);
    ++templates;
    const Entity player = game.spawnPlayerShip(name);
    ASSERT_TRUE(player.isValid());
    fields(player).upgrade_levels = allAt(2);
    for (std::size_t s = 0; s < kUpgradeSystemCount; ++s) {
      comms().downgradePlayerShip(player, systemKey(static_cast<UpgradeSystem>(s)));
    }
    EXPECT_EQ(*fields(player).upgrade_levels, allAt(1));
    expectLevelOne(player, path, fields(player));
  }
  EXPECT_EQ(templates, 18);
}

}  // namespace
}  // namespace tarnholm
