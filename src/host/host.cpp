#include "host/host.h"

#include <algorithm>

#include "api/entity.h"
#include "data/model_data.h"
#include "data/ship_templates.h"
#include "host/components/all.h"
#include "host/ship_log_book.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {
constexpr std::uint64_t kScriptRngSalt = 0x9e3779b97f4a7c15ULL;
}

Host::Host(HostOptions options) : store_(*this), rng_(options.seed), script_rng_(options.seed ^ kScriptRngSalt) {
  // Give every named component its id up front, so by-name lookups never depend on use order.
  forEachComponentType([]<class T>() { componentId<T>(); });
  if (options.stock_data) {
    loadModelData(*this);
    loadShipTemplates(*this);
  }
}

Host::~Host() = default;

void Host::tick(double delta) {
  game_.advance(delta);
  runTickSystems(*this, delta);
}

Entity Host::createEntity() { return Entity(&store_, store_.create()); }

std::vector<Entity> Host::getEntitiesWithComponent(std::string_view component_name) {
  std::vector<Entity> out;
  const auto id = componentIdByName(component_name);
  if (!id) return out;
  for (std::uint32_t index : store_.withComponent(*id)) out.push_back(handle(index));
  return out;
}

std::vector<Entity> Host::getAllObjects() { return getEntitiesWithComponent(Transform::kName); }

std::vector<Entity> Host::getObjectsInRadius(double x, double y, double radius) {
  std::vector<std::uint32_t> indices;
  store_.grid().query({x, y}, radius, indices);
  std::vector<Entity> out;
  out.reserve(indices.size());
  for (std::uint32_t index : indices) out.push_back(handle(index));
  return out;
}

std::vector<Entity> Host::getEnemiesInRadiusFor(Entity entity, double radius) {
  std::vector<Entity> out;
  const auto position = entity.getPosition();
  if (!position) return out;
  for (Entity other : getObjectsInRadius(position->x, position->y, radius)) {
    if (other != entity && entity.isEnemy(other)) out.push_back(other);
  }
  return out;
}

void Host::addEntryToShipsLog(Entity ship, std::string_view text, std::string_view colour) {
  if (!ship.has<ShipLog>()) return;
  ship.getOrCreate<ShipLogBook>()->entries.push_back({game_.time(), std::string(text), std::string(colour)});
}

bool Host::pressGMFunction(std::string_view caption) {
  const auto callback = gm_.findFunction(caption);
  if (!callback) return false;
  call(currentEnvironment(), "GM button", callback);
  return true;
}

Entity Host::findFaction(std::string_view name) const {
  auto it = factions_.find(name);
  return it == factions_.end() ? Entity() : it->second;
}

Environment* Host::currentEnvironment() const {
  if (!env_stack_.empty() && env_stack_.back() != nullptr) return env_stack_.back();
  return environments_.empty() ? nullptr : environments_.front();
}

void Host::addEnvironment(Environment& env) { environments_.push_back(&env); }

void Host::removeEnvironment(Environment& env) { std::erase(environments_, &env); }

void Host::reportError(std::string_view where, std::string_view message) {
  log_.write("ERROR: " + std::string(where) + ": " + std::string(message));
}

}  // namespace tarnholm
