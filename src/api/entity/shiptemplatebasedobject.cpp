// Template-based objects: hull.
#include <algorithm>
#include <utility>

#include "api/entity.h"
#include "host/components/all.h"

namespace tarnholm {

Entity Entity::setHull(double amount) const {
  if (auto* hull = get<Hull>()) hull->current = std::max(0.0, std::min(amount, hull->max));
  return *this;
}

double Entity::getHull() const {
  const auto* hull = get<Hull>();
  return hull ? hull->current : 0.0;
}

double Entity::getHullMax() const {
  const auto* hull = get<Hull>();
  return hull ? hull->max : 0.0;
}

Entity Entity::setHullMax(double amount) const {
  auto* hull = get<Hull>();
  if (!hull) return *this;
  hull->max = std::max(0.0, amount);
  hull->current = std::min(hull->current, hull->max);
  return *this;
}

Entity Entity::setCanBeDestroyed(bool allow_destroy) const {
  if (auto* hull = get<Hull>()) hull->allow_destruction = allow_destroy;
  return *this;
}

bool Entity::getCanBeDestroyed() const {
  const auto* hull = get<Hull>();
  return hull && hull->allow_destruction;
}

Entity Entity::onTakingDamage(EntityPairCallback callback) const {
  if (auto* hull = get<Hull>()) hull->on_taking_damage = std::move(callback);
  return *this;
}

Entity Entity::onDestruction(EntityPairCallback callback) const {
  if (auto* hull = get<Hull>()) hull->on_destruction = std::move(callback);
  return *this;
}

// ---- type name --------------------------------------------------------------------------------

Entity Entity::setTypeName(std::string_view type_name) const {
  const std::string name(type_name);
  assign(Patch<TypeName>().set(&TypeName::type_name, name).set(&TypeName::localized, name));
  return *this;
}

std::optional<std::string> Entity::getTypeName() const {
  const auto* type_name = get<TypeName>();
  if (!type_name) return std::nullopt;
  return type_name->type_name;
}

// ---- shields ----------------------------------------------------------------------------------

namespace {

// Segment `index` (from 0), or null when the entity has no such segment.
ShieldSegment* shieldSegment(Entity entity, int index) {
  auto* shields = entity.get<Shields>();
  if (!shields || index < 0 || static_cast<std::size_t>(index) >= shields->segments.size()) return nullptr;
  return &shields->segments[static_cast<std::size_t>(index)];
}

}  // namespace

int Entity::getShieldCount() const {
  const auto* shields = get<Shields>();
  return shields ? static_cast<int>(shields->segments.size()) : 0;
}

double Entity::getShieldLevel(int index) const {
  const auto* segment = shieldSegment(*this, index);
  return segment ? segment->level : 0.0;
}

double Entity::getShieldMax(int index) const {
  const auto* segment = shieldSegment(*this, index);
  return segment ? segment->max : 0.0;
}

Entity Entity::setShields(const std::vector<double>& levels) const {
  auto* shields = get<Shields>();
  if (!shields) return *this;
  const std::size_t count = std::min(levels.size(), shields->segments.size());
  for (std::size_t i = 0; i < count; ++i) shields->segments[i].level = levels[i];
  return *this;
}

Entity Entity::setShieldsMax(const std::vector<double>& maxima) const {
  auto* shields = get<Shields>();
  if (!shields) return *this;
  auto& segments = shields->segments;
  for (std::size_t i = 0; i < maxima.size(); ++i) {
    if (i < segments.size()) {
      segments[i].max = maxima[i];
    } else {
      segments.push_back({.level = maxima[i], .max = maxima[i]});
    }
  }
  if (segments.size() > maxima.size()) segments.resize(maxima.size());
  return *this;
}

bool Entity::getShieldsActive() const {
  const auto* shields = get<Shields>();
  return shields && shields->active;
}

double Entity::getFrontShield() const { return getShieldLevel(0); }

double Entity::getFrontShieldMax() const { return getShieldMax(0); }

double Entity::getRearShield() const { return getShieldLevel(1); }

double Entity::getRearShieldMax() const { return getShieldMax(1); }

Entity Entity::setFrontShield(double amount) const {
  if (auto* segment = shieldSegment(*this, 0)) segment->level = amount;
  return *this;
}

Entity Entity::setFrontShieldMax(double amount) const {
  if (auto* segment = shieldSegment(*this, 0)) segment->max = amount;
  return *this;
}

Entity Entity::setRearShield(double amount) const {
  if (auto* segment = shieldSegment(*this, 1)) segment->level = amount;
  return *this;
}

Entity Entity::setRearShieldMax(double amount) const {
  if (auto* segment = shieldSegment(*this, 1)) segment->max = amount;
  return *this;
}

Entity Entity::onTakingShieldDamage(EntityPairCallback callback) const {
  if (auto* shields = get<Shields>()) shields->settings->on_taking_damage = std::move(callback);
  return *this;
}

// ---- radar icon and engine sound --------------------------------------------------------------

Entity Entity::setRadarTrace(std::string_view filename) const {
  if (auto* trace = get<RadarTrace>()) trace->icon = "radar/" + std::string(filename);
  return *this;
}

Entity Entity::setImpulseSoundFile(std::string_view filename) const {
  if (auto* engine = get<ImpulseEngine>()) engine->sound->file = std::string(filename);
  return *this;
}

// ---- docking services -------------------------------------------------------------------------

namespace {

bool dockingService(Entity entity, bool DockingBay::*service) {
  const auto* bay = entity.get<DockingBay>();
  return bay && bay->*service;
}

void setDockingService(Entity entity, bool DockingBay::*service, bool enabled) {
  if (auto* bay = entity.get<DockingBay>()) bay->*service = enabled;
}

}  // namespace

bool Entity::getSharesEnergyWithDocked() const { return dockingService(*this, &DockingBay::share_energy); }

Entity Entity::setSharesEnergyWithDocked(bool allow_energy_share) const {
  setDockingService(*this, &DockingBay::share_energy, allow_energy_share);
  return *this;
}

bool Entity::getRepairDocked() const { return dockingService(*this, &DockingBay::repair); }

Entity Entity::setRepairDocked(bool allow_repair) const {
  setDockingService(*this, &DockingBay::repair, allow_repair);
  return *this;
}

bool Entity::getRestocksScanProbes() const { return dockingService(*this, &DockingBay::restock_probes); }

Entity Entity::setRestocksScanProbes(bool allow_restock) const {
  setDockingService(*this, &DockingBay::restock_probes, allow_restock);
  return *this;
}

bool Entity::getRestocksMissilesDocked() const { return dockingService(*this, &DockingBay::restock_missiles); }

Entity Entity::setRestocksMissilesDocked(bool allow_restock) const {
  setDockingService(*this, &DockingBay::restock_missiles, allow_restock);
  return *this;
}

}  // namespace tarnholm
