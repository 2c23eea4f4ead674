#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholm {

/// One value that a scenario setting offers.
struct ScenarioSettingValue {
  std::string name{};
  std::string description{};
  friend bool operator==(const ScenarioSettingValue&, const ScenarioSettingValue&) = default;
};

/// A setting that a scenario's header declares, with its values in the order offered.
struct ScenarioSetting {
  std::string key{};
  std::string description{};
  std::vector<ScenarioSettingValue> values{};
  /// The name of the value marked "|Default".
  std::string default_value{};

  /// The value of exactly this name; null when the setting offers none.
  const ScenarioSettingValue* findValue(std::string_view name) const;
  friend bool operator==(const ScenarioSetting&, const ScenarioSetting&) = default;
};

/// What a module's header declares: the record the scenario list shows.
struct ScenarioInfo {
  std::string name{};
  /// One text per line, empty lines included.
  std::vector<std::string> description{};
  /// In the order written; one scenario has two, one has none and a category instead.
  std::vector<std::string> types{};
  std::optional<std::string> category{};
  std::optional<std::string> author{};
  std::vector<ScenarioSetting> settings{};

  /// A module is a scenario when its header has a type or a category line.
  bool isScenario() const { return !types.empty() || category.has_value(); }
  /// The setting of exactly this key; null when the header declares none.
  const ScenarioSetting* findSetting(std::string_view key) const;
  friend bool operator==(const ScenarioInfo&, const ScenarioInfo&) = default;
};

/// A header whose setting blocks break the format: no default or two, fewer than two values, a
/// value or a key twice.
class HeaderError : public std::runtime_error {
 public:
  explicit HeaderError(const std::string& message) : std::runtime_error(message) {}
};

/// Reads the header at the start of a module's text, up to the first line that is of no header
/// kind; what follows is not read, even where it looks like header lines. Throws HeaderError for
/// a setting block that breaks the format.
ScenarioInfo parseScenarioHeader(std::string_view text);

}  // namespace tarnholm
