// Methods that serve several kinds under one name.
#include "api/entity.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

Entity Entity::setName(std::string_view name) const {
  if (auto* info = get<FactionInfoRecord>()) {
    info->name = std::string(name);
    host().registerFaction(std::string(name), *this);
  }
  if (auto* entry = get<ScienceDatabaseRecord>()) entry->name = std::string(name);
  return *this;
}

Entity Entity::setDescription(std::string_view description) const {
  if (auto* info = get<FactionInfoRecord>()) {
    info->description = std::string(description);
    return *this;
  }
  const std::string text(description);
  assign(Patch<ScienceDescription>()
             .set(&ScienceDescription::not_scanned, text)
             .set(&ScienceDescription::friend_or_foe_identified, text)
             .set(&ScienceDescription::simple_scan, text)
             .set(&ScienceDescription::full_scan, text));
  return *this;
}

Entity Entity::setModel(std::string_view model_name) const {
  if (!isValid()) return *this;
  const auto model = host().registries().findModel(model_name);
  if (!model) {
    host().log().write("Failed to find model: " + std::string(model_name));
    return *this;
  }
  model->components.applyTo(*this);
  return *this;
}

Entity Entity::setSize(double radius) const {
  if (has<Physics>()) assign(Patch<Physics>().set(Physics::kSize, PhysicsSize{radius, std::nullopt}));
  if (auto* mesh = get<MeshRender>()) mesh->scale = radius;
  if (auto* avoid = get<AvoidObject>()) avoid->range = 2.0 * radius;
  if (auto* explosion = get<ExplosionEffectRecord>()) explosion->size = radius;
  if (auto* bomb = get<ExplodeOnTouch>()) bomb->blast_range = radius;
  return *this;
}

double Entity::getSize() const {
  if (const auto* physics = get<Physics>()) return bodyRadius(*physics);
  if (const auto* mesh = get<MeshRender>()) return mesh->scale;
  return 100.0;
}

Entity Entity::setEnergy(double amount) const {
  if (auto* reactor = get<Reactor>()) reactor->energy = amount;
  if (auto* pickup = get<Pickup>()) pickup->give_energy = amount;
  return *this;
}

std::optional<std::variant<Entity, Vec2>> Entity::getTarget() const {
  if (const auto* weapons = get<WeaponsTarget>()) return weapons->entity;
  if (const auto* move = get<MoveTo>()) return move->target;
  return std::nullopt;
}

Entity Entity::setTarget(double x, double y) const {
  if (has<AllowRadarLink>()) assign(Patch<MoveTo>().set(&MoveTo::target, Vec2{x, y}));
  return *this;
}

Entity Entity::setTarget(Entity target, double x, double y, double z) const {
  if (auto* beam = get<BeamEffectRecord>()) {
    beam->target = target;
    beam->target_offset = Vec3{x, y, z};
  }
  return *this;
}

Entity Entity::getOwner() const {
  if (const auto* mine = get<DelayedExplodeOnTouch>()) return mine->owner;
  if (const auto* link = get<AllowRadarLink>()) return link->owner;
  return *this;
}

}  // namespace tarnholm
