#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "host/callbacks.h"
#include "api/entity.h"
#include "api/environment.h"

namespace tarnholm {

/// A value handed to a separate script with `setVariable`.
using ScriptValue = std::variant<double, bool, std::string, Entity, CommsFunction>;

/// A comms script: a module that runs from the top on every hail, with `comms_source()` and
/// `comms_target()` set. It refuses the hail by setting no message.
class CommsScript : public Environment {
 public:
  using Environment::Environment;
  /// The module's top level, run once per hail.
  virtual void run() = 0;
};

/// A separate script: its own environment, given variables by its launcher, started with its
/// `init`, then updated every tick until it calls `destroyScript()`.
class SeparateScript : public Environment {
 public:
  using Environment::Environment;
  virtual void init() {}
  /// Ends the script: it is updated no more.
  void destroyScript() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }
  bool wantsNoMoreUpdates() const override { return destroyed_; }

  void setVariable(std::string name, ScriptValue value) { variables_.insert_or_assign(std::move(name), std::move(value)); }
  /// The variable of that name and type; nothing when missing or of another type. Whole numbers
  /// are handed as reals.
  template <class T>
  std::optional<T> variable(std::string_view name) const {
    auto it = variables_.find(name);
    if (it == variables_.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return std::nullopt;
  }

 private:
  std::map<std::string, ScriptValue, std::less<>> variables_;
  bool destroyed_ = false;
};

/// Script modules registered by file name: comms scripts, which run from the top on every hail,
/// and separate scripts, which `Script().run(name)` starts. One per host (`ScriptRegistry::of`).
class ScriptRegistry {
 public:
  using CommsFactory = std::function<std::unique_ptr<CommsScript>(Host&)>;
  using ScriptFactory = std::function<std::unique_ptr<SeparateScript>(Host&)>;

  /// The registry of `host`; the game set-up fills it with the built-in scripts.
  static ScriptRegistry& of(Host& host);

  void registerCommsScript(std::string name, CommsFactory factory);
  void registerScript(std::string name, ScriptFactory factory);
  /// Script class `S` under its `S::kName`.
  template <class S>
  void registerCommsScript() {
    registerCommsScript(std::string(S::kName), [](Host& host) { return std::make_unique<S>(host); });
  }
  template <class S>
  void registerScript() {
    registerScript(std::string(S::kName), [](Host& host) { return std::make_unique<S>(host); });
  }
  const CommsFactory* findCommsScript(std::string_view name) const;
  const ScriptFactory* findScript(std::string_view name) const;

  /// Runs the comms script `name` from its top for the hail under way; false when none has the name.
  bool runCommsScript(Host& host, std::string_view name) const;

 private:
  std::map<std::string, CommsFactory, std::less<>> comms_;
  std::map<std::string, ScriptFactory, std::less<>> scripts_;
};

/// A module's registration, written once at file scope in its own .cpp, at the start of a line
/// (the build gathers these lines): the class's `kName` is its file name.
#define TARNHOLM_COMMS_SCRIPT(S)                                                                  \
  namespace tarnholm::registered {                                                                \
  void comms_script_##S(ScriptRegistry& registry) { registry.registerCommsScript<S>(); }           \
  }
#define TARNHOLM_SCRIPT(S)                                                                        \
  namespace tarnholm::registered {                                                                \
  void script_##S(ScriptRegistry& registry) { registry.registerScript<S>(); }                      \
  }

/// What `Script()` returns: collects variables, then `run(name)` starts the registered script.
class ScriptHandle {
 public:
  explicit ScriptHandle(Host& host) : host_(host) {}
  template <class V>
  ScriptHandle& setVariable(std::string name, V&& value) {
    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<V>> && !std::is_same_v<std::remove_cvref_t<V>, bool>) {
      variables_.insert_or_assign(std::move(name), ScriptValue(static_cast<double>(value)));
    } else if constexpr (std::is_convertible_v<V, std::string_view> &&
                         !std::is_same_v<std::remove_cvref_t<V>, Entity>) {
      variables_.insert_or_assign(std::move(name), ScriptValue(std::string(std::string_view(value))));
    } else {
      variables_.insert_or_assign(std::move(name), ScriptValue(std::forward<V>(value)));
    }
    return *this;
  }
  /// Starts the script registered under `name` with the variables set; logs and returns false
  /// for a name that no script has.
  bool run(std::string_view name);

 private:
  Host& host_;
  std::map<std::string, ScriptValue, std::less<>> variables_;
};

}  // namespace tarnholm
