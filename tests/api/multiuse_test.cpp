#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "api/entity.h"
#include "api/environment.h"
#include "api/model_data.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class Multiuse : public testing::Test {
 protected:
  // An asteroid's set of components, built by hand.
  Entity rock() {
    const Entity e = env.createEntity();
    e.assign(Patch<Transform>());
    e.assign(Patch<Physics>().set(&Physics::type, PhysicsType::Sensor).set(Physics::kSize, PhysicsSize{120, {}}));
    e.assign(Patch<MeshRender>().set(&MeshRender::scale, 120.0));
    e.assign(Patch<AvoidObject>().set(&AvoidObject::range, 240.0));
    e.assign(Patch<ExplodeOnTouch>().set(&ExplodeOnTouch::blast_range, 120.0));
    e.assign(Patch<RadarTrace>().set(&RadarTrace::radius, 120.0));
    return e;
  }

  TestHost host;
  Environment env{host};
};

TEST_F(Multiuse, SetModelAssignsTheModelsRecords) {
  const Entity artifact = env.Artifact();
  artifact.get<MeshRender>()->illumination_texture = "glow.png";
  artifact.setModel("artifact4");
  EXPECT_EQ(artifact.get<MeshRender>()->mesh, "mesh/Artifact4.obj");
  EXPECT_EQ(artifact.get<MeshRender>()->scale, 3.0);
  EXPECT_EQ(artifact.get<MeshRender>()->illumination_texture, "glow.png");
  EXPECT_EQ(artifact.get<Physics>()->type, PhysicsType::Dynamic);
  EXPECT_EQ(artifact.getSize(), 50.0);

  // The copy is the entity's own: changing it leaves the model alone.
  artifact.get<MeshRender>()->mesh = "changed.obj";
  EXPECT_EQ(env.Artifact().setModel("artifact4").get<MeshRender>()->mesh, "mesh/Artifact4.obj");

  ModelData(host).setName("flat").setMesh("flat.obj");
  const Entity other = env.Artifact().setModel("flat");
  EXPECT_EQ(other.get<MeshRender>()->mesh, "flat.obj");
  EXPECT_EQ(other.get<Physics>()->type, PhysicsType::Sensor);
  EXPECT_EQ(other.getSize(), 100.0);

  other.setModel("nothing like it");
  EXPECT_TRUE(host.log().contains("Failed to find model: nothing like it"));
  EXPECT_EQ(other.get<MeshRender>()->mesh, "flat.obj");
}

TEST_F(Multiuse, SetSizeTouchesWhatTheEntityHas) {
  const Entity asteroid = rock();
  asteroid.setSize(150);
  EXPECT_EQ(asteroid.getSize(), 150.0);
  EXPECT_EQ(asteroid.get<MeshRender>()->scale, 150.0);
  EXPECT_EQ(asteroid.get<AvoidObject>()->range, 300.0);
  EXPECT_EQ(asteroid.get<ExplodeOnTouch>()->blast_range, 150.0);
  EXPECT_EQ(asteroid.get<RadarTrace>()->radius, 120.0);

  const Entity artifact = env.Artifact().setSize(200);
  EXPECT_EQ(artifact.getSize(), 200.0);
  EXPECT_EQ(artifact.get<MeshRender>()->scale, 200.0);
  EXPECT_FALSE(artifact.has<AvoidObject>());

  const Entity explosion = env.ExplosionEffect().setSize(3000);
  EXPECT_EQ(explosion.get<ExplosionEffectRecord>()->size, 3000.0);
  EXPECT_EQ(explosion.getSize(), 100.0);

  // A mine's blast and trigger belong to its own record.
  const Entity mine = env.Mine().setSize(50);
  EXPECT_EQ(mine.get<DelayedExplodeOnTouch>()->blast_range, 1000.0);
  EXPECT_EQ(mine.getSize(), 50.0);
}

TEST_F(Multiuse, GetSizeFallsBackFromBodyToMeshToAHundred) {
  const Entity box = env.createEntity();
  box.assign(Patch<Physics>().set(Physics::kSize, PhysicsSize{0, Vec2{600, 800}}));
  EXPECT_EQ(box.getSize(), 500.0);

  const Entity visual = env.createEntity();
  visual.assign(Patch<MeshRender>().set(&MeshRender::scale, 42.0));
  EXPECT_EQ(visual.getSize(), 42.0);

  EXPECT_EQ(env.Zone().getSize(), 100.0);
  EXPECT_EQ(env.BeamEffect().getSize(), 100.0);
}

TEST_F(Multiuse, SetEnergyOnShipsAndPickups) {
  const Entity drop = env.SupplyDrop().setEnergy(500);
  EXPECT_EQ(drop.get<Pickup>()->give_energy, 500.0);

  const Entity ship = env.createEntity();
  ship.assign(Patch<Reactor>().set(&Reactor::max_energy, 1000.0));
  EXPECT_EQ(ship.setEnergy(1200).getEnergy(), 1200.0);

  const Entity asteroid = rock().setEnergy(5);
  EXPECT_FALSE(asteroid.has<Reactor>());
  EXPECT_FALSE(asteroid.has<Pickup>());
}

TEST_F(Multiuse, TargetsOfShipsProbesAndBeams) {
  const Entity enemy = env.createEntity();
  const Entity ship = env.createEntity();
  ship.assign(Patch<WeaponsTarget>());
  ASSERT_TRUE(ship.getTarget());
  EXPECT_EQ(std::get<Entity>(*ship.getTarget()), Entity());
  ship.get<WeaponsTarget>()->entity = enemy;
  EXPECT_EQ(std::get<Entity>(*ship.getTarget()), enemy);
  // A ship is no probe: it is not sent anywhere.
  EXPECT_FALSE(ship.setTarget(5, 5).has<MoveTo>());

  const Entity probe = env.ScanProbe();
  EXPECT_FALSE(probe.getTarget());
  probe.setTarget(1000, 5000);
  ASSERT_TRUE(probe.getTarget());
  EXPECT_EQ(std::get<Vec2>(*probe.getTarget()), (Vec2{1000, 5000}));

  EXPECT_FALSE(env.Mine().getTarget());
  EXPECT_FALSE(rock().getTarget());

  const Entity beam = env.BeamEffect().setTarget(enemy, 1, 2, 3);
  EXPECT_EQ(beam.get<BeamEffectRecord>()->target, enemy);
  EXPECT_EQ(beam.get<BeamEffectRecord>()->target_offset, (Vec3{1, 2, 3}));
  EXPECT_FALSE(beam.has<MoveTo>());
}

TEST_F(Multiuse, OwnerOfMinesProbesAndTheRest) {
  const Entity asteroid = rock();
  EXPECT_EQ(asteroid.getOwner(), asteroid);

  const Entity mine = env.Mine();
  EXPECT_FALSE(mine.getOwner().isValid());
  const Entity layer = env.createEntity();
  mine.get<DelayedExplodeOnTouch>()->owner = layer;
  EXPECT_EQ(mine.getOwner(), layer);

  const Entity probe = env.ScanProbe();
  EXPECT_FALSE(probe.getOwner().isValid());
  EXPECT_EQ(probe.setOwner(layer).getOwner(), layer);
}

}  // namespace
}  // namespace tarnholm
