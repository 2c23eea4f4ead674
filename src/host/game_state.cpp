#include "host/game_state.h"

namespace tarnholm {

void GameState::declareSetting(std::string key, std::vector<std::string> values, std::string value) {
  settings_[std::move(key)] = {std::move(value), std::move(values)};
}

std::string GameState::setting(std::string_view key) const {
  const std::string* value = findSetting(key);
  return value ? *value : std::string();
}

const std::string* GameState::findSetting(std::string_view key) const {
  auto it = settings_.find(key);
  return it == settings_.end() ? nullptr : &it->second.value;
}

const std::vector<std::string>* GameState::settingValues(std::string_view key) const {
  auto it = settings_.find(key);
  return it == settings_.end() ? nullptr : &it->second.values;
}

void GameState::victory(std::string faction) {
  if (!winner_) winner_ = std::move(faction);
}

}  // namespace tarnholm
