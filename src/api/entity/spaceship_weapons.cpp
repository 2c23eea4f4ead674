// Ships: beams, tubes, missile storage and frequencies.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "core/th.h"
#include "host/components/all.h"
#include "host/components/missile_types.h"

namespace tarnholm {
namespace {

// What a tube holds while it is empty, loading or unloading.
constexpr std::string_view kNoMissile = "none";

// Element `index` (from 0) of the component's list, or null when there is no such element.
template <class C>
typename C::Element* elementAt(Entity entity, int index) {
  auto* component = entity.get<C>();
  if (!component || index < 0) return nullptr;
  auto& list = component->*C::kList;
  const auto at = static_cast<std::size_t>(index);
  return at < list.size() ? &list[at] : nullptr;
}

BeamMount* mount(Entity entity, int index) { return elementAt<BeamWeapons>(entity, index); }
MissileTube* tube(Entity entity, int index) { return elementAt<MissileTubes>(entity, index); }

double mountValue(Entity entity, int index, double BeamMount::*field) {
  const BeamMount* beam = mount(entity, index);
  return beam ? beam->*field : 0.0;
}

}  // namespace

// ---- missile storage ----------------------------------------------------------------------------

int Entity::getWeaponStorage(std::string_view weapon_type) const {
  const auto* tubes = get<MissileTubes>();
  const MissileType* type = findMissileType(weapon_type);
  return tubes && type ? static_cast<int>(type->storageIn(*tubes)) : 0;
}

int Entity::getWeaponStorageMax(std::string_view weapon_type) const {
  const auto* tubes = get<MissileTubes>();
  const MissileType* type = findMissileType(weapon_type);
  return tubes && type ? static_cast<int>(type->maxIn(*tubes)) : 0;
}

Entity Entity::setWeaponStorage(std::string_view weapon_type, int amount) const {
  const MissileType* type = findMissileType(weapon_type);
  if (!type) return *this;
  if (auto* tubes = get<MissileTubes>()) type->storageIn(*tubes) = std::min<double>(amount, type->maxIn(*tubes));
  if (auto* pickup = get<Pickup>()) pickup->*type->give = amount;
  return *this;
}

Entity Entity::setWeaponStorageMax(std::string_view weapon_type, int amount) const {
  auto* tubes = get<MissileTubes>();
  const MissileType* type = findMissileType(weapon_type);
  if (!tubes || !type) return *this;
  type->maxIn(*tubes) = amount;
  type->storageIn(*tubes) = std::min(type->storageIn(*tubes), type->maxIn(*tubes));
  return *this;
}

// ---- frequencies --------------------------------------------------------------------------------

int Entity::getShieldsFrequency() const {
  const auto* shields = get<Shields>();
  return shields ? static_cast<int>(shields->settings->frequency) : 0;
}

Entity Entity::setShieldsFrequency(int frequency) const {
  if (auto* shields = get<Shields>()) shields->settings->frequency = frequency;
  return *this;
}

int Entity::getBeamFrequency() const {
  const auto* beams = get<BeamWeapons>();
  return beams ? static_cast<int>(beams->aiming->frequency) : 0;
}

// ---- beam mounts --------------------------------------------------------------------------------

double Entity::getBeamWeaponArc(int index) const { return mountValue(*this, index, &BeamMount::arc); }
double Entity::getBeamWeaponDirection(int index) const { return mountValue(*this, index, &BeamMount::direction); }
double Entity::getBeamWeaponRange(int index) const { return mountValue(*this, index, &BeamMount::range); }
double Entity::getBeamWeaponTurretArc(int index) const { return mountValue(*this, index, &BeamMount::turret_arc); }
double Entity::getBeamWeaponTurretDirection(int index) const {
  return mountValue(*this, index, &BeamMount::turret_direction);
}
double Entity::getBeamWeaponTurretRotationRate(int index) const {
  return mountValue(*this, index, &BeamMount::turret_rotation_rate);
}
double Entity::getBeamWeaponCycleTime(int index) const { return mountValue(*this, index, &BeamMount::cycle_time); }
double Entity::getBeamWeaponDamage(int index) const { return mountValue(*this, index, &BeamMount::damage); }
double Entity::getBeamWeaponEnergyPerFire(int index) const {
  return mountValue(*this, index, &BeamMount::energy_per_beam_fire);
}
double Entity::getBeamWeaponHeatPerFire(int index) const {
  return mountValue(*this, index, &BeamMount::heat_per_beam_fire);
}

Entity Entity::setBeamWeapon(int index, double arc, double direction, double range, double cycle_time,
                             double damage) const {
  if (index < 0) return *this;
  auto* beams = getOrCreate<BeamWeapons>();
  if (!beams) return *this;
  const auto at = static_cast<std::size_t>(index);
  if (beams->mounts.size() <= at) beams->mounts.resize(at + 1);
  BeamMount& beam = beams->mounts[at];
  beam.arc = arc;
  beam.direction = direction;
  beam.range = range;
  beam.cycle_time = cycle_time;
  beam.damage = damage;
  return *this;
}

Entity Entity::setBeamWeaponTurret(int index, double arc, double direction, double rotation_rate) const {
  if (BeamMount* beam = mount(*this, index)) {
    beam->turret_arc = arc;
    beam->turret_direction = direction;
    beam->turret_rotation_rate = rotation_rate;
  }
  return *this;
}

Entity Entity::setBeamWeaponTexture(int index, std::string_view texture) const {
  if (BeamMount* beam = mount(*this, index)) beam->texture = std::string(texture);
  return *this;
}

Entity Entity::setBeamWeaponEnergyPerFire(int index, double energy) const {
  if (BeamMount* beam = mount(*this, index)) beam->energy_per_beam_fire = energy;
  return *this;
}

Entity Entity::setBeamWeaponHeatPerFire(int index, double heat) const {
  if (BeamMount* beam = mount(*this, index)) beam->heat_per_beam_fire = heat;
  return *this;
}

Entity Entity::setBeamWeaponArcColor(int index, double idle_r, double idle_g, double idle_b, double fire_r,
                                     double fire_g, double fire_b) const {
  if (BeamMount* beam = mount(*this, index)) {
    beam->arc_color = {255.0 * idle_r, 255.0 * idle_g, 255.0 * idle_b, 255.0};
    beam->arc_color_fire = {255.0 * fire_r, 255.0 * fire_g, 255.0 * fire_b, 255.0};
  }
  return *this;
}

Entity Entity::setBeamWeaponDamageType(int index, std::string_view damage_type) const {
  if (BeamMount* beam = mount(*this, index)) beam->damage_type = std::string(damage_type);
  return *this;
}

// ---- missile tubes ------------------------------------------------------------------------------

Entity Entity::setWeaponTubeCount(int amount) const {
  if (auto* tubes = getOrCreate<MissileTubes>()) tubes->tubes.resize(static_cast<std::size_t>(std::max(amount, 0)));
  return *this;
}

int Entity::getWeaponTubeCount() const {
  const auto* tubes = get<MissileTubes>();
  return tubes ? static_cast<int>(tubes->tubes.size()) : 0;
}

std::optional<std::string> Entity::getWeaponTubeLoadType(int index) const {
  const MissileTube* t = tube(*this, index);
  if (!t || t->type_loaded == kNoMissile) return std::nullopt;
  return t->type_loaded;
}

Entity Entity::weaponTubeAllowMissle(int index, std::string_view weapon_type) const {
  MissileTube* t = tube(*this, index);
  const MissileType* type = findMissileType(weapon_type);
  if (t && type) t->*type->allow = true;
  return *this;
}

Entity Entity::weaponTubeDisallowMissle(int index, std::string_view weapon_type) const {
  MissileTube* t = tube(*this, index);
  const MissileType* type = findMissileType(weapon_type);
  if (t && type) t->*type->allow = false;
  return *this;
}

Entity Entity::setWeaponTubeExclusiveFor(int index, std::string_view weapon_type) const {
  MissileTube* t = tube(*this, index);
  if (!t) return *this;
  for (const MissileType& each : kMissileTypes) t->*each.allow = false;
  if (const MissileType* type = findMissileType(weapon_type)) t->*type->allow = true;
  return *this;
}

Entity Entity::setWeaponTubeDirection(int index, double direction) const {
  if (MissileTube* t = tube(*this, index)) t->direction = direction;
  return *this;
}

Entity Entity::setTubeSize(int index, std::string_view size) const {
  if (MissileTube* t = tube(*this, index)) t->size = std::string(size);
  return *this;
}

std::string Entity::getTubeSize(int index) const {
  const MissileTube* t = tube(*this, index);
  return t ? t->size : std::string("none");
}

double Entity::getTubeLoadTime(int index) const {
  const MissileTube* t = tube(*this, index);
  return t ? t->load_time : 0.0;
}

Entity Entity::setTubeLoadTime(int index, double load_time) const {
  if (MissileTube* t = tube(*this, index)) t->load_time = load_time;
  return *this;
}

}  // namespace tarnholm
