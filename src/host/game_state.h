#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholm {

/// What the host knows of the game as a whole: the chosen scenario settings, the clock, screen
/// messages and the end.
class GameState {
 public:
  struct ScreenMessage {
    double time;
    std::string text;
  };

  /// Chooses `value` for setting `key`; the values declared for the key, if any, stay.
  void setSetting(std::string key, std::string value) { settings_[std::move(key)].value = std::move(value); }
  /// Records the values that the scenario's header offers for `key` and chooses `value`.
  void declareSetting(std::string key, std::vector<std::string> values, std::string value);
  /// The chosen option's name, or the empty text for a key that was never set.
  std::string setting(std::string_view key) const;
  /// The chosen option's name; null for a key that was never set.
  const std::string* findSetting(std::string_view key) const;
  /// The values declared for `key`: null for a key that was never set, empty for one set without
  /// its values (by hand, in a test).
  const std::vector<std::string>* settingValues(std::string_view key) const;

  double time() const { return time_; }
  /// Moves the clock on by a tick of `delta` seconds; a paused tick (0) leaves it standing. Ticks
  /// of one length in a row are counted, not summed, so that a fixed step keeps to its grid.
  void advance(double delta);

  /// The first call decides the winner; the game then counts as over.
  void victory(std::string faction);
  const std::optional<std::string>& winner() const { return winner_; }

  void globalMessage(std::string text) { messages_.push_back({time_, std::move(text)}); }
  const std::vector<ScreenMessage>& globalMessages() const { return messages_; }
  void setBanner(std::string text) { banner_ = std::move(text); }
  const std::string& banner() const { return banner_; }

  void playSound(std::string path) { sounds_.push_back(std::move(path)); }
  const std::vector<std::string>& soundsPlayed() const { return sounds_; }

  bool perSystemDamage() const { return per_system_damage_; }
  void setPerSystemDamage(bool on) { per_system_damage_ = on; }

 private:
  struct Setting {
    std::string value;
    std::vector<std::string> values;
  };
  std::map<std::string, Setting, std::less<>> settings_;
  double time_ = 0.0;
  // The ticks of one length in a row: where they began, their length and how many have run.
  double run_start_ = 0.0;
  double run_step_ = 0.0;
  double run_ticks_per_second_ = 0.0;
  std::uint64_t run_ticks_ = 0;
  std::optional<std::string> winner_;
  std::vector<ScreenMessage> messages_;
  std::string banner_;
  std::vector<std::string> sounds_;
  bool per_system_damage_ = true;
};

}  // namespace tarnholm
