#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "api/environment.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_kit/setting_values.h"
#include "scenarios/header_parser.h"

namespace tarnholm {

struct MissionState;

/// A scenario module: its constructor is the module's top level, `init` runs once after it and
/// `update(delta)` (from Environment) on every tick. A scenario class keeps its header verbatim as
/// `static constexpr std::string_view kHeader = R"(-- Name: ...)";`, first line first, so that the
/// scenario list reads it without running the scenario. Start one with `startScenario`.
class Scenario : public Environment {
 public:
  /// Runs the faction and science database definitions, which every scenario finds in place when
  /// its own top level (the derived class's constructor) runs.
  explicit Scenario(Host& host);
  ~Scenario() override;

  /// Called once after the top level; the world, GM buttons and lists are built here.
  virtual void init() {}
  /// Whether crews' new ships join only on a paused tick, as in a game whose crews sign up before
  /// it runs: the ships a run gives at the start then wait for a paused first tick.
  virtual bool signsUpWhilePaused() const { return false; }

  // ---- settings: the one way a scenario reads them ---------------------------------------------
  // Each read checks the key, and every value named, against the scenario's header: a read the
  // header does not back throws ScenarioError (at the top level or in `init`, the start fails).

  /// The value chosen for setting `key`.
  const std::string& setting(std::string_view key) const;
  /// Whether `value` is the value chosen for `key`.
  bool settingIs(std::string_view key, std::string_view value) const;
  /// The row of `rows` (a table keyed by the member `key_member`, `name` by default) for the value
  /// chosen for `key`; null when no row names it. Every row must name a value the header offers.
  template <std::ranges::contiguous_range Rows, class Row, class Key>
  const Row* findSettingRow(std::string_view key, const Rows& rows, Key Row::*key_member) const {
    const std::string& chosen = setting(key);
    for (const Row& row : rows) checkDeclared(key, row.*key_member);
    return findRow(rows, chosen, key_member);
  }
  template <std::ranges::contiguous_range Rows>
  const std::ranges::range_value_t<Rows>* findSettingRow(std::string_view key, const Rows& rows) const {
    return findSettingRow(key, rows, &std::ranges::range_value_t<Rows>::name);
  }
  /// The number that `table` gives the value chosen for `key`; nothing when no row names it.
  std::optional<double> settingValue(std::string_view key, std::span<const NamedValue> table) const {
    const NamedValue* row = findSettingRow(key, table);
    if (!row) return std::nullopt;
    return row->value;
  }

  // Deleted, so that no scenario reads a setting around the checked reads.
  std::string getScenarioSetting(std::string_view) const = delete;

 private:
  void checkDeclared(std::string_view key, std::string_view value) const;

  // Out of line, so that a scenario file that does not read the state needs no definition of it.
  std::unique_ptr<MissionState> mission_state_;

 public:
  /// What the scenario's libraries share.
  MissionState& mission;
};

/// An error in what the operator chose: a module, a setting key or a value that does not exist.
/// The text names the choices.
class ScenarioError : public std::runtime_error {
 public:
  explicit ScenarioError(const std::string& message) : std::runtime_error(message) {}
};

/// A registered module: its name, its header as written and as parsed, and how to make it.
struct ScenarioModule {
  using Factory = std::function<std::unique_ptr<Scenario>(Host&)>;
  std::string module;
  std::string_view header;
  ScenarioInfo info;
  Factory create;
};

/// Scenario modules by module name ("scenario_00_basic"), with their parsed headers.
class ScenarioRegistry {
 public:
  /// Registers scenario class `S` under its `S::kModule` with its `S::kHeader`. Throws HeaderError
  /// for a broken header or a module name registered before.
  template <class S>
  void add() {
    add(std::string(S::kModule), S::kHeader,
        [](Host& host) -> std::unique_ptr<Scenario> { return std::make_unique<S>(host); });
  }
  /// The same with the parts given; `header` must outlive the registry, as a `kHeader` does.
  void add(std::string module, std::string_view header, ScenarioModule::Factory create);

  /// The scenario registered under exactly this module name; throws ScenarioError naming the
  /// scenarios for any other.
  const ScenarioModule& get(std::string_view module) const;
  /// Every module whose header marks it as a scenario, by module name.
  std::vector<const ScenarioModule*> scenarios() const;

 private:
  std::map<std::string, ScenarioModule, std::less<>> modules_;
};

/// Setting keys to the chosen value names.
using ScenarioSettings = std::map<std::string, std::string, std::less<>>;

/// Starts `module` on `host`: stores the chosen value of each setting (the default where none is
/// chosen), runs the top level, then `init`, and has the host update the scenario on every tick.
/// Throws ScenarioError, before anything runs, for a key the header does not declare or a value
/// the setting does not offer. Returns null when the top level or `init` raised an error, which
/// the host has logged; the scenario is not updated then.
Scenario* startScenario(Host& host, const ScenarioModule& module, const ScenarioSettings& chosen = {});

}  // namespace tarnholm

/// A scenario module's registration, written once at file scope in its own .cpp, at the start of
/// a line (the build gathers these lines into the list of built-in scenarios).
#define TARNHOLM_SCENARIO(S)                                                         \
  namespace tarnholm::registered {                                                   \
  void scenario_##S(ScenarioRegistry& registry) { registry.add<S>(); }               \
  }
