// Space objects: placement, motion, faction, comms receiver, call sign, hailing and range queries.
#include <cmath>

#include "api/entity.h"
#include "host/components/all.h"
#include "host/relations.h"
#include "host/host.h"
#include "host/sectors.h"

namespace tarnholm {
namespace {

// The modulo of a negative number taken so that the result is never negative. fmod keeps the
// sign of a zero result (-360 gives -0), which would print as "-0" in a heading.
double positiveModulo(double value, double modulus) {
  const double r = std::fmod(value, modulus);
  if (r < 0.0) return r + modulus;
  return r == 0.0 ? 0.0 : r;
}

}  // namespace

// ---- placement and motion ---------------------------------------------------------------------

Entity Entity::setPosition(double x, double y) const {
  placeAt(*this, {x, y});
  return *this;
}

std::optional<Vec2> Entity::getPosition() const {
  const auto* transform = get<Transform>();
  if (!transform) return std::nullopt;
  return transform->position();
}

Entity Entity::setRotation(double rotation) const {
  if (auto* transform = get<Transform>()) transform->rotation = rotation;
  return *this;
}

std::optional<double> Entity::getRotation() const {
  const auto* transform = get<Transform>();
  if (!transform) return std::nullopt;
  return transform->rotation;
}

Entity Entity::setHeading(double heading) const {
  if (auto* transform = get<Transform>()) transform->rotation = positiveModulo(heading + 270.0, 360.0);
  return *this;
}

double Entity::getHeading() const {
  const auto* transform = get<Transform>();
  if (!transform) return 0.0;
  return positiveModulo(transform->rotation - 270.0, 360.0);
}

std::optional<Vec2> Entity::getVelocity() const {
  const auto* physics = get<Physics>();
  if (!physics) return std::nullopt;
  return physics->velocity;
}

std::optional<double> Entity::getAngularVelocity() const {
  const auto* physics = get<Physics>();
  if (!physics) return std::nullopt;
  return physics->angular_velocity;
}

// ---- faction ----------------------------------------------------------------------------------

Entity Entity::setFaction(std::string_view name) const {
  if (!isValid()) return *this;
  const Entity faction = host().findFaction(name);
  if (!faction.isValid()) {
    host().log().write("Failed to find faction: " + std::string(name));
    remove<Faction>();
    return *this;
  }
  assign(Patch<Faction>().set(&Faction::entity, faction));
  return *this;
}

std::optional<std::string> Entity::getFaction() const {
  const auto* faction = get<Faction>();
  if (!faction) return std::nullopt;
  const auto* info = faction->entity.get<FactionInfoRecord>();
  if (!info) return std::nullopt;
  return info->name;
}

std::optional<std::string> Entity::getLocaleFaction() const {
  const auto* faction = get<Faction>();
  if (!faction) return std::nullopt;
  const auto* info = faction->entity.get<FactionInfoRecord>();
  if (!info) return std::nullopt;
  return info->locale_name;
}

Entity Entity::setFactionId(Entity faction) const {
  if (faction == Entity()) {
    remove<Faction>();
  } else {
    assign(Patch<Faction>().set(&Faction::entity, faction));
  }
  return *this;
}

std::optional<Entity> Entity::getFactionId() const {
  const auto* faction = get<Faction>();
  if (!faction) return std::nullopt;
  return faction->entity;
}

bool Entity::isEnemy(Entity target) const { return tarnholm::isEnemy(*this, target); }

bool Entity::isFriendly(Entity target) const { return tarnholm::isFriendly(*this, target); }

// ---- comms receiver and call sign -------------------------------------------------------------

Entity Entity::setCommsScript(std::string_view script) const {
  assign(Patch<CommsReceiver>().set(&CommsReceiver::script, std::string(script)));
  if (auto* receiver = get<CommsReceiver>()) receiver->callback = nullptr;
  return *this;
}

Entity Entity::setCommsFunction(CommsFunction function) const {
  assign(Patch<CommsReceiver>().set(&CommsReceiver::callback, std::move(function)));
  if (auto* receiver = get<CommsReceiver>()) receiver->script.clear();
  return *this;
}

Entity Entity::setCallSign(std::string_view callsign) const {
  assign(Patch<Callsign>().set(&Callsign::callsign, std::string(callsign)));
  return *this;
}

std::string Entity::getCallSign() const {
  const auto* callsign = get<Callsign>();
  return callsign ? callsign->callsign : "?";
}

// ---- hailing a player ship --------------------------------------------------------------------

bool Entity::openCommsTo(Entity target) const {
  auto* transmitter = target.get<CommsTransmitter>();
  if (!transmitter) return false;
  if (transmitter->state != CommsState::Inactive && transmitter->state != CommsState::Broken) return false;
  transmitter->state = CommsState::Hailed;
  transmitter->incomming_message.clear();
  transmitter->target = *this;
  transmitter->target_name = getCallSign();
  return true;
}

bool Entity::sendCommsMessageNoLog(Entity target, std::string_view message) const {
  if (!openCommsTo(target)) return false;
  target.getChecked<CommsTransmitter>().incomming_message = std::string(message);
  return true;
}

bool Entity::sendCommsMessage(Entity target, std::string_view message) const {
  if (target.isValid()) {
    const std::string_view colour = !isFriendly(target) && isEnemy(target) ? "#FFC0C0" : "#C0C0FF";
    target.host().addEntryToShipsLog(target, message, colour);
  }
  return sendCommsMessageNoLog(target, message);
}

// ---- range queries ----------------------------------------------------------------------------

bool Entity::areEnemiesInRange(double range) const {
  const auto* transform = isValid() ? get<Transform>() : nullptr;
  if (!transform) return false;
  // Whether there is one, not which: the first enemy met answers, whichever it is.
  const FactionRelations relations(*this);
  const SpatialGrid::Marks enemies = host().enemyMarks(relations);
  if (enemies == 0) return false;
  return host().anyWithFactionMarkedWithin(transform->position(), range, enemies, [&](EntityHandle other, Vec2) {
    return other != *this && relations.isEnemy(other);
  });
}

std::vector<Entity> Entity::getObjectsInRange(double range) const {
  const auto position = getPosition();
  if (!position) return {};
  std::vector<Entity> out;
  host().getObjectsInRadius(position->x, position->y, range, out);
  return out;
}

std::string Entity::getSectorName() const {
  const auto position = getPosition();
  if (!position) return {};
  return sectorName(position->x, position->y);
}

}  // namespace tarnholm
