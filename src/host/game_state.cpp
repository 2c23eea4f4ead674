#include "host/game_state.h"

#include <cmath>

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

void GameState::advance(double delta) {
  if (delta == 0.0) return;
  if (delta != run_step_) {
    run_start_ = time_;
    run_step_ = delta;
    const double per_second = 1.0 / delta;
    run_ticks_per_second_ = per_second == std::round(per_second) ? per_second : 0.0;
    run_ticks_ = 0;
  }
  ++run_ticks_;
  const auto ticks = static_cast<double>(run_ticks_);
  // At a whole number of ticks a second, the count over that number is the nearest time to the
  // true one, as a decimal such as 15.15 reads.
  time_ = run_start_ + (run_ticks_per_second_ > 0.0 ? ticks / run_ticks_per_second_ : ticks * run_step_);
}

void GameState::victory(std::string faction) {
  if (!winner_) winner_ = std::move(faction);
}

}  // namespace tarnholm
