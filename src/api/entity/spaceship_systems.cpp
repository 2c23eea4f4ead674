// Ships: systems by name.
#include <string_view>

#include "api/entity.h"
#include "host/components/all.h"
#include "host/ship_systems.h"

namespace tarnholm {
namespace {

double getSystemPropertyByName(Entity entity, std::string_view system_name, double ShipSystem::*property) {
  const ShipSystem* system = findShipSystem(entity, system_name);
  return system ? system->*property : 0.0;
}

Entity setSystemPropertyByName(Entity entity, std::string_view system_name, double ShipSystem::*property,
                               double value) {
  if (ShipSystem* system = findShipSystem(entity, system_name)) system->*property = value;
  return entity;
}

}  // namespace

bool Entity::hasSystem(std::string_view system_name) const { return findShipSystem(*this, system_name) != nullptr; }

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
