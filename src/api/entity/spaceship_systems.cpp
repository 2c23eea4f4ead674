// Ships: systems by name.
#include <string_view>

#include "api/entity.h"
#include "host/components/all.h"
#include "host/ship_systems.h"

namespace tarnholm {
namespace {

// The part of the system that holds a property: its condition or its engineering.
ShipSystem* partOf(const ShipSystemRef& system, double ShipSystem::*) { return system.system; }
SystemEngineering* partOf(const ShipSystemRef& system, double SystemEngineering::*) { return system.engineering; }

template <class Part>
double getSystemPropertyByName(Entity entity, std::string_view system_name, double Part::*property) {
  const Part* part = partOf(findShipSystem(entity, system_name), property);
  return part ? part->*property : 0.0;
}

template <class Part>
Entity setSystemPropertyByName(Entity entity, std::string_view system_name, double Part::*property, double value) {
  if (Part* part = partOf(findShipSystem(entity, system_name), property)) part->*property = value;
  return entity;
}

}  // namespace

bool Entity::hasSystem(std::string_view system_name) const {
  return static_cast<bool>(findShipSystem(*this, system_name));
}

double Entity::getSystemHackedLevel(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &SystemEngineering::hacked_level);
}
Entity Entity::setSystemHackedLevel(std::string_view system_name, double level) const {
  return setSystemPropertyByName(*this, system_name, &SystemEngineering::hacked_level, level);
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
  return getSystemPropertyByName(*this, system_name, &SystemEngineering::heat_level);
}
Entity Entity::setSystemHeat(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &SystemEngineering::heat_level, amount);
}

double Entity::getSystemHeatRate(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &SystemEngineering::heat_add_rate_per_second);
}
Entity Entity::setSystemHeatRate(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &SystemEngineering::heat_add_rate_per_second, amount);
}

double Entity::getSystemPower(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &ShipSystem::power_level);
}
Entity Entity::setSystemPower(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &ShipSystem::power_level, amount);
}

double Entity::getSystemPowerRate(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &SystemEngineering::power_change_rate_per_second);
}
Entity Entity::setSystemPowerRate(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &SystemEngineering::power_change_rate_per_second, amount);
}

double Entity::getSystemPowerFactor(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &SystemEngineering::power_factor);
}
Entity Entity::setSystemPowerFactor(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &SystemEngineering::power_factor, amount);
}

double Entity::getSystemCoolant(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &SystemEngineering::coolant_level);
}
Entity Entity::setSystemCoolant(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &SystemEngineering::coolant_level, amount);
}

double Entity::getSystemCoolantRate(std::string_view system_name) const {
  return getSystemPropertyByName(*this, system_name, &SystemEngineering::coolant_change_rate_per_second);
}
Entity Entity::setSystemCoolantRate(std::string_view system_name, double amount) const {
  return setSystemPropertyByName(*this, system_name, &SystemEngineering::coolant_change_rate_per_second, amount);
}

}  // namespace tarnholm
