#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class NaturalObjects : public testing::Test {
 protected:
  TestHost host;
  Environment env{host};
};

TEST_F(NaturalObjects, AsteroidSizeIsItsBodyMeshTraceAndBlastAndHalfItsAvoidance) {
  std::set<std::string> meshes;
  for (int i = 0; i < 200; ++i) {
    const Entity asteroid = env.Asteroid();
    const double size = asteroid.getSize();
    EXPECT_GE(size, 110.0);
    EXPECT_LE(size, 130.0);
    const auto* physics = asteroid.get<Physics>();
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(physics->type, PhysicsType::Sensor);
    EXPECT_EQ(asteroid.getCollisionSize(), size);
    const auto* mesh = asteroid.get<MeshRender>();
    EXPECT_EQ(mesh->scale, size);
    EXPECT_LE(std::abs(mesh->mesh_offset.z), 50.0);
    EXPECT_EQ(asteroid.get<RadarTrace>()->radius, size);
    EXPECT_EQ(asteroid.get<ExplodeOnTouch>()->blast_range, size);
    EXPECT_EQ(asteroid.get<AvoidObject>()->range, 2.0 * size);
    const double spin = asteroid.get<Spin>()->rate;
    EXPECT_GE(spin, 0.1);
    EXPECT_LE(spin, 0.8);
    // One model number names the mesh and all three textures.
    const std::string n = mesh->mesh.substr(8, mesh->mesh.size() - 8 - 6);
    EXPECT_EQ(mesh->mesh, "Astroid_" + n + ".model");
    EXPECT_EQ(mesh->texture, "Astroid_" + n + "_d.png");
    EXPECT_EQ(mesh->specular_texture, "Astroid_" + n + "_s.png");
    EXPECT_EQ(mesh->normal_texture, "Astroid_" + n + "_n.png");
    meshes.insert(mesh->mesh);
  }
  EXPECT_EQ(meshes.size(), 10U);
  EXPECT_TRUE(meshes.contains("Astroid_1.model"));
  EXPECT_TRUE(meshes.contains("Astroid_10.model"));

  const Entity asteroid = env.Asteroid();
  const auto* trace = asteroid.get<RadarTrace>();
  EXPECT_EQ(trace->icon, "radar/blip.png");
  EXPECT_EQ(trace->min_size, 4.0);
  EXPECT_EQ(trace->color, (Color{255, 200, 100, 255}));
  EXPECT_FALSE(trace->rotate);
  EXPECT_EQ(asteroid.get<ExplodeOnTouch>()->damage_at_center, 35.0);
  EXPECT_EQ(asteroid.get<ExplodeOnTouch>()->damage_at_edge, 35.0);
  EXPECT_EQ(asteroid.getRadarSignatureGravity(), 0.05);
}

TEST_F(NaturalObjects, VisualAsteroidLiesOffThePlaneWithoutBody) {
  bool above = false;
  bool below = false;
  for (int i = 0; i < 100; ++i) {
    const Entity asteroid = env.VisualAsteroid();
    const double z = asteroid.get<MeshRender>()->mesh_offset.z;
    EXPECT_GE(std::abs(z), 300.0);
    EXPECT_LE(std::abs(z), 800.0);
    (z > 0 ? above : below) = true;
    EXPECT_FALSE(asteroid.has<Physics>());
    EXPECT_FALSE(asteroid.has<RadarTrace>());
    EXPECT_FALSE(asteroid.has<AvoidObject>());
    EXPECT_FALSE(asteroid.has<ExplodeOnTouch>());
    EXPECT_TRUE(asteroid.has<Spin>());
    EXPECT_EQ(asteroid.getSize(), asteroid.get<MeshRender>()->scale);
    EXPECT_EQ(asteroid.getCollisionSize(), 0.0);
  }
  EXPECT_TRUE(above);
  EXPECT_TRUE(below);
}

TEST_F(NaturalObjects, NebulaHasThirtyTwoCloudsAroundItsCentre) {
  const std::set<std::string> textures{"Nebula1.png", "Nebula2.png", "Nebula3.png"};
  const Entity nebula = env.Nebula();
  const auto* renderer = nebula.get<NebulaRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_EQ(renderer->clouds.size(), 32U);
  for (const NebulaCloud& cloud : renderer->clouds) {
    const double length = std::hypot(cloud.offset.x, cloud.offset.y);
    EXPECT_GE(cloud.size, 512.0);
    EXPECT_LE(cloud.size, 2048.0);
    EXPECT_GE(length, cloud.size / 2 - 1e-9);
    EXPECT_LE(length, 5000.0 - cloud.size + 1e-9);
    EXPECT_TRUE(textures.contains(cloud.texture)) << cloud.texture;
  }
  // Cloud n sits at n x 11.25 degrees: the eighth straight south, the last back at east.
  EXPECT_NEAR(renderer->clouds[7].offset.x, 0.0, 1e-9);
  EXPECT_GT(renderer->clouds[7].offset.y, 0.0);
  EXPECT_NEAR(renderer->clouds[31].offset.y, 0.0, 1e-9);
  EXPECT_GT(renderer->clouds[31].offset.x, 0.0);

  const auto* trace = nebula.get<RadarTrace>();
  EXPECT_TRUE(textures.contains(trace->icon)) << trace->icon;
  EXPECT_EQ(trace->radius, 7500.0);
  EXPECT_EQ(trace->max_size, 2048.0);
  EXPECT_TRUE(trace->blend_add);
  EXPECT_EQ(nebula.get<RadarBlock>()->range, 5000.0);
  EXPECT_TRUE(nebula.has<NeverRadarBlocked>());
  EXPECT_EQ(nebula.getRadarSignatureElectrical(), 0.8);
  EXPECT_EQ(nebula.getRadarSignatureBiological(), -1.0);
}

TEST_F(NaturalObjects, BlackHoleAndWormHoleWells) {
  struct Case {
    Entity well;
    double range;
    bool damage;
    double avoid;
    std::string icon;
    std::string billboard;
  };
  for (const Case& c : {Case{env.BlackHole(), 5000, true, 7000, "radar/blackHole.png", "blackHole3d.png"},
                        Case{env.WormHole(), 2500, false, 3000, "radar/wormHole.png", "wormHole3d.png"}}) {
    SCOPED_TRACE(c.icon);
    const auto* gravity = c.well.get<Gravity>();
    ASSERT_NE(gravity, nullptr);
    EXPECT_EQ(gravity->range, c.range);
    EXPECT_EQ(gravity->damage, c.damage);
    EXPECT_EQ(c.well.get<AvoidObject>()->range, c.avoid);
    const auto* trace = c.well.get<RadarTrace>();
    EXPECT_EQ(trace->icon, c.icon);
    EXPECT_EQ(trace->radius, c.range);
    EXPECT_EQ(trace->max_size, 2048.0);
    EXPECT_EQ(c.well.get<BillboardRender>()->texture, c.billboard);
    EXPECT_EQ(c.well.get<BillboardRender>()->size, 5000.0);
    EXPECT_EQ(c.well.getRadarSignatureGravity(), 0.9);
    EXPECT_TRUE(c.well.has<NeverRadarBlocked>());
    EXPECT_EQ(c.well.getPosition(), (Vec2{0, 0}));
    EXPECT_FALSE(c.well.has<Physics>());
  }
}

TEST_F(NaturalObjects, WormHoleTargetIsOnePair) {
  const Entity hole = env.WormHole();
  EXPECT_EQ(hole.getTargetPosition(), (Vec2{0, 0}));
  EXPECT_EQ(hole.setTargetPosition(10000, 10000).getTargetPosition(), (Vec2{10000, 10000}));
  int calls = 0;
  hole.onTeleportation([&](Entity, Entity) { ++calls; });
  hole.get<Gravity>()->on_teleportation(hole, hole);
  EXPECT_EQ(calls, 1);

  // A black hole has a gravity record too; an asteroid has none.
  EXPECT_EQ(env.BlackHole().setTargetPosition(1, 2).getTargetPosition(), (Vec2{1, 2}));
  const Entity asteroid = env.Asteroid();
  EXPECT_FALSE(asteroid.setTargetPosition(1, 2).onTeleportation([](Entity, Entity) {}).getTargetPosition());
  EXPECT_FALSE(asteroid.has<Gravity>());
}

TEST_F(NaturalObjects, NewPlanet) {
  const Entity planet = env.Planet();
  EXPECT_EQ(planet.getPlanetRadius(), 5000.0);
  EXPECT_EQ(planet.getCollisionSize(), 5000.0);
  EXPECT_EQ(planet.get<Physics>()->type, PhysicsType::Static);
  const auto* render = planet.get<PlanetRender>();
  EXPECT_EQ(render->cloud_size, 5200.0);
  EXPECT_EQ(render->atmosphere_size, 0.0);
  EXPECT_EQ(render->distance_from_movement_plane, 0.0);
  EXPECT_TRUE(planet.has<NeverRadarBlocked>());
  EXPECT_EQ(planet.getRadarSignatureGravity(), 0.5);
  EXPECT_EQ(planet.getRadarSignatureBiological(), 0.3);
}

TEST_F(NaturalObjects, PlanetBodyIsWhereTheSphereCutsThePlane) {
  struct Case {
    double radius;
    double z;
    double collision;  // 0: no body
  };
  for (const Case c : {Case{1000, 0, 1100}, Case{1000, 600, 880}, Case{1000, -600, 880}, Case{1000, -1000, 0},
                       Case{1000, -2000, 0}, Case{1000, 1000.5, 0}}) {
    SCOPED_TRACE(testing::Message() << c.radius << " at " << c.z);
    const Entity planet = env.Planet().setPlanetRadius(c.radius).setDistanceFromMovementPlane(c.z);
    EXPECT_NEAR(planet.getCollisionSize(), c.collision, 1e-9);
    EXPECT_EQ(planet.has<Physics>(), c.collision > 0);
    // The radius set after the distance gives the same body.
    const Entity later = env.Planet().setDistanceFromMovementPlane(c.z).setPlanetRadius(c.radius);
    EXPECT_NEAR(later.getCollisionSize(), c.collision, 1e-9);
  }

  // Coming back down to the plane gives the body back.
  const Entity planet = env.Planet().setPlanetRadius(1000).setDistanceFromMovementPlane(-2000);
  planet.setDistanceFromMovementPlane(0);
  ASSERT_TRUE(planet.has<Physics>());
  EXPECT_EQ(planet.get<Physics>()->type, PhysicsType::Static);
  EXPECT_NEAR(planet.getCollisionSize(), 1100.0, 1e-9);
}

TEST_F(NaturalObjects, PlanetRadiusSetsCloudsAndAtmosphere) {
  const Entity planet = env.Planet().setPlanetCloudRadius(3000);
  EXPECT_EQ(planet.get<PlanetRender>()->cloud_size, 3000.0);
  planet.setPlanetRadius(2000);
  const auto* render = planet.get<PlanetRender>();
  EXPECT_EQ(render->size, 2000.0);
  EXPECT_EQ(render->cloud_size, 2100.0);
  EXPECT_EQ(render->atmosphere_size, 2400.0);
  EXPECT_EQ(planet.setPlanetCloudRadius(2500).get<PlanetRender>()->cloud_size, 2500.0);

  planet.setPlanetSurfaceTexture("planets/planet-1.png")
      .setPlanetCloudTexture("planets/clouds-1.png")
      .setPlanetAtmosphereTexture("planets/atmosphere.png")
      .setPlanetAtmosphereColor(0.2, 0.4, 1.0);
  render = planet.get<PlanetRender>();
  EXPECT_EQ(render->texture, "planets/planet-1.png");
  EXPECT_EQ(render->cloud_texture, "planets/clouds-1.png");
  EXPECT_EQ(render->atmosphere_texture, "planets/atmosphere.png");
  EXPECT_EQ(render->atmosphere_color, (ColorF{0.2, 0.4, 1.0}));
}

TEST_F(NaturalObjects, PlanetMethodsLeaveOtherKindsAlone) {
  const Entity asteroid = env.Asteroid();
  const double size = asteroid.getSize();
  asteroid.setPlanetRadius(3000)
      .setDistanceFromMovementPlane(5000)
      .setPlanetCloudRadius(10)
      .setPlanetSurfaceTexture("x")
      .setPlanetAtmosphereColor(1, 1, 1);
  EXPECT_FALSE(asteroid.has<PlanetRender>());
  EXPECT_EQ(asteroid.getCollisionSize(), size);
  EXPECT_EQ(asteroid.getPlanetRadius(), 1000.0);
  EXPECT_EQ(env.Nebula().getCollisionSize(), 0.0);
}

TEST_F(NaturalObjects, AxialRotationTimeIsASpinOnAnyEntity) {
  const Entity nebula = env.Nebula();
  EXPECT_EQ(nebula.setAxialRotationTime(20).get<Spin>()->rate, 18.0);
  EXPECT_EQ(nebula.setAxialRotationTime(-40).get<Spin>()->rate, -9.0);
  EXPECT_FALSE(nebula.setAxialRotationTime(0).has<Spin>());
}

TEST_F(NaturalObjects, OrbitKeepsTheDistanceAndCentreOfTheMoment) {
  const Entity sun = env.Planet().setPosition(1000, 1000);
  const Entity planet = env.Planet().setPosition(1000, 4000).setOrbit(sun, 40);
  const auto* orbit = planet.get<Orbit>();
  ASSERT_NE(orbit, nullptr);
  EXPECT_EQ(orbit->target, sun);
  EXPECT_EQ(orbit->center, (Vec2{1000, 1000}));
  EXPECT_EQ(orbit->distance, 3000.0);
  EXPECT_EQ(orbit->time, 40.0);
  sun.setPosition(0, 0);
  EXPECT_EQ(planet.get<Orbit>()->distance, 3000.0);
  EXPECT_FALSE(planet.setOrbit().has<Orbit>());

  // A gone target removes the orbit; a target without a position changes nothing.
  planet.setOrbit(sun, 40);
  const Entity gone = env.Planet();
  gone.destroy();
  EXPECT_FALSE(planet.setOrbit(gone, 10).has<Orbit>());
  planet.setOrbit(sun, 40).setOrbit(env.createEntity(), 10);
  EXPECT_EQ(planet.get<Orbit>()->time, 40.0);
}

}  // namespace
}  // namespace tarnholm
