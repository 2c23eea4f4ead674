#include "api/environment.h"

#include "host/host.h"
#include "host/sectors.h"

namespace tarnholm {

Environment::Environment(Host& host) : host_(host) { host_.addEnvironment(*this); }

Environment::~Environment() { host_.removeEnvironment(*this); }

Environment* Environment::current(Host& host) { return static_cast<Environment*>(host.currentEnvironment()); }

Entity Environment::createEntity() { return host_.createEntity(); }

std::vector<Entity> Environment::getEntitiesWithComponent(std::string_view name) {
  return host_.getEntitiesWithComponent<Entity>(name);
}

std::vector<Entity> Environment::getAllObjects() { return host_.getAllObjects<Entity>(); }

std::vector<Entity> Environment::getObjectsInRadius(double x, double y, double r) {
  std::vector<Entity> out;
  host_.getObjectsInRadius(x, y, r, out);
  return out;
}

std::vector<Entity> Environment::getEnemiesInRadiusFor(Entity e, double r) {
  return host_.getEnemiesInRadiusFor<Entity>(e, r);
}

double Environment::random(double a, double b) { return host_.rng().random(a, b); }

int Environment::irandom(int a, int b) { return host_.rng().irandom(a, b); }

int Environment::scriptIrandom(int a, int b) { return host_.scriptRng().irandom(a, b); }

std::string Environment::_(std::string_view text) const { return host_.catalogue().translate({}, text); }

std::string Environment::_(std::string_view context, std::string_view text) const {
  return host_.catalogue().translate(context, text);
}

std::string Environment::_(double count, std::string_view context, std::string_view singular,
                           std::string_view plural) const {
  return host_.catalogue().translatePlural(count, context, singular, plural);
}

std::string Environment::getSectorName(double x, double y) const { return sectorName(x, y); }

void Environment::addGMFunction(std::string caption, std::function<void()> callback) {
  host_.gm().addFunction(std::move(caption), std::move(callback));
}

void Environment::removeGMFunction(std::string_view caption) { host_.gm().removeFunction(caption); }

void Environment::clearGMFunctions() { host_.gm().clearFunctions(); }

void Environment::addGMMessage(std::string text) { host_.gm().addMessage(std::move(text)); }

void Environment::onGMClick(std::function<void(double, double)> handler) { host_.gm().onClick(std::move(handler)); }

std::vector<Entity> Environment::getGMSelection() const { return entities(host_.gm().selection()); }

std::string Environment::getScenarioSetting(std::string_view key) const { return host_.game().setting(key); }

double Environment::getScenarioTime() const { return host_.game().time(); }

void Environment::victory(std::string_view faction) { host_.game().victory(std::string(faction)); }

bool Environment::isPerSystemDamageUsed() const { return host_.game().perSystemDamage(); }

std::string Environment::getTHVersion() const { return std::string(Host::kVersion); }

void Environment::globalMessage(std::string_view text) { host_.game().globalMessage(std::string(text)); }

void Environment::setBanner(std::string_view text) { host_.game().setBanner(std::string(text)); }

void Environment::playSoundFile(std::string_view path) { host_.game().playSound(std::string(path)); }

Entity Environment::getFactionInfo(std::string_view name) const { return host_.findFaction(name); }

std::vector<Entity> Environment::getActivePlayerShips() const {
  return entities(host_.players().getActivePlayerShips());
}

void Environment::transferPlayersFromShipToShip(Entity from, Entity to, std::optional<std::string_view> position) {
  host_.players().transferPlayersFromShipToShip(from, to, position);
}

bool Environment::hasPlayerCrewAtPosition(Entity ship, std::string_view position) const {
  return host_.players().hasPlayerCrewAtPosition(ship, position);
}

bool Environment::isInsideZone(double x, double y, Entity zone) const { return host_.isInsideZone(x, y, zone); }

ScriptStorage& Environment::getScriptStorage() { return host_.storage(); }

Entity Environment::comms_source() const { return host_.comms().source(); }

Entity Environment::comms_target() const { return host_.comms().target(); }

void Environment::setCommsMessage(std::string_view text) { host_.comms().setMessage(text); }

void Environment::addCommsReply(std::string caption, std::function<void(Entity, Entity)> callback) {
  host_.comms().addReply(std::move(caption), [cb = std::move(callback)](EntityHandle source, EntityHandle target) {
    cb(source, target);
  });
}

void Environment::addCommsReply(std::string caption, std::function<void()> callback) {
  host_.comms().addReply(std::move(caption), [cb = std::move(callback)](EntityHandle, EntityHandle) { cb(); });
}

void Environment::printArgs(std::initializer_list<FormatArg> args) {
  std::string line;
  bool first = true;
  for (const FormatArg& arg : args) {
    if (!first) line.push_back(' ');
    first = false;
    std::visit(
        [&](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string_view>) {
            line += v;
          } else {
            line += numberText(v);
          }
        },
        arg.value());
  }
  host_.log().write(std::move(line));
}

}  // namespace tarnholm

namespace tarnholm {

std::optional<Entity> Environment::getPlayerShip(int index) const {
  const auto ship = host_.players().getPlayerShip(index);
  if (!ship) return std::nullopt;
  return Entity(*ship);
}

}  // namespace tarnholm
