#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "api/ship_template.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class ShipTemplateBasedObject : public testing::Test {
 protected:
  /// A ship at 80 of 100 hull points that cannot be destroyed by damage and has a destruction callback.
  Entity damagedShip() {
    const Entity ship = host.createEntity();
    ship.getOrCreate<Transform>();
    Hull& hull = *ship.getOrCreate<Hull>();
    hull.current = 80.0;
    hull.max = 100.0;
    hull.allow_destruction = false;
    hull.on_destruction = [](Entity, Entity) {};
    return ship;
  }
  void expectOtherHullFieldsKept(Entity ship) {
    const Hull& hull = *ship.get<Hull>();
    EXPECT_FALSE(hull.allow_destruction);
    EXPECT_TRUE(hull.on_destruction);
  }

  TestHost host;
};

TEST_F(ShipTemplateBasedObject, WithoutHullNothingIsCreated) {
  const Entity asteroid = host.createEntity();
  asteroid.getOrCreate<Transform>();
  EXPECT_EQ(asteroid.setHull(50.0), asteroid);
  EXPECT_EQ(asteroid.setHullMax(50.0), asteroid);
  EXPECT_FALSE(asteroid.has<Hull>());
  EXPECT_EQ(asteroid.getHull(), 0.0);
  EXPECT_EQ(asteroid.getHullMax(), 0.0);

  const Entity gone = damagedShip();
  gone.destroy();
  EXPECT_EQ(gone.setHull(50.0), gone);
  EXPECT_EQ(gone.getHull(), 0.0);
  EXPECT_EQ(gone.getHullMax(), 0.0);
}

TEST_F(ShipTemplateBasedObject, SetHullIsLimitedToZeroAndMax) {
  struct Case {
    double amount, expected;
  };
  for (const Case& c : {Case{-5.0, 0.0}, Case{500.0, 100.0}, Case{0.0, 0.0}, Case{42.5, 42.5}, Case{100.0, 100.0}}) {
    SCOPED_TRACE(c.amount);
    const Entity ship = damagedShip();
    EXPECT_EQ(ship.setHull(c.amount), ship);
    EXPECT_EQ(ship.getHull(), c.expected);
    EXPECT_EQ(ship.getHullMax(), 100.0);
    // Destruction at 0 is the host's business, not the setter's.
    EXPECT_TRUE(ship.isValid());
    expectOtherHullFieldsKept(ship);
  }
}

TEST_F(ShipTemplateBasedObject, SetHullMaxLowersTheHullButNeverRaisesIt) {
  const Entity ship = damagedShip();
  EXPECT_EQ(ship.setHullMax(50.0), ship);
  EXPECT_EQ(ship.getHull(), 50.0);
  EXPECT_EQ(ship.getHullMax(), 50.0);
  ship.setHullMax(200.0);
  EXPECT_EQ(ship.getHull(), 50.0);
  EXPECT_EQ(ship.getHullMax(), 200.0);
  ship.setHullMax(-10.0);
  EXPECT_EQ(ship.getHull(), 0.0);
  EXPECT_EQ(ship.getHullMax(), 0.0);
  expectOtherHullFieldsKept(ship);
}

/// A ship with one shield segment per (level, max) pair.
Entity shieldedShip(Host& host, std::initializer_list<ShieldSegment> segments) {
  const Entity ship = host.createEntity();
  ship.getOrCreate<Transform>();
  ship.getOrCreate<Shields>()->segments = segments;
  return ship;
}

using LevelAndMax = std::vector<std::pair<double, double>>;

LevelAndMax segmentsOf(Entity ship) {
  LevelAndMax out;
  for (const ShieldSegment& segment : ship.get<Shields>()->segments) out.emplace_back(segment.level, segment.max);
  return out;
}

TEST_F(ShipTemplateBasedObject, ShieldGettersTakeIndexFromZeroAndFallBackToZero) {
  const Entity ship = shieldedShip(host, {{80, 100}, {60, 90}});
  EXPECT_EQ(ship.getShieldCount(), 2);
  EXPECT_EQ(ship.getShieldLevel(1), 60.0);
  EXPECT_EQ(ship.getShieldMax(0), 100.0);
  for (int index : {-1, 2}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(ship.getShieldLevel(index), 0.0);
    EXPECT_EQ(ship.getShieldMax(index), 0.0);
  }
  const Entity asteroid = host.createEntity();
  EXPECT_EQ(asteroid.getShieldCount(), 0);
  EXPECT_EQ(asteroid.getFrontShieldMax(), 0.0);
  EXPECT_FALSE(asteroid.getShieldsActive());
  EXPECT_TRUE(ship.getShieldsActive());
}

TEST_F(ShipTemplateBasedObject, SetShieldsSetsExistingSegmentsOnlyAndDoesNotLimit) {
  const Entity ship = shieldedShip(host, {{80, 100}, {60, 90}});
  EXPECT_EQ(ship.setShields({50, 140, 30, 20}), ship);
  EXPECT_EQ(segmentsOf(ship), (LevelAndMax{{50, 100}, {140, 90}}));
  ship.setShields({10});
  EXPECT_EQ(segmentsOf(ship), (LevelAndMax{{10, 100}, {140, 90}}));
}

TEST_F(ShipTemplateBasedObject, SetShieldsMaxSetsTheSegmentCount) {
  const Entity ship = shieldedShip(host, {{80, 100}, {60, 90}});
  EXPECT_EQ(ship.setShieldsMax({50, 40, 30, 20}), ship);
  // Maxima change without touching levels; new segments start full.
  EXPECT_EQ(segmentsOf(ship), (LevelAndMax{{80, 50}, {60, 40}, {30, 30}, {20, 20}}));
  ship.setShieldsMax({100});
  EXPECT_EQ(segmentsOf(ship), (LevelAndMax{{80, 100}}));
}

TEST_F(ShipTemplateBasedObject, FrontAndRearFormsAddressSegmentsOneAndTwo) {
  const Entity single = shieldedShip(host, {{80, 100}});
  single.setRearShield(10).setRearShieldMax(10).setFrontShieldMax(120);
  EXPECT_EQ(segmentsOf(single), (LevelAndMax{{80, 120}}));
  EXPECT_EQ(single.getRearShield(), 0.0);

  const Entity four = shieldedShip(host, {{1, 10}, {2, 20}, {3, 30}, {4, 40}});
  four.setRearShield(15).setFrontShield(500);
  EXPECT_EQ(four.getRearShield(), 15.0);  // the right-hand segment
  EXPECT_EQ(four.getRearShieldMax(), 20.0);
  EXPECT_EQ(four.getFrontShield(), 500.0);
  EXPECT_EQ(four.getShieldLevel(2), 3.0);
}

TEST_F(ShipTemplateBasedObject, TypeNameSetsBothNamesAndCreatesTheComponent) {
  const Entity asteroid = host.createEntity();
  EXPECT_EQ(asteroid.getTypeName(), std::nullopt);
  EXPECT_EQ(asteroid.setTypeName("Prototype"), asteroid);
  EXPECT_EQ(asteroid.getTypeName(), "Prototype");
  EXPECT_EQ(asteroid.get<TypeName>()->localized, "Prototype");
}

TEST_F(ShipTemplateBasedObject, ComponentSettersDoNothingWithoutTheirComponent) {
  const Entity bare = host.createEntity();
  bare.setRepairDocked(true)
      .setSharesEnergyWithDocked(true)
      .setRadarTrace("arrow.png")
      .setImpulseSoundFile("sfx/engine_fighter.wav")
      .setCanBeDestroyed(true)
      .onTakingDamage([](Entity, Entity) {})
      .onTakingShieldDamage([](Entity, Entity) {})
      .onDestruction([](Entity, Entity) {});
  EXPECT_FALSE(bare.has<DockingBay>());
  EXPECT_FALSE(bare.has<RadarTrace>());
  EXPECT_FALSE(bare.has<ImpulseEngine>());
  EXPECT_FALSE(bare.has<Hull>());
  EXPECT_FALSE(bare.has<Shields>());
  EXPECT_FALSE(bare.getRepairDocked());
  EXPECT_FALSE(bare.getCanBeDestroyed());
}

TEST_F(ShipTemplateBasedObject, DockingServicesReadAndWriteTheirOwnFlag) {
  using Getter = bool (Entity::*)() const;
  using Setter = Entity (Entity::*)(bool) const;
  struct Case {
    const char* name;
    Getter get;
    Setter set;
    bool DockingBay::*flag;
  };
  const Case cases[] = {
      {"share_energy", &Entity::getSharesEnergyWithDocked, &Entity::setSharesEnergyWithDocked,
       &DockingBay::share_energy},
      {"repair", &Entity::getRepairDocked, &Entity::setRepairDocked, &DockingBay::repair},
      {"restock_probes", &Entity::getRestocksScanProbes, &Entity::setRestocksScanProbes, &DockingBay::restock_probes},
      {"restock_missiles", &Entity::getRestocksMissilesDocked, &Entity::setRestocksMissilesDocked,
       &DockingBay::restock_missiles},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity station = host.createEntity();
    station.getOrCreate<DockingBay>();
    (station.*c.set)(true);
    EXPECT_TRUE((station.*c.get)());
    const DockingBay& bay = *station.get<DockingBay>();
    const int flags_on = bay.share_energy + bay.repair + bay.restock_probes + bay.restock_missiles;
    EXPECT_EQ(flags_on, 1);
    EXPECT_TRUE(bay.*c.flag);
  }
}

TEST_F(ShipTemplateBasedObject, RadarIconAndEngineSoundAreWrittenWhenPresent) {
  const Entity ship = host.createEntity();
  ship.getOrCreate<RadarTrace>();
  ship.getOrCreate<ImpulseEngine>();
  ship.setRadarTrace("arrow.png").setImpulseSoundFile("sfx/engine_fighter.wav");
  EXPECT_EQ(ship.get<RadarTrace>()->icon, "radar/arrow.png");
  EXPECT_EQ(ship.get<ImpulseEngine>()->sound->file, "sfx/engine_fighter.wav");
}

TEST_F(ShipTemplateBasedObject, CallbacksStoredAfterTheTemplateSurviveItsReapplication) {
  ShipTemplate(host).setName("Callback hull").setHull(50).setShields({20});
  Environment env(host);
  int hull_hits = 0;
  int shield_hits = 0;
  const Entity early = env.CpuShip().onTakingDamage([&](Entity, Entity) { ++hull_hits; }).setTemplate("Callback hull");
  EXPECT_FALSE(early.get<Hull>()->on_taking_damage);  // there was no hull to store it in

  const Entity ship = env.CpuShip().setTemplate("Callback hull");
  ship.onTakingDamage([&](Entity, Entity) { ++hull_hits; })
      .onTakingShieldDamage([&](Entity, Entity) { ++shield_hits; })
      .setCanBeDestroyed(false)
      .setTemplate("Callback hull");
  ship.get<Hull>()->on_taking_damage(ship, Entity());
  ship.get<Shields>()->settings->on_taking_damage(ship, Entity());
  EXPECT_EQ(hull_hits, 1);
  EXPECT_EQ(shield_hits, 1);
  EXPECT_FALSE(ship.getCanBeDestroyed());
}

}  // namespace
}  // namespace tarnholm
