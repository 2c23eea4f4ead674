#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class ArtifactZoneEffects : public testing::Test {
 protected:
  TestHost host{HostOptions{.seed = 7}, {.stock_data = false}};
  Environment env{host};
};

TEST_F(ArtifactZoneEffects, ArtifactIsASensorWithOneOfEightMeshes) {
  for (int i = 0; i < 20; ++i) {
    const Entity artifact = env.Artifact();
    const std::string mesh = artifact.get<MeshRender>()->mesh;
    ASSERT_EQ(mesh.size(), std::string("mesh/ArtifactN.obj").size()) << mesh;
    EXPECT_EQ(mesh.substr(0, 13), "mesh/Artifact");
    EXPECT_GE(mesh[13], '1');
    EXPECT_LE(mesh[13], '8');
    EXPECT_EQ(artifact.get<MeshRender>()->scale, 3.0);
    EXPECT_EQ(artifact.get<Physics>()->type, PhysicsType::Sensor);
    EXPECT_EQ(artifact.getSize(), 100.0);
    EXPECT_EQ(artifact.get<RadarTrace>()->radius, 120.0);
    EXPECT_TRUE(artifact.getRotation());
    EXPECT_FALSE(artifact.has<Pickup>());
    EXPECT_FALSE(artifact.getFaction());
  }
}

TEST_F(ArtifactZoneEffects, SetPointsCentresTheZoneOnTheMeanOfItsCorners) {
  struct Case {
    const char* name;
    std::vector<double> coordinates;
    Vec2 position;
    std::vector<Vec2> corners;
  };
  const Case cases[] = {
      {"triangle", {2000, 0, 0, 3000, -2000, 0}, {0, 1000}, {{2000, -1000}, {0, 2000}, {-2000, -1000}}},
      {"square about the origin",
       {-100000, 100000, -100000, -100000, 100000, -100000, 100000, 100000},
       {0, 0},
       {{-100000, 100000}, {-100000, -100000}, {100000, -100000}, {100000, 100000}}},
      {"a last x without its y is ignored", {0, 0, 30, 0, 0, 30, 99}, {10, 10}, {{-10, -10}, {20, -10}, {-10, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entity zone = env.Zone().setPoints(c.coordinates);
    EXPECT_EQ(zone.getPosition(), c.position);
    EXPECT_EQ(zone.get<ZoneRecord>()->points, c.corners);
  }

  const Entity zone = env.Zone().setPoints({0, 0, 10, 0, 0, 10}).setPosition(5, 5);
  zone.setPoints({});
  zone.setPoints({42});
  EXPECT_EQ(zone.getPosition(), (Vec2{5, 5}));
  EXPECT_EQ(zone.get<ZoneRecord>()->points.size(), 3U);
}

TEST_F(ArtifactZoneEffects, MovingAZoneMovesItsPolygon) {
  const Entity zone = env.Zone().setPoints({-100, -100, 100, -100, 100, 100, -100, 100});
  const Entity inside = env.createEntity();
  inside.getOrCreate<Transform>();
    placeAt(inside, {50, 50});
  EXPECT_TRUE(zone.isInside(inside));
  EXPECT_TRUE(env.isInsideZone(-99, 99, zone));
  EXPECT_FALSE(env.isInsideZone(101, 0, zone));

  zone.setPosition(10000, 0);
  EXPECT_FALSE(zone.isInside(inside));
  EXPECT_TRUE(env.isInsideZone(10050, 50, zone));
  EXPECT_EQ(zone.get<ZoneRecord>()->points.front(), (Vec2{-100, -100}));

  // A concave zone: the notch of a U is outside.
  const Entity u = env.Zone().setPoints({0, 0, 300, 0, 300, 300, 200, 300, 200, 100, 100, 100, 100, 300, 0, 300});
  EXPECT_FALSE(env.isInsideZone(150, 200, u));
  EXPECT_TRUE(env.isInsideZone(50, 200, u));
  EXPECT_TRUE(env.isInsideZone(150, 50, u));

  EXPECT_FALSE(env.isInsideZone(0, 0, env.Zone()));
  EXPECT_FALSE(env.isInsideZone(0, 0, env.Artifact()));
  EXPECT_FALSE(zone.isInside(env.FactionInfo()));
}

TEST_F(ArtifactZoneEffects, ZoneLabelColourAndSkybox) {
  const Entity zone = env.Zone();
  EXPECT_EQ(zone.get<ZoneRecord>()->color, (Color{255, 255, 255, 0}));
  EXPECT_TRUE(zone.has<NeverRadarBlocked>());
  EXPECT_EQ(zone.getLabel(), "");
  EXPECT_EQ(zone.setLabel("Alpha").getLabel(), "Alpha");
  EXPECT_EQ(zone.setColor(10, 20, 30).get<ZoneRecord>()->color, (Color{10, 20, 30, 255}));
  EXPECT_EQ(env.Artifact().setLabel("x").getLabel(), "");

  auto* record = zone.get<ZoneRecord>();
  zone.setLocalSkybox("purple", 250);
  EXPECT_EQ(record->skybox, "purple");
  EXPECT_EQ(record->skybox_fade_distance, 250.0);
  zone.setLocalSkybox("green");
  EXPECT_EQ(record->skybox, "green");
  EXPECT_EQ(record->skybox_fade_distance, 250.0);
  zone.setLocalSkybox("", -1);
  EXPECT_EQ(record->skybox, "green");
  EXPECT_EQ(record->skybox_fade_distance, 250.0);
  zone.setLocalSkybox("", 0);
  EXPECT_EQ(record->skybox_fade_distance, 0.0);
}

TEST_F(ArtifactZoneEffects, PickupRecordKeepsSuppliesAcrossItsSetters) {
  const Entity drop = env.Artifact();
  drop.allowPickup(true);
  drop.get<Pickup>()->give_energy = 500;
  int calls = 0;
  drop.onPickUp([&](Entity, Entity) { ++calls; });
  drop.allowPickup(true);
  ASSERT_TRUE(drop.has<Pickup>());
  EXPECT_EQ(drop.get<Pickup>()->give_energy, 500.0);
  ASSERT_TRUE(drop.get<Pickup>()->callback);

  drop.allowPickup(false);
  EXPECT_FALSE(drop.has<Pickup>());
  drop.onPickup([&](Entity, Entity) { ++calls; });
  ASSERT_TRUE(drop.has<Pickup>());
  EXPECT_EQ(drop.get<Pickup>()->give_energy, 0.0);
  drop.allowPickup();
  EXPECT_FALSE(drop.has<Pickup>());
}

TEST_F(ArtifactZoneEffects, CollisionCallbacksReplaceEachOther) {
  const Entity artifact = env.Artifact();
  artifact.onCollision([](Entity, Entity) {});
  EXPECT_FALSE(artifact.get<CollisionCallback>()->player);
  artifact.onPlayerCollision([](Entity, Entity) {});
  EXPECT_TRUE(artifact.get<CollisionCallback>()->player);
  artifact.onCollision([](Entity, Entity) {});
  EXPECT_FALSE(artifact.get<CollisionCallback>()->player);
  EXPECT_TRUE(artifact.get<CollisionCallback>()->callback);
}

TEST_F(ArtifactZoneEffects, SpinAndRadarTrace) {
  const Entity artifact = env.Artifact();
  EXPECT_EQ(artifact.setSpin(100).get<Spin>()->rate, 100.0);
  EXPECT_FALSE(artifact.setSpin(0).has<Spin>());

  artifact.setRadarTraceIcon("arrow.png").setRadarTraceColor(1, 2, 3);
  EXPECT_EQ(artifact.get<RadarTrace>()->icon, "radar/arrow.png");
  EXPECT_EQ(artifact.get<RadarTrace>()->color, (Color{1, 2, 3, 255}));
  for (const auto& [scale, size] : {std::pair{0.5, 16.0}, std::pair{0.0, 0.0}, std::pair{2.0, 64.0}}) {
    artifact.setRadarTraceScale(scale);
    EXPECT_EQ(artifact.get<RadarTrace>()->min_size, size);
    EXPECT_EQ(artifact.get<RadarTrace>()->max_size, size);
  }

  const Entity zone = env.Zone().setRadarTraceIcon("arrow.png").setRadarTraceScale(1);
  EXPECT_FALSE(zone.has<RadarTrace>());
}

TEST_F(ArtifactZoneEffects, ExplodeLeavesAnExplosionWhereTheEntityWas) {
  const Entity artifact = env.Artifact().setPosition(300, -400).setSize(5);
  int destroyed = 0;
  artifact.onDestroyed([&](Entity) { ++destroyed; });
  const Entity returned = artifact.explode();
  EXPECT_EQ(returned, artifact);
  EXPECT_FALSE(artifact.isValid());
  EXPECT_EQ(destroyed, 1);

  const auto effects = host.getEntitiesWithComponent<Entity>("explosion_effect");
  ASSERT_EQ(effects.size(), 1U);
  EXPECT_EQ(effects[0].get<ExplosionEffectRecord>()->size, 120.0);
  EXPECT_FALSE(effects[0].get<ExplosionEffectRecord>()->electrical);
  EXPECT_EQ(effects[0].getPosition(), (Vec2{300, -400}));
}

TEST_F(ArtifactZoneEffects, ExplosionAndBeamEffects) {
  const Entity explosion = env.ExplosionEffect();
  EXPECT_EQ(explosion.get<ExplosionEffectRecord>()->size, 1.0);
  EXPECT_EQ(explosion.get<Sfx>()->sound, "sfx/explosion.wav");
  explosion.setSize(5000).setOnRadar(true);
  EXPECT_EQ(explosion.get<ExplosionEffectRecord>()->size, 5000.0);
  EXPECT_TRUE(explosion.get<ExplosionEffectRecord>()->radar);

  const Entity emp = env.ElectricExplosionEffect();
  EXPECT_TRUE(emp.get<ExplosionEffectRecord>()->electrical);
  EXPECT_FALSE(emp.get<ExplosionEffectRecord>()->radar);
  EXPECT_EQ(emp.get<Sfx>()->sound, "sfx/emp_explosion.wav");

  const Entity source = env.Artifact();
  const Entity target = env.Artifact();
  const Entity beam = env.BeamEffect();
  const BeamEffectRecord before = *beam.get<BeamEffectRecord>();
  EXPECT_EQ(before.beam_texture, "texture/beam_orange.png");
  EXPECT_EQ(before.lifetime, 1.0);
  EXPECT_TRUE(before.fire_ring);
  beam.setBeamFireSoundPower(20).setBeamFireSound("sfx/laser.wav", 3);
  EXPECT_EQ(beam.get<BeamEffectRecord>()->beam_texture, before.beam_texture);

  beam.setSource(source, 1, 2, 3)
      .setTarget(target, 4, 5)
      .setTexture("texture/beam_blue.png")
      .setDuration(2.5)
      .setRing(false);
  const auto* record = beam.get<BeamEffectRecord>();
  EXPECT_EQ(record->source, source);
  EXPECT_EQ(record->source_offset, (Vec3{1, 2, 3}));
  EXPECT_EQ(record->target, target);
  EXPECT_EQ(record->target_offset, (Vec3{4, 5, 0}));
  EXPECT_EQ(record->beam_texture, "texture/beam_blue.png");
  EXPECT_EQ(record->lifetime, 2.5);
  EXPECT_FALSE(record->fire_ring);
}

}  // namespace
}  // namespace tarnholm
