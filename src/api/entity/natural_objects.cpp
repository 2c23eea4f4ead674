// Asteroids, nebulae, black holes, wormholes and planets: creation, wormhole targets, planet
// spheres, axial rotation and orbits. Pulling, teleporting and orbiting are the host's tick work.
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"

namespace tarnholm {

namespace {

constexpr double kNebulaRadius = 5000.0;
constexpr int kNebulaClouds = 32;
constexpr double kWormHoleRadius = 2500.0;

std::string nebulaTexture(Environment& env) { return "Nebula" + std::to_string(env.irandom(1, 3)) + ".png"; }

// What every asteroid has, real or decorative: a spinning mesh at `z` off the plane of movement.
// Returns the asteroid and its size.
std::pair<Entity, double> spinningAsteroid(Environment& env, double z) {
  const double size = env.random(110, 130);
  const std::string n = std::to_string(env.irandom(1, 10));
  const Entity asteroid = env.createEntity();
  asteroid.assign(Patch<Transform>().set(&Transform::rotation, env.random(0, 360)));
  asteroid.assign(Patch<RadarSignature>().set(&RadarSignature::gravity, 0.05));
  asteroid.assign(Patch<MeshRender>()
                      .set(&MeshRender::mesh, "Astroid_" + n + ".model")
                      .set(&MeshRender::mesh_offset, Vec3{0, 0, z})
                      .set(&MeshRender::texture, "Astroid_" + n + "_d.png")
                      .set(&MeshRender::specular_texture, "Astroid_" + n + "_s.png")
                      .set(&MeshRender::normal_texture, "Astroid_" + n + "_n.png")
                      .set(&MeshRender::scale, size));
  asteroid.assign(Patch<Spin>().set(&Spin::rate, env.random(0.1, 0.8)));
  return {asteroid, size};
}

// The shared body of black holes (`damage`) and wormholes: a pull of `range`, avoided out to `avoid`.
Entity gravityWell(Environment& env, double range, bool damage, double avoid, std::string_view icon,
                   std::string_view texture) {
  const Entity well = env.createEntity();
  well.assign(Patch<Transform>());
  well.assign(Patch<NeverRadarBlocked>());
  well.assign(Patch<Gravity>().set(&Gravity::range, range).set(&Gravity::damage, damage));
  well.assign(Patch<AvoidObject>().set(&AvoidObject::range, avoid));
  well.assign(Patch<RadarSignature>().set(&RadarSignature::gravity, 0.9));
  well.assign(Patch<RadarTrace>()
                  .set(&RadarTrace::icon, std::string(icon))
                  .set(&RadarTrace::min_size, 0.0)
                  .set(&RadarTrace::max_size, 2048.0)
                  .set(&RadarTrace::radius, range));
  well.assign(Patch<BillboardRender>()
                  .set(&BillboardRender::texture, std::string(texture))
                  .set(&BillboardRender::size, 5000.0));
  return well;
}

// A sphere that reaches the plane of movement collides where it cuts the plane; one wholly above
// or below it has no body at all.
void fitPlanetBody(Entity planet, double s, double z) {
  if (s * s > z * z) {
    const double radius = std::sqrt(s * s - z * z) * 1.1;
    planet.assign(
        Patch<Physics>().set(&Physics::type, PhysicsType::Static).set(Physics::kSize, PhysicsSize{radius, {}}));
  } else {
    planet.remove<Physics>();
  }
}

}  // namespace

// ---- creation ---------------------------------------------------------------------------------

Entity Environment::Asteroid() {
  const double z = random(-50, 50);
  const auto [asteroid, size] = spinningAsteroid(*this, z);
  asteroid.assign(
      Patch<Physics>().set(&Physics::type, PhysicsType::Sensor).set(Physics::kSize, PhysicsSize{size, {}}));
  asteroid.assign(Patch<RadarTrace>()
                      .set(&RadarTrace::icon, std::string("radar/blip.png"))
                      .set(&RadarTrace::radius, size)
                      .set(&RadarTrace::min_size, 4.0)
                      .set(&RadarTrace::color, Color{255, 200, 100, 255})
                      .set(&RadarTrace::rotate, false));
  asteroid.assign(Patch<AvoidObject>().set(&AvoidObject::range, 2.0 * size));
  asteroid.assign(Patch<ExplodeOnTouch>()
                      .set(&ExplodeOnTouch::damage_at_center, 35.0)
                      .set(&ExplodeOnTouch::damage_at_edge, 35.0)
                      .set(&ExplodeOnTouch::blast_range, size));
  return asteroid;
}

Entity Environment::VisualAsteroid() {
  double z = random(300, 800);
  if (random(0, 100) < 50) z = -z;
  return spinningAsteroid(*this, z).first;
}

Entity Environment::Nebula() {
  const Entity nebula = createEntity();
  nebula.assign(Patch<RadarSignature>()
                    .set(&RadarSignature::gravity, 0.0)
                    .set(&RadarSignature::electrical, 0.8)
                    .set(&RadarSignature::biological, -1.0));
  nebula.assign(Patch<Transform>().set(&Transform::rotation, random(0, 360)));
  nebula.assign(Patch<RadarTrace>()
                    .set(&RadarTrace::icon, nebulaTexture(*this))
                    .set(&RadarTrace::min_size, 0.0)
                    .set(&RadarTrace::max_size, 2048.0)
                    .set(&RadarTrace::radius, kNebulaRadius * 1.5)
                    .set(&RadarTrace::blend_add, true));
  nebula.assign(Patch<RadarBlock>().set(&RadarBlock::range, kNebulaRadius));
  nebula.assign(Patch<NeverRadarBlocked>());
  NebulaRenderer renderer;
  for (int n = 1; n <= kNebulaClouds; ++n) {
    const double size = random(512, 2048);
    const double dist = random(size / 2, kNebulaRadius - size);
    const double angle = n * 360.0 / kNebulaClouds / 180.0 * std::numbers::pi;
    renderer.clouds.push_back({size, nebulaTexture(*this), Vec2{std::cos(angle) * dist, std::sin(angle) * dist}});
  }
  nebula.assign(wholeRecord(renderer));
  return nebula;
}

Entity Environment::BlackHole() {
  return gravityWell(*this, 5000.0, true, 7000.0, "radar/blackHole.png", "blackHole3d.png");
}

Entity Environment::WormHole() {
  return gravityWell(*this, kWormHoleRadius, false, kWormHoleRadius * 1.2, "radar/wormHole.png", "wormHole3d.png");
}

Entity Environment::Planet() {
  const Entity planet = createEntity();
  planet.assign(Patch<Transform>().set(&Transform::rotation, random(0, 360)));
  planet.assign(Patch<RadarSignature>().set(&RadarSignature::gravity, 0.5).set(&RadarSignature::biological, 0.3));
  planet.assign(Patch<PlanetRender>().set(&PlanetRender::size, 5000.0).set(&PlanetRender::cloud_size, 5200.0));
  planet.assign(
      Patch<Physics>().set(&Physics::type, PhysicsType::Static).set(Physics::kSize, PhysicsSize{5000.0, {}}));
  planet.assign(Patch<NeverRadarBlocked>());
  return planet;
}

// ---- wormholes --------------------------------------------------------------------------------

Entity Entity::setTargetPosition(double x, double y) const {
  if (auto* gravity = get<Gravity>()) gravity->wormhole_target = Vec2{x, y};
  return *this;
}

std::optional<Vec2> Entity::getTargetPosition() const {
  const auto* gravity = get<Gravity>();
  if (!gravity) return std::nullopt;
  return gravity->wormhole_target;
}

Entity Entity::onTeleportation(EntityPairCallback callback) const {
  if (auto* gravity = get<Gravity>()) gravity->on_teleportation = std::move(callback);
  return *this;
}

// ---- planets ----------------------------------------------------------------------------------

Entity Entity::setPlanetAtmosphereColor(double r, double g, double b) const {
  if (auto* render = get<PlanetRender>()) render->atmosphere_color = ColorF{r, g, b};
  return *this;
}

Entity Entity::setPlanetAtmosphereTexture(std::string_view texture) const {
  if (auto* render = get<PlanetRender>()) render->atmosphere_texture = std::string(texture);
  return *this;
}

Entity Entity::setPlanetSurfaceTexture(std::string_view texture) const {
  if (auto* render = get<PlanetRender>()) render->texture = std::string(texture);
  return *this;
}

Entity Entity::setPlanetCloudTexture(std::string_view texture) const {
  if (auto* render = get<PlanetRender>()) render->cloud_texture = std::string(texture);
  return *this;
}

double Entity::getPlanetRadius() const {
  const auto* render = get<PlanetRender>();
  return render ? render->size : 1000.0;
}

Entity Entity::setPlanetRadius(double size) const {
  auto* render = get<PlanetRender>();
  if (!render) return *this;
  render->size = size;
  render->cloud_size = 1.05 * size;
  render->atmosphere_size = 1.2 * size;
  fitPlanetBody(*this, render->size, render->distance_from_movement_plane);
  return *this;
}

double Entity::getCollisionSize() const { return bodyRadiusOf(*this); }

Entity Entity::setPlanetCloudRadius(double radius) const {
  if (auto* render = get<PlanetRender>()) render->cloud_size = radius;
  return *this;
}

Entity Entity::setDistanceFromMovementPlane(double z) const {
  auto* render = get<PlanetRender>();
  if (!render) return *this;
  render->distance_from_movement_plane = z;
  fitPlanetBody(*this, render->size, render->distance_from_movement_plane);
  return *this;
}

// ---- any entity: axial rotation and orbit -----------------------------------------------------

Entity Entity::setAxialRotationTime(double seconds) const { return setSpin(seconds != 0.0 ? 360.0 / seconds : 0.0); }

Entity Entity::setOrbit() const {
  remove<Orbit>();
  return *this;
}

Entity Entity::setOrbit(Entity target, double time) const {
  if (!target.isValid()) return setOrbit();
  const auto from = getPosition();
  const auto centre = target.getPosition();
  if (!from || !centre) return *this;
  const double distance = std::hypot(centre->x - from->x, centre->y - from->y);
  assign(Patch<Orbit>()
             .set(&Orbit::target, target)
             .set(&Orbit::center, *centre)
             .set(&Orbit::distance, distance)
             .set(&Orbit::time, time));
  return *this;
}

}  // namespace tarnholm
