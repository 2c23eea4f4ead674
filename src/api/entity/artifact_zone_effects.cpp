// Artifacts and the methods that make any entity collectable, collide, spin or explode; zones;
// beam and explosion effects.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

namespace {

Entity makeExplosion(Host& host, bool electrical) {
  const Entity effect = host.createEntity();
  effect.assign(Patch<Transform>());
  auto record = Patch<ExplosionEffectRecord>()
                    .set(&ExplosionEffectRecord::size, 1.0)
                    .set(&ExplosionEffectRecord::radar, false);
  if (electrical) record.set(&ExplosionEffectRecord::electrical, true);
  effect.assign(record);
  effect.assign(Patch<Sfx>().set(&Sfx::sound, std::string(electrical ? "sfx/emp_explosion.wav" : "sfx/explosion.wav")));
  return effect;
}

}  // namespace

// ---- creation ---------------------------------------------------------------------------------

Entity Environment::Artifact() {
  const Entity artifact = createEntity();
  artifact.assign(Patch<Transform>().set(&Transform::rotation, random(0, 360)));
  const int mesh = irandom(1, 8);
  artifact.assign(Patch<MeshRender>()
                      .set(&MeshRender::mesh, "mesh/Artifact" + std::to_string(mesh) + ".obj")
                      .set(&MeshRender::texture, std::string("texture/electric_sphere_texture.png"))
                      .set(&MeshRender::scale, 3.0));
  artifact.assign(Patch<RadarTrace>()
                      .set(&RadarTrace::icon, std::string("radar/blip.png"))
                      .set(&RadarTrace::radius, 120.0)
                      .set(&RadarTrace::rotate, false));
  artifact.assign(
      Patch<Physics>().set(&Physics::type, PhysicsType::Sensor).set(Physics::kSize, PhysicsSize{100.0, std::nullopt}));
  return artifact;
}

Entity Environment::Zone() {
  const Entity zone = createEntity();
  zone.assign(Patch<Transform>());
  zone.assign(Patch<ZoneRecord>());
  zone.assign(Patch<NeverRadarBlocked>());
  return zone;
}

Entity Environment::BeamEffect() {
  const Entity beam = createEntity();
  beam.assign(Patch<Transform>());
  beam.assign(Patch<BeamEffectRecord>().set(&BeamEffectRecord::beam_texture, std::string("texture/beam_orange.png")));
  return beam;
}

Entity Environment::ExplosionEffect() { return makeExplosion(host(), false); }

Entity Environment::ElectricExplosionEffect() { return makeExplosion(host(), true); }

// ---- any entity: explosion, pickup, collision, spin, radar trace --------------------------------

Entity Entity::explode() const {
  if (!isValid()) return *this;
  const Entity effect = makeExplosion(host(), false).setSize(120.0);
  if (const auto position = getPosition()) effect.setPosition(position->x, position->y);
  destroy();
  return *this;
}

Entity Entity::allowPickup(bool allow) const {
  if (allow) {
    assign(Patch<Pickup>());
  } else {
    remove<Pickup>();
  }
  return *this;
}

Entity Entity::onPickUp(EntityPairCallback callback) const {
  assign(Patch<Pickup>().set(&Pickup::callback, std::move(callback)));
  return *this;
}

Entity Entity::onPickup(EntityPairCallback callback) const { return onPickUp(std::move(callback)); }

Entity Entity::onCollision(EntityPairCallback callback) const {
  assign(Patch<CollisionCallback>()
             .set(&CollisionCallback::player, false)
             .set(&CollisionCallback::callback, std::move(callback)));
  return *this;
}

Entity Entity::onPlayerCollision(EntityPairCallback callback) const {
  assign(Patch<CollisionCallback>()
             .set(&CollisionCallback::player, true)
             .set(&CollisionCallback::callback, std::move(callback)));
  return *this;
}

Entity Entity::setSpin(double spin) const {
  if (spin != 0.0) {
    assign(Patch<Spin>().set(&Spin::rate, spin));
  } else {
    remove<Spin>();
  }
  return *this;
}

Entity Entity::setRadarTraceIcon(std::string_view icon) const {
  if (auto* trace = get<RadarTrace>()) trace->icon = "radar/" + std::string(icon);
  return *this;
}

Entity Entity::setRadarTraceScale(double scale) const {
  if (auto* trace = get<RadarTrace>()) {
    trace->min_size = scale * 32.0;
    trace->max_size = scale * 32.0;
  }
  return *this;
}

Entity Entity::setRadarTraceColor(double r, double g, double b) const {
  if (auto* trace = get<RadarTrace>()) trace->color = Color{r, g, b, 255};
  return *this;
}

// ---- zones ------------------------------------------------------------------------------------

Entity Entity::setPoints(const std::vector<double>& coordinates) const {
  const std::size_t count = coordinates.size() / 2;
  if (!has<ZoneRecord>() || count == 0) return *this;
  std::vector<Vec2> corners;
  corners.reserve(count);
  Vec2 centre;
  for (std::size_t i = 0; i < count; ++i) {
    corners.push_back({coordinates[2 * i], coordinates[2 * i + 1]});
    centre.x += corners.back().x;
    centre.y += corners.back().y;
  }
  // The mean of the corners, not the centroid of the area.
  centre.x /= static_cast<double>(count);
  centre.y /= static_cast<double>(count);
  for (Vec2& corner : corners) {
    corner.x -= centre.x;
    corner.y -= centre.y;
  }
  setPosition(centre.x, centre.y);
  getChecked<ZoneRecord>().points = std::move(corners);
  return *this;
}

Entity Entity::setColor(double r, double g, double b) const {
  if (auto* zone = get<ZoneRecord>()) zone->color = Color{r, g, b, 255};
  return *this;
}

Entity Entity::setLabel(std::string_view label) const {
  if (auto* zone = get<ZoneRecord>()) zone->label = std::string(label);
  return *this;
}

std::string Entity::getLabel() const {
  const auto* zone = get<ZoneRecord>();
  return zone ? zone->label : std::string();
}

Entity Entity::setLocalSkybox(std::string_view skybox, std::optional<double> transition) const {
  auto* zone = get<ZoneRecord>();
  if (!zone) return *this;
  if (!skybox.empty()) zone->skybox = std::string(skybox);
  const double fade = transition.value_or(zone->skybox_fade_distance);
  if (fade >= 0.0) zone->skybox_fade_distance = fade;
  return *this;
}

bool Entity::isInside(Entity object) const {
  const auto position = object.getPosition();
  return isValid() && position && host().isInsideZone(position->x, position->y, *this);
}

// ---- beam and explosion effects ---------------------------------------------------------------

Entity Entity::setSource(Entity source, double x, double y, double z) const {
  if (auto* beam = get<BeamEffectRecord>()) {
    beam->source = source;
    beam->source_offset = Vec3{x, y, z};
  }
  return *this;
}

Entity Entity::setTexture(std::string_view texture) const {
  if (auto* beam = get<BeamEffectRecord>()) beam->beam_texture = std::string(texture);
  return *this;
}

Entity Entity::setBeamFireSoundPower(double /*level*/) const { return *this; }

Entity Entity::setDuration(double duration) const {
  if (auto* beam = get<BeamEffectRecord>()) beam->lifetime = duration;
  return *this;
}

Entity Entity::setRing(bool enabled) const {
  if (auto* beam = get<BeamEffectRecord>()) beam->fire_ring = enabled;
  return *this;
}

Entity Entity::setOnRadar(bool is_on_radar) const {
  if (auto* effect = get<ExplosionEffectRecord>()) effect->radar = is_on_radar;
  return *this;
}

}  // namespace tarnholm
