// Supply drops, warp jammers, mines and scan probes: creation, jammer range and probe methods.
// Stations are created in spacestation.cpp; what these objects do is the host's tick work.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"

namespace tarnholm {

namespace {

// A mine's blast range; its trigger radius and the berth ships give it follow from it.
constexpr double kMineBlastRange = 1000.0;

constexpr std::array<std::string_view, 3> kProbeModels{"SensorBuoyMKI", "SensorBuoyMKII", "SensorBuoyMKIII"};

Patch<RadarTrace> blip() {
  return Patch<RadarTrace>()
      .set(&RadarTrace::icon, std::string("radar/blip.png"))
      .set(&RadarTrace::radius, 120.0)
      .set(&RadarTrace::rotate, false)
      .set(&RadarTrace::color_by_faction, true);
}

}  // namespace

// ---- creation ---------------------------------------------------------------------------------

Entity Environment::SupplyDrop() {
  const Entity drop = createEntity();
  drop.assign(Patch<Transform>());
  drop.assign(blip().set(&RadarTrace::color, Color{100, 200, 255, 255}));
  drop.assign(Patch<Pickup>());
  return drop.setModel("ammo_box");
}

Entity Environment::WarpJammer() {
  const Entity jammer = createEntity();
  jammer.assign(Patch<Transform>().set(&Transform::rotation, random(0, 360)));
  jammer.assign(Patch<Hull>().set(&Hull::max, 50.0).set(&Hull::current, 50.0));
  jammer.assign(Patch<WarpJammerRecord>().set(&WarpJammerRecord::range, 7000.0));
  jammer.assign(blip());
  return jammer.setModel("shield_generator");
}

Entity Environment::Mine() {
  const Entity mine = createEntity();
  mine.assign(Patch<Transform>());
  mine.assign(Patch<RadarTrace>()
                  .set(&RadarTrace::icon, std::string("radar/mine.png"))
                  .set(&RadarTrace::min_size, 10.0)
                  .set(&RadarTrace::max_size, 10.0));
  mine.assign(Patch<ConstantParticleEmitter>()
                  .set(&ConstantParticleEmitter::interval, 0.4)
                  .set(&ConstantParticleEmitter::start_color, ColorF{1, 1, 1})
                  .set(&ConstantParticleEmitter::end_color, ColorF{0, 0, 1})
                  .set(&ConstantParticleEmitter::start_size, 30.0)
                  .set(&ConstantParticleEmitter::end_size, 0.0)
                  .set(&ConstantParticleEmitter::life_time, 10.0));
  mine.assign(Patch<RadarSignature>().set(&RadarSignature::electrical, 0.05));
  mine.assign(Patch<AvoidObject>().set(&AvoidObject::range, kMineBlastRange * 1.2));
  mine.assign(Patch<Physics>()
                  .set(&Physics::type, PhysicsType::Sensor)
                  .set(Physics::kSize, PhysicsSize{kMineBlastRange * 0.6, std::nullopt}));
  using D = DelayedExplodeOnTouch;
  mine.assign(Patch<D>()
                  .set(&D::delay, 1.0)
                  .set(&D::damage_at_center, 160.0)
                  .set(&D::damage_at_edge, 30.0)
                  .set(&D::blast_range, kMineBlastRange));
  return mine;
}

Entity Environment::ScanProbe() {
  const Entity probe = createEntity();
  probe.assign(Patch<Transform>());
  probe.assign(Patch<Lifetime>().set(&Lifetime::lifetime, 600.0));
  probe.assign(Patch<RadarTrace>()
                   .set(&RadarTrace::icon, std::string("radar/probe.png"))
                   .set(&RadarTrace::min_size, 10.0)
                   .set(&RadarTrace::max_size, 10.0)
                   .set(&RadarTrace::color, Color{96, 192, 128, 255})
                   .set(&RadarTrace::rotate, false));
  probe.assign(Patch<Hull>().set(&Hull::max, 1.0).set(&Hull::current, 1.0));
  probe.assign(Patch<ShareShortRangeRadar>());
  probe.assign(Patch<AllowRadarLink>());
  probe.assign(Patch<RadarSignature>()
                   .set(&RadarSignature::gravity, 0.0)
                   .set(&RadarSignature::electrical, 0.2)
                   .set(&RadarSignature::biological, 0.0));
  const auto model = static_cast<std::size_t>(irandom(1, 3) - 1);
  probe.setModel(kProbeModels[model]);
  // Other bodies pass through a probe; it keeps the model's radius.
  if (auto* physics = probe.get<Physics>()) physics->type = PhysicsType::Sensor;
  return probe;
}

// ---- warp jammer range ------------------------------------------------------------------------

double Entity::getRange() const {
  const auto* jammer = get<WarpJammerRecord>();
  return jammer ? jammer->range : 0.0;
}

Entity Entity::setRange(double range) const {
  if (auto* jammer = get<WarpJammerRecord>()) jammer->range = range;
  return *this;
}

// ---- probe flight, lifetime and owner ---------------------------------------------------------

Entity Entity::setSpeed(double speed) const {
  if (auto* move = get<MoveTo>()) move->speed = speed;
  return *this;
}

double Entity::getSpeed() const {
  const auto* move = get<MoveTo>();
  return move ? move->speed : 0.0;
}

Entity Entity::setLifetime(double lifetime) const {
  if (auto* life = get<Lifetime>()) life->lifetime = lifetime;
  return *this;
}

double Entity::getLifetime() const {
  const auto* life = get<Lifetime>();
  return life ? life->lifetime : 0.0;
}

Entity Entity::setOwner(Entity owner) const {
  if (auto* link = get<AllowRadarLink>()) link->owner = owner;
  const auto* owner_faction = owner.get<Faction>();
  if (!owner_faction) {
    remove<Faction>();
    return *this;
  }
  const Entity faction = owner_faction->entity;  // copied: the write below may move the pool
  assign(Patch<Faction>().set(&Faction::entity, faction));
  return *this;
}

Entity Entity::onArrival(ArrivalCallback callback) const {
  if (auto* move = get<MoveTo>()) move->on_arrival = std::move(callback);
  return *this;
}

Entity Entity::onExpiration(EntityCallback callback) const {
  if (auto* life = get<Lifetime>()) life->on_expire = std::move(callback);
  return *this;
}

}  // namespace tarnholm
