#pragma once

namespace tarnholm {

/// What the host calls of a script environment (a scenario, a separate script, a comms script),
/// whose functions the object interface adds. The host updates those it was asked to, on every tick.
class ScriptEnvironment {
 public:
  ScriptEnvironment() = default;
  ScriptEnvironment(const ScriptEnvironment&) = delete;
  ScriptEnvironment& operator=(const ScriptEnvironment&) = delete;
  virtual ~ScriptEnvironment() = default;

  /// Called on every tick while the environment is updated (0 while paused).
  virtual void update(double /*delta*/) {}
  /// True once the environment wants no more updates.
  virtual bool wantsNoMoreUpdates() const { return false; }
};

}  // namespace tarnholm
