// Player ships: console widgets and the ship's log.
#include <string>
#include <utility>

#include "api/entity.h"
#include "host/components/all.h"
#include "host/console_widgets.h"
#include "host/host.h"

namespace tarnholm {
namespace {

void setPlayerShipCustomFunction(Entity ship, ConsoleWidget::Kind kind, std::string_view key,
                                 std::string_view caption, std::string_view position,
                                 std::function<void()> callback, double order) {
  if (!ship.has<CustomShipFunctions>()) return;
  ship.getOrCreate<ConsoleWidgets>()->set(
      {kind, std::string(key), std::string(caption), std::string(position), std::move(callback), order});
}

}  // namespace

Entity Entity::addCustomButton(std::string_view position, std::string_view key, std::string_view caption,
                               std::function<void()> callback, double order) const {
  setPlayerShipCustomFunction(*this, ConsoleWidget::Kind::Button, key, caption, position, std::move(callback),
                              order);
  return *this;
}

Entity Entity::addCustomInfo(std::string_view position, std::string_view key, std::string_view caption,
                             double order) const {
  setPlayerShipCustomFunction(*this, ConsoleWidget::Kind::Info, key, caption, position, nullptr, order);
  return *this;
}

Entity Entity::addCustomMessage(std::string_view position, std::string_view key, std::string_view text) const {
  setPlayerShipCustomFunction(*this, ConsoleWidget::Kind::Message, key, text, position, nullptr, 0);
  return *this;
}

Entity Entity::addCustomMessageWithCallback(std::string_view position, std::string_view key, std::string_view text,
                                            std::function<void()> callback) const {
  setPlayerShipCustomFunction(*this, ConsoleWidget::Kind::Message, key, text, position, std::move(callback), 0);
  return *this;
}

Entity Entity::removeCustom(std::string_view key) const {
  if (auto* widgets = get<ConsoleWidgets>()) widgets->remove(key);
  return *this;
}

void Entity::addToShipLog(std::string_view message, std::string_view colour) const {
  if (isValid()) host().addEntryToShipsLog(*this, message, colour);
}

void Entity::addToShipLog(std::string_view message, Color colour) const {
  if (isValid()) host().addEntryToShipsLog(*this, message, colour);
}

}  // namespace tarnholm
