// Player ships: console widgets and the ship's log.
#include <algorithm>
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
  ConsoleWidgets& widgets = *ship.getOrCreate<ConsoleWidgets>();
  const auto same_key = std::ranges::find(widgets.items, key, &ConsoleWidget::key);
  if (same_key == widgets.items.end()) {
    // Made whole before it joins the list: the texts may lie in an item that the list moves.
    ConsoleWidget item{kind, std::string(key), std::string(caption), std::string(position), std::move(callback), order};
    widgets.items.push_back(std::move(item));
    return;
  }
  // Rewritten where it stands, keeping its place in the list and, for items set on every tick,
  // its texts' storage.
  same_key->kind = kind;
  same_key->caption.assign(caption);
  same_key->position.assign(position);
  same_key->callback = std::move(callback);
  same_key->order = order;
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
