// Ships: systems by name.
#include <array>
#include <string_view>
#include <utility>

#include "api/entity.h"
#include "data/th.h"
#include "host/components/all.h"

namespace tarnholm {
namespace {

using SystemLookup = ShipSystem* (*)(Entity);

template <class C>
ShipSystem* ownSystem(Entity entity) {
  auto* component = entity.get<C>();
  return component ? &component->system : nullptr;
}

// Both shield systems live in `shields`; the rear one exists only once a second segment does.
ShipSystem* frontShield(Entity entity) {
  auto* shields = entity.get<Shields>();
  return shields ? &shields->front : nullptr;
}

ShipSystem* rearShield(Entity entity) {
  auto* shields = entity.get<Shields>();
  return shields && shields->segments.size() >= 2 ? &shields->rear : nullptr;
}

constexpr std::array<std::pair<std::string_view, SystemLookup>, 9> kSystems{{
    {th::SYS_REACTOR, &ownSystem<Reactor>},
    {th::SYS_BEAMWEAPONS, &ownSystem<BeamWeapons>},
    {th::SYS_MISSILESYSTEM, &ownSystem<MissileTubes>},
    {th::SYS_MANEUVER, &ownSystem<ManeuveringThrusters>},
    {th::SYS_IMPULSE, &ownSystem<ImpulseEngine>},
    {th::SYS_WARP, &ownSystem<WarpDrive>},
    {th::SYS_JUMPDRIVE, &ownSystem<JumpDrive>},
    {th::SYS_FRONTSHIELD, &frontShield},
    {th::SYS_REARSHIELD, &rearShield},
}};

// The named system of the entity, or null when the name is no system or the entity lacks it.
ShipSystem* getSystemByName(Entity entity, std::string_view system_name) {
  for (const auto& [name, lookup] : kSystems) {
    if (equalsIgnoreCase(name, system_name)) return lookup(entity);
  }
  return nullptr;
}

double getSystemPropertyByName(Entity entity, std::string_view system_name, double ShipSystem::*property) {
  const ShipSystem* system = getSystemByName(entity, system_name);
  return system ? system->*property : 0.0;
}

Entity setSystemPropertyByName(Entity entity, std::string_view system_name, double ShipSystem::*property,
                               double value) {
  if (ShipSystem* system = getSystemByName(entity, system_name)) system->*property = value;
  return entity;
}

}  // namespace

bool Entity::hasSystem(std::string_view system_name) const { return getSystemByName(*this, system_name) != nullptr; }

double Entity::getSystemHackedLevel(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::hacked_level);
}
Entity Entity::setSystemHackedLevel(std::string_view system_name, double level) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::hacked_level, level);
}

double Entity::getSystemHealth(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::health);
}
Entity Entity::setSystemHealth(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::health, amount);
}

double Entity::getSystemHealthMax(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::health_max);
}
Entity Entity::setSystemHealthMax(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::health_max, amount);
}

double Entity::getSystemHeat(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::heat_level);
}
Entity Entity::setSystemHeat(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::heat_level, amount);
}

double Entity::getSystemHeatRate(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::heat_add_rate_per_second);
}
Entity Entity::setSystemHeatRate(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::heat_add_rate_per_second, amount);
}

double Entity::getSystemPower(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::power_level);
}
Entity Entity::setSystemPower(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::power_level, amount);
}

double Entity::getSystemPowerRate(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::power_change_rate_per_second);
}
Entity Entity::setSystemPowerRate(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::power_change_rate_per_second, amount);
}

double Entity::getSystemPowerFactor(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::power_factor);
}
Entity Entity::setSystemPowerFactor(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::power_factor, amount);
}

double Entity::getSystemCoolant(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::coolant_level);
}
Entity Entity::setSystemCoolant(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::coolant_level, amount);
}

double Entity::getSystemCoolantRate(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::coolant_change_rate_per_second);
}
Entity Entity::setSystemCoolantRate(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::coolant_change_rate_per_second, amount);
}

}  // namespace tarnholm
