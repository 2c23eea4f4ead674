#include "host/game_state.h"

namespace tarnholm {

std::string GameState::setting(std::string_view key) const {
  auto it = settings_.find(key);
  return it == settings_.end() ? std::string() : it->second;
}

void GameState::victory(std::string faction) {
  if (!winner_) winner_ = std::move(faction);
}

}  // namespace tarnholm
