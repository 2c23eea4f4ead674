#pragma once

#include <string>
#include <string_view>

#include "api/entity.h"
#include "game/game_session.h"

namespace tarnholm {

/// How many entries of the ship's log begin with `start`.
inline int logEntriesStartingWith(Entity ship, std::string_view start) {
  int count = 0;
  for (const std::string& text : GameSession::shipLog(ship)) count += text.starts_with(start) ? 1 : 0;
  return count;
}

}  // namespace tarnholm
