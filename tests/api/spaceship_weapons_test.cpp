#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class SpaceshipWeapons : public testing::Test {
 protected:
  /// A missile system with room for 10 of each type and `tubes` default tubes.
  Entity missileShip(int tubes = 2) {
    const Entity ship = Entity(host.createEntity()).setWeaponTubeCount(tubes);
    for (const char* type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) ship.setWeaponStorageMax(type, 10);
    return ship;
  }
  /// `count` beam mounts with their defaults and range 1000.
  Entity beamShip(int count) {
    const Entity ship = host.createEntity();
    for (int i = 0; i < count; ++i) ship.setBeamWeapon(i, 90, 0, 1000, 6, 8);
    return ship;
  }
  static void expectMountDefaultsBeyondTheFiveValues(const BeamMount& mount) {
    EXPECT_EQ(mount.turret_arc, 0.0);
    EXPECT_EQ(mount.turret_direction, 0.0);
    EXPECT_EQ(mount.turret_rotation_rate, 0.0);
    EXPECT_EQ(mount.texture, "texture/beam_orange.png");
    EXPECT_EQ(mount.energy_per_beam_fire, 3.0);
    EXPECT_EQ(mount.heat_per_beam_fire, 0.02);
    EXPECT_EQ(mount.arc_color, (Color{255, 0, 0, 128}));
    EXPECT_EQ(mount.arc_color_fire, (Color{255, 255, 0, 128}));
    EXPECT_EQ(mount.damage_type, "energy");
  }

  TestHost host{HostOptions{}, {.stock_data = false}};
};

// ---- missile storage ------------------------------------------------------------------------

TEST_F(SpaceshipWeapons, StorageTypesMatchInAnyCase) {
  struct Case {
    const char* written;
    const char* read;
    double MissileMagazine::*stock;
  };
  const std::vector<Case> cases{{"homing", "HOMING", &MissileMagazine::storage_homing},
                                {"NUKE", "Nuke", &MissileMagazine::storage_nuke},
                                {"mInE", "mine", &MissileMagazine::storage_mine},
                                {"emp", "EMP", &MissileMagazine::storage_emp},
                                {"Hvli", "hvli", &MissileMagazine::storage_hvli}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const Entity ship = missileShip();
    EXPECT_EQ(ship.setWeaponStorage(c.written, 3), ship);
    EXPECT_EQ(ship.getWeaponStorage(c.read), 3);
    EXPECT_EQ(ship.getWeaponStorageMax(c.read), 10);
    const MissileTubes& tubes = *ship.get<MissileTubes>();
    for (const Case& other : cases) {
      EXPECT_EQ((*tubes.magazine).*other.stock, other.stock == c.stock ? 3.0 : 0.0) << other.read;
    }
  }
}

TEST_F(SpaceshipWeapons, StorageIsLimitedToTheCapacityOnly) {
  TestHost stock;
  Environment env{stock};
  const Entity atlantis = env.PlayerSpaceship().setTemplate("Atlantis");
  ASSERT_EQ(atlantis.getWeaponStorageMax("Nuke"), 4);
  struct Case {
    int amount, expected;
  };
  for (const Case& c : {Case{99, 4}, Case{5, 4}, Case{4, 4}, Case{0, 0}, Case{-2, -2}}) {
    SCOPED_TRACE(c.amount);
    atlantis.setWeaponStorage("Nuke", c.amount);
    EXPECT_EQ(atlantis.getWeaponStorage("Nuke"), c.expected);
    EXPECT_EQ(atlantis.getWeaponStorageMax("Nuke"), 4);
  }
}

TEST_F(SpaceshipWeapons, LoweringTheCapacityLowersTheStockAndRaisingItKeepsIt) {
  const Entity ship = missileShip();
  ship.setWeaponStorageMax("Homing", 8).setWeaponStorage("Homing", 6);
  EXPECT_EQ(ship.setWeaponStorageMax("Homing", 2), ship);
  EXPECT_EQ(ship.getWeaponStorageMax("Homing"), 2);
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 2);
  ship.setWeaponStorageMax("Homing", 8);
  EXPECT_EQ(ship.getWeaponStorageMax("Homing"), 8);
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 2);
}

TEST_F(SpaceshipWeapons, UnknownTypesAndMissingMissileSystemsChangeNothing) {
  const Entity ship = missileShip();
  ship.setWeaponStorage("Homing", 5);
  for (const char* type : {"torpedo", "", "homing "}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(ship.setWeaponStorage(type, 7), ship);
    EXPECT_EQ(ship.setWeaponStorageMax(type, 1), ship);
    EXPECT_EQ(ship.getWeaponStorage(type), 0);
    EXPECT_EQ(ship.getWeaponStorageMax(type), 0);
  }
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 5);
  EXPECT_EQ(ship.getWeaponStorageMax("Homing"), 10);

  const Entity asteroid = host.createEntity();
  EXPECT_EQ(asteroid.setWeaponStorage("Homing", 5).setWeaponStorageMax("Homing", 5), asteroid);
  EXPECT_EQ(asteroid.getWeaponStorage("Homing"), 0);
  EXPECT_EQ(asteroid.getWeaponStorageMax("Homing"), 0);
  EXPECT_FALSE(asteroid.has<MissileTubes>());
}

TEST_F(SpaceshipWeapons, APickupHandsOverTheAmountWithoutLimit) {
  const Entity drop = host.createEntity();
  drop.getOrCreate<Pickup>();
  EXPECT_EQ(drop.setWeaponStorage("Homing", 6), drop);
  EXPECT_EQ(drop.get<Pickup>()->give_homing, 6.0);
  EXPECT_EQ(drop.getWeaponStorage("Homing"), 0);

  // An entity with both gets both: the stock limited, the amount handed over not.
  const Entity both = missileShip();
  both.getOrCreate<Pickup>();
  both.setWeaponStorage("emp", 25);
  EXPECT_EQ(both.getWeaponStorage("EMP"), 10);
  EXPECT_EQ(both.get<Pickup>()->give_emp, 25.0);
}

// ---- frequencies ----------------------------------------------------------------------------

TEST_F(SpaceshipWeapons, FrequenciesAreStoredIndicesWithoutRangeCheck) {
  const Entity ship = beamShip(1);
  ship.getOrCreate<Shields>();
  ship.get<BeamWeapons>()->aiming->frequency = 12;
  EXPECT_EQ(ship.setShieldsFrequency(25), ship);
  EXPECT_EQ(ship.getShieldsFrequency(), 25);
  EXPECT_EQ(ship.getBeamFrequency(), 12);

  const Entity asteroid = host.createEntity();
  EXPECT_EQ(asteroid.setShieldsFrequency(3), asteroid);
  EXPECT_FALSE(asteroid.has<Shields>());
  EXPECT_EQ(asteroid.getShieldsFrequency(), 0);
  EXPECT_EQ(asteroid.getBeamFrequency(), 0);
}

// ---- beam mounts ----------------------------------------------------------------------------

TEST_F(SpaceshipWeapons, MountGettersReadTheirFieldAndFallBackOutOfRange) {
  struct Case {
    const char* getter;
    double (Entity::*get)(int) const;
    double BeamMount::*field;
  };
  const std::vector<Case> cases{
      {"arc", &Entity::getBeamWeaponArc, &BeamMount::arc},
      {"direction", &Entity::getBeamWeaponDirection, &BeamMount::direction},
      {"range", &Entity::getBeamWeaponRange, &BeamMount::range},
      {"turret arc", &Entity::getBeamWeaponTurretArc, &BeamMount::turret_arc},
      {"turret direction", &Entity::getBeamWeaponTurretDirection, &BeamMount::turret_direction},
      {"turret rate", &Entity::getBeamWeaponTurretRotationRate, &BeamMount::turret_rotation_rate},
      {"cycle time", &Entity::getBeamWeaponCycleTime, &BeamMount::cycle_time},
      {"damage", &Entity::getBeamWeaponDamage, &BeamMount::damage},
      {"energy", &Entity::getBeamWeaponEnergyPerFire, &BeamMount::energy_per_beam_fire},
      {"heat", &Entity::getBeamWeaponHeatPerFire, &BeamMount::heat_per_beam_fire},
  };
  const Entity ship = beamShip(2);
  // A distinct value in every field of mount 1, so that a getter reading a neighbour shows.
  BeamMount& mount = ship.get<BeamWeapons>()->mounts[1];
  double value = 100.0;
  for (const Case& c : cases) mount.*c.field = ++value;
  const Entity asteroid = host.createEntity();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.getter);
    EXPECT_EQ((ship.*c.get)(1), mount.*c.field);
    EXPECT_EQ((ship.*c.get)(2), 0.0);
    EXPECT_EQ((ship.*c.get)(-1), 0.0);
    EXPECT_EQ((asteroid.*c.get)(0), 0.0);
  }
}

TEST_F(SpaceshipWeapons, SetBeamWeaponAppendsDefaultMountsUpToTheIndex) {
  const Entity ship = Entity(host.createEntity()).setBeamWeapon(0, 30, -15, 800, 4, 2);
  ship.setBeamWeaponTexture(0, "texture/beam_blue.png");
  EXPECT_EQ(ship.setBeamWeapon(3, 90, 180, 1000, 1, 1), ship);
  const auto& mounts = ship.get<BeamWeapons>()->mounts;
  ASSERT_EQ(mounts.size(), 4U);
  EXPECT_EQ(ship.getBeamWeaponArc(0), 30.0);
  EXPECT_EQ(ship.getBeamWeaponRange(0), 800.0);
  EXPECT_EQ(mounts[0].texture, "texture/beam_blue.png");
  for (std::size_t i : {1U, 2U}) {
    SCOPED_TRACE(i);
    const BeamMount& gap = mounts[i];
    EXPECT_EQ(gap.arc + gap.direction + gap.range + gap.cycle_time + gap.damage, 0.0);
    expectMountDefaultsBeyondTheFiveValues(gap);
  }
  const BeamMount& last = mounts[3];
  EXPECT_EQ(last.arc, 90.0);
  EXPECT_EQ(last.direction, 180.0);
  EXPECT_EQ(last.range, 1000.0);
  EXPECT_EQ(last.cycle_time, 1.0);
  EXPECT_EQ(last.damage, 1.0);
  expectMountDefaultsBeyondTheFiveValues(last);
}

TEST_F(SpaceshipWeapons, SetBeamWeaponKeepsTheMountsOtherFields) {
  const Entity ship = beamShip(1);
  ship.setBeamWeaponTurret(0, 200, 90, 5)
      .setBeamWeaponTexture(0, "texture/beam_blue.png")
      .setBeamWeaponEnergyPerFire(0, 4.5)
      .setBeamWeaponHeatPerFire(0, 0.05)
      .setBeamWeaponArcColor(0, 0, 0, 1, 1, 1, 1)
      .setBeamWeaponDamageType(0, "Kinetic");
  const BeamMount before = ship.get<BeamWeapons>()->mounts[0];
  ship.setBeamWeapon(0, 90, 0, 1000, 6, 8 * 1.1);
  const BeamMount& after = ship.get<BeamWeapons>()->mounts[0];
  EXPECT_DOUBLE_EQ(after.damage, 8.8);
  EXPECT_EQ(after.turret_arc, 200.0);
  EXPECT_EQ(after.turret_direction, 90.0);
  EXPECT_EQ(after.turret_rotation_rate, 5.0);
  EXPECT_EQ(after.texture, "texture/beam_blue.png");
  EXPECT_EQ(after.energy_per_beam_fire, 4.5);
  EXPECT_EQ(after.heat_per_beam_fire, 0.05);
  EXPECT_EQ(after.arc_color, before.arc_color);
  EXPECT_EQ(after.arc_color_fire, before.arc_color_fire);
  EXPECT_EQ(after.damage_type, "Kinetic");
}

TEST_F(SpaceshipWeapons, SetBeamWeaponCreatesTheBeamSystemButNotForANegativeIndex) {
  const Entity ship = host.createEntity();
  EXPECT_EQ(ship.setBeamWeapon(-1, 90, 0, 1000, 6, 8), ship);
  EXPECT_FALSE(ship.has<BeamWeapons>());
  ship.setBeamWeapon(0, 90, 0, 1000, 6, 8);
  EXPECT_EQ(ship.get<BeamWeapons>()->mounts.size(), 1U);
  EXPECT_TRUE(ship.hasSystem("beamweapons"));

  // Scripts walk the mounts until the range reads below 1.
  int mounts = 0;
  while (ship.getBeamWeaponRange(mounts) >= 1) ++mounts;
  EXPECT_EQ(mounts, 1);
}

TEST_F(SpaceshipWeapons, MountSettersWriteOnlyAnExistingMount) {
  struct Case {
    const char* setter;
    std::function<void(Entity, int)> apply;
    std::function<void(const BeamMount&)> expectWritten;
  };
  const std::vector<Case> cases{
      {"turret", [](Entity e, int i) { e.setBeamWeaponTurret(i, 200, 90, 5); },
       [](const BeamMount& m) {
         EXPECT_EQ(m.turret_arc, 200.0);
         EXPECT_EQ(m.turret_direction, 90.0);
         EXPECT_EQ(m.turret_rotation_rate, 5.0);
       }},
      {"texture", [](Entity e, int i) { e.setBeamWeaponTexture(i, "texture/beam_blue.png"); },
       [](const BeamMount& m) { EXPECT_EQ(m.texture, "texture/beam_blue.png"); }},
      {"energy", [](Entity e, int i) { e.setBeamWeaponEnergyPerFire(i, 9.0); },
       [](const BeamMount& m) { EXPECT_EQ(m.energy_per_beam_fire, 9.0); }},
      {"heat", [](Entity e, int i) { e.setBeamWeaponHeatPerFire(i, 0.1); },
       [](const BeamMount& m) { EXPECT_EQ(m.heat_per_beam_fire, 0.1); }},
      {"arc colour", [](Entity e, int i) { e.setBeamWeaponArcColor(i, 0, 0.5, 0, 0, 1.0, 0); },
       [](const BeamMount& m) {
         EXPECT_EQ(m.arc_color, (Color{0, 127.5, 0, 255}));
         EXPECT_EQ(m.arc_color_fire, (Color{0, 255, 0, 255}));
       }},
      {"damage type", [](Entity e, int i) { e.setBeamWeaponDamageType(i, "EMP"); },
       [](const BeamMount& m) { EXPECT_EQ(m.damage_type, "EMP"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setter);
    const Entity ship = beamShip(2);
    c.apply(ship, 2);
    c.apply(ship, -1);
    const auto& mounts = ship.get<BeamWeapons>()->mounts;
    ASSERT_EQ(mounts.size(), 2U);
    for (const BeamMount& mount : mounts) expectMountDefaultsBeyondTheFiveValues(mount);
    c.apply(ship, 1);
    c.expectWritten(mounts[1]);
    expectMountDefaultsBeyondTheFiveValues(mounts[0]);
  }
  const Entity asteroid = host.createEntity();
  for (const Case& c : cases) c.apply(asteroid, 0);
  EXPECT_FALSE(asteroid.has<BeamWeapons>());
}

// ---- missile tubes --------------------------------------------------------------------------

TEST_F(SpaceshipWeapons, TubeCountKeepsTheFirstTubesAndTheStocks) {
  const Entity ship = missileShip(2);
  ship.setWeaponStorage("Mine", 4);
  ship.setWeaponTubeDirection(1, 180).setWeaponTubeExclusiveFor(1, "Mine").setTubeLoadTime(1, 15);
  ship.get<MissileTubes>()->tubes[1].type_loaded = "Mine";

  EXPECT_EQ(ship.setWeaponTubeCount(3), ship);
  const auto& tubes = ship.get<MissileTubes>()->tubes;
  ASSERT_EQ(tubes.size(), 3U);
  EXPECT_EQ(ship.getWeaponTubeLoadType(1), "Mine");
  EXPECT_EQ(tubes[1].direction, 180.0);
  EXPECT_EQ(tubes[1].load_time, 15.0);
  EXPECT_TRUE(tubes[1].allow_mine);
  EXPECT_FALSE(tubes[1].allow_homing);
  EXPECT_EQ(tubes[2].direction, 0.0);
  EXPECT_EQ(tubes[2].size, "medium");
  EXPECT_EQ(ship.getWeaponTubeLoadType(2), std::nullopt);

  ship.setWeaponTubeCount(1);
  EXPECT_EQ(ship.getWeaponTubeCount(), 1);
  // Tube 1 was removed, not hidden: growing again brings a fresh one.
  ship.setWeaponTubeCount(2);
  EXPECT_EQ(ship.get<MissileTubes>()->tubes[1].direction, 0.0);
  EXPECT_EQ(ship.getWeaponTubeLoadType(1), std::nullopt);

  EXPECT_EQ(ship.getWeaponStorage("Mine"), 4);
  EXPECT_EQ(ship.getWeaponStorageMax("Mine"), 10);
}

TEST_F(SpaceshipWeapons, TubeCountCreatesTheMissileSystemAndTreatsNegativeAsZero) {
  const Entity ship = host.createEntity();
  EXPECT_EQ(ship.getWeaponTubeCount(), 0);
  ship.setWeaponTubeCount(0);
  EXPECT_TRUE(ship.hasSystem("missilesystem"));
  EXPECT_EQ(ship.getWeaponTubeCount(), 0);
  ship.setWeaponTubeCount(2).setWeaponTubeCount(-1);
  EXPECT_EQ(ship.getWeaponTubeCount(), 0);
}

TEST_F(SpaceshipWeapons, TubeGettersFallBackOutOfRange) {
  const Entity ship = missileShip(2);
  ship.setTubeSize(0, "large").setTubeLoadTime(0, 8);
  ship.get<MissileTubes>()->tubes[0].type_loaded = "HVLI";
  EXPECT_EQ(ship.getWeaponTubeLoadType(0), "HVLI");
  EXPECT_EQ(ship.getTubeSize(0), "large");
  EXPECT_EQ(ship.getTubeLoadTime(0), 8.0);
  const Entity asteroid = host.createEntity();
  struct Case {
    const char* what;
    Entity entity;
    int index;
  };
  for (const Case& c : {Case{"count", ship, ship.getWeaponTubeCount()}, Case{"far", ship, 5},
                        Case{"negative", ship, -1}, Case{"no tubes", asteroid, 0}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.entity.getWeaponTubeLoadType(c.index), std::nullopt);
    EXPECT_EQ(c.entity.getTubeSize(c.index), "none");
    EXPECT_EQ(c.entity.getTubeLoadTime(c.index), 0.0);
  }
}

TEST_F(SpaceshipWeapons, TubePermissionsByTypeInAnyCase) {
  // Homing, nuke, mine, EMP, HVLI.
  using Allowed = std::array<bool, 5>;
  struct Case {
    const char* what;
    std::function<void(Entity)> apply;
    Allowed expected;
  };
  const std::vector<Case> cases{
      {"exclusive", [](Entity e) { e.setWeaponTubeExclusiveFor(0, "mine"); },
       Allowed{false, false, true, false, false}},
      {"exclusive then allow",
       [](Entity e) { e.setWeaponTubeExclusiveFor(0, "HVLI").weaponTubeAllowMissle(0, "Emp"); },
       Allowed{false, false, false, true, true}},
      {"disallow", [](Entity e) { e.weaponTubeDisallowMissle(0, "NUKE"); }, Allowed{true, false, true, true, true}},
      {"exclusive for unknown", [](Entity e) { e.setWeaponTubeExclusiveFor(0, "torpedo"); },
       Allowed{false, false, false, false, false}},
      {"unknown", [](Entity e) { e.weaponTubeDisallowMissle(0, "torpedo").weaponTubeDisallowMissle(0, ""); },
       Allowed{true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Entity ship = missileShip(1);
    MissileTube& tube = ship.get<MissileTubes>()->tubes[0];
    tube.allow_homing = tube.allow_nuke = tube.allow_mine = tube.allow_emp = tube.allow_hvli = true;
    c.apply(ship);
    EXPECT_EQ((Allowed{tube.allow_homing, tube.allow_nuke, tube.allow_mine, tube.allow_emp, tube.allow_hvli}),
              c.expected);
  }
}

TEST_F(SpaceshipWeapons, TubeSettersWriteOnlyAnExistingTube) {
  const auto configure = [](Entity e, int index) {
    e.setWeaponTubeDirection(index, -90)
        .setTubeSize(index, "small")
        .setTubeLoadTime(index, 20)
        .setWeaponTubeExclusiveFor(index, "Nuke")
        .weaponTubeAllowMissle(index, "Homing");
  };
  const auto traits = [](const MissileTube& t) {
    return std::tuple(t.direction, t.size, t.load_time, t.allow_homing, t.allow_nuke, t.allow_mine, t.allow_emp,
                      t.allow_hvli);
  };
  const Entity ship = missileShip(2);
  const auto untouched = traits(MissileTube{});
  for (int index : {2, -1}) configure(ship, index);
  for (const MissileTube& tube : ship.get<MissileTubes>()->tubes) EXPECT_EQ(traits(tube), untouched);
  configure(ship, 1);
  const MissileTube& tube = ship.get<MissileTubes>()->tubes[1];
  EXPECT_EQ(tube.direction, -90.0);
  EXPECT_EQ(ship.getTubeSize(1), "small");
  EXPECT_EQ(ship.getTubeLoadTime(1), 20.0);
  EXPECT_TRUE(tube.allow_nuke);
  EXPECT_TRUE(tube.allow_homing);
  EXPECT_FALSE(tube.allow_mine);
  EXPECT_EQ(traits(ship.get<MissileTubes>()->tubes[0]), untouched);

  const Entity asteroid = host.createEntity();
  configure(asteroid, 0);
  EXPECT_FALSE(asteroid.has<MissileTubes>());
}

}  // namespace
}  // namespace tarnholm
