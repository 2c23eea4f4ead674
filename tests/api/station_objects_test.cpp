#include <gtest/gtest.h>

#include <set>
#include <string>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class StationObjects : public testing::Test {
 protected:
  StationObjects() { env.FactionInfo().setName("Diver Uvud"); }

  TestHost host;
  Environment env{host};
};

TEST_F(StationObjects, SupplyDropIsAnEmptyPickupWithTheAmmoBoxModel) {
  const Entity drop = env.SupplyDrop();
  const auto* trace = drop.get<RadarTrace>();
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->icon, "radar/blip.png");
  EXPECT_EQ(trace->color, (Color{100, 200, 255, 255}));
  EXPECT_EQ(trace->radius, 120.0);
  EXPECT_TRUE(trace->color_by_faction);
  ASSERT_TRUE(drop.has<Pickup>());
  EXPECT_EQ(drop.get<Pickup>()->give_energy, 0.0);
  EXPECT_EQ(drop.get<MeshRender>()->mesh, "mesh/ammo_box.obj");
  EXPECT_EQ(drop.get<Physics>()->type, PhysicsType::Dynamic);
  EXPECT_EQ(drop.getSize(), 50.0);
  EXPECT_EQ(drop.getRange(), 0.0);

  drop.setEnergy(500).setWeaponStorage("Homing", 4);
  EXPECT_EQ(drop.get<Pickup>()->give_energy, 500.0);
  EXPECT_EQ(drop.get<Pickup>()->give_homing, 4.0);
}

TEST_F(StationObjects, WarpJammerRangeAndBody) {
  const Entity jammer = env.WarpJammer();
  EXPECT_EQ(jammer.getRange(), 7000.0);
  EXPECT_EQ(jammer.setRange(10000).getRange(), 10000.0);
  EXPECT_EQ(jammer.getHull(), 50.0);
  EXPECT_EQ(jammer.getHullMax(), 50.0);
  EXPECT_EQ(jammer.get<MeshRender>()->scale, 3.0);
  EXPECT_EQ(jammer.getSize(), 150.0);
  EXPECT_TRUE(jammer.get<RadarTrace>()->color_by_faction);

  const Entity mine = env.Mine();
  EXPECT_EQ(mine.setRange(5).getRange(), 0.0);
}

TEST_F(StationObjects, MineTriggersWithinSixHundredAndBlastsOverAThousand) {
  const Entity mine = env.Mine();
  EXPECT_EQ(mine.get<Physics>()->type, PhysicsType::Sensor);
  EXPECT_EQ(mine.getSize(), 600.0);
  EXPECT_EQ(mine.get<AvoidObject>()->range, 1200.0);
  const auto* fuse = mine.get<DelayedExplodeOnTouch>();
  ASSERT_NE(fuse, nullptr);
  EXPECT_EQ(fuse->delay, 1.0);
  EXPECT_EQ(fuse->damage_at_center, 160.0);
  EXPECT_EQ(fuse->damage_at_edge, 30.0);
  EXPECT_EQ(fuse->blast_range, 1000.0);
  EXPECT_EQ(mine.get<RadarTrace>()->icon, "radar/mine.png");
  EXPECT_EQ(mine.getRadarSignatureElectrical(), 0.05);
  EXPECT_EQ(mine.get<ConstantParticleEmitter>()->end_color, (ColorF{0, 0, 1}));
  EXPECT_FALSE(mine.getFaction());
  EXPECT_FALSE(mine.has<Hull>());
}

TEST_F(StationObjects, ProbeTakesOneOfTheBuoyModelsAsASensorOfSizeFifteen) {
  const std::set<std::string> meshes{"SensorBuoy/SensorBuoyMKI.model", "SensorBuoy/SensorBuoyMKII.model",
                                     "SensorBuoy/SensorBuoyMKIII.model"};
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    const Entity probe = env.ScanProbe();
    EXPECT_EQ(probe.get<Physics>()->type, PhysicsType::Sensor);
    EXPECT_EQ(probe.getSize(), 15.0);
    seen.insert(probe.get<MeshRender>()->mesh);
  }
  EXPECT_EQ(seen, meshes);
}

TEST_F(StationObjects, ProbeSpeedExistsOnlyOnceItHasATarget) {
  const Entity probe = env.ScanProbe();
  EXPECT_EQ(probe.getLifetime(), 600.0);
  EXPECT_EQ(probe.getHull(), 1.0);
  EXPECT_TRUE(probe.has<ShareShortRangeRadar>());
  EXPECT_EQ(probe.getSpeed(), 0.0);
  probe.setSpeed(1500).onArrival([](Entity, double, double) {});
  EXPECT_FALSE(probe.has<MoveTo>());

  probe.setTarget(1000, 5000);
  EXPECT_EQ(probe.getSpeed(), 1000.0);
  EXPECT_FALSE(probe.get<MoveTo>()->on_arrival);
  probe.setSpeed(1500).onArrival([](Entity, double, double) {});
  // A later destination keeps the speed and the callback.
  probe.setTarget(-1000, 0);
  EXPECT_EQ(probe.getSpeed(), 1500.0);
  EXPECT_EQ(probe.get<MoveTo>()->target, (Vec2{-1000, 0}));
  EXPECT_TRUE(probe.get<MoveTo>()->on_arrival);

  EXPECT_EQ(probe.setLifetime(1800).getLifetime(), 1800.0);
  probe.onExpiration([](Entity) {});
  EXPECT_TRUE(probe.get<Lifetime>()->on_expire);

  const Entity mine = env.Mine();
  EXPECT_EQ(mine.setLifetime(5).getLifetime(), 0.0);
  EXPECT_EQ(mine.setSpeed(5).getSpeed(), 0.0);
}

TEST_F(StationObjects, ProbeTakesItsOwnersFaction) {
  const Entity ship = env.PlayerSpaceship();
  ASSERT_EQ(ship.getFaction(), "Diver Uvud");
  const Entity probe = env.ScanProbe().setOwner(ship);
  EXPECT_EQ(probe.getFaction(), "Diver Uvud");
  EXPECT_EQ(probe.getOwner(), ship);

  probe.setOwner(Entity());
  EXPECT_FALSE(probe.getFaction());
  EXPECT_FALSE(probe.getOwner().isValid());

  // A gone owner is still stored, but gives no faction.
  probe.setOwner(ship);
  const Entity gone = env.PlayerSpaceship();
  gone.destroy();
  probe.setOwner(gone);
  EXPECT_FALSE(probe.getFaction());
  EXPECT_EQ(probe.getOwner(), gone);

  // On anything else only the faction changes.
  const Entity mine = env.Mine().setOwner(ship);
  EXPECT_EQ(mine.getFaction(), "Diver Uvud");
  EXPECT_FALSE(mine.getOwner().isValid());
}

TEST(StationObjectsWithoutModels, MissingModelIsLoggedAndTheKindStillMade) {
  TestHost host(HostOptions{.seed = 1}, {.stock_data = false});
  Environment env(host);
  const Entity drop = env.SupplyDrop();
  EXPECT_TRUE(host.log().contains("Failed to find model: ammo_box"));
  EXPECT_TRUE(drop.has<Pickup>());
  EXPECT_FALSE(drop.has<Physics>());
  const Entity probe = env.ScanProbe();
  EXPECT_EQ(probe.getLifetime(), 600.0);
  EXPECT_FALSE(probe.has<Physics>());
}

}  // namespace
}  // namespace tarnholm
