#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "game/game_session.h"
#include "host/ship_log_book.h"

namespace tarnholm {

/// Leaves the dock the ship is in, if any.
inline void undock(GameSession& game, Entity ship) {
  if (!ship.getDockedWith()) return;
  ship.commandUndock();
  game.step();
}

/// Puts `ship` beside `station`, out of any dock it is in, and has the helm dock there; true once
/// docked (within a minute of game time).
inline bool dockAt(GameSession& game, Entity ship, Entity station) {
  undock(game, ship);
  const Vec2 at = station.getPosition().value_or(Vec2{});
  ship.setPosition(at.x + station.getSize() + ship.getSize() + 200, at.y);
  game.dock(ship, station);
  return game.runWhile([&] { return !ship.isDocked(station); }, 60);
}

/// The texts of the ship's log, oldest first.
inline std::vector<std::string> shipLog(Entity ship) {
  std::vector<std::string> texts;
  if (const auto* book = ship.get<ShipLogBook>()) {
    for (const auto& entry : book->entries) texts.push_back(entry.text);
  }
  return texts;
}

/// How many entries of the ship's log begin with `start`.
inline int loggedCount(Entity ship, std::string_view start) {
  int count = 0;
  for (const std::string& text : shipLog(ship)) count += text.starts_with(start) ? 1 : 0;
  return count;
}

}  // namespace tarnholm
