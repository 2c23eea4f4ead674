#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholm {

class Environment;
class Host;
class CommsScript;
class SeparateScript;

/// Script modules registered by file name: comms scripts, which run from the top on every hail,
/// and separate scripts, which `Script().run(name)` starts. The host keeps every environment it
/// makes until the game ends, since closures stored on entities may refer to them.
class ScriptRegistry {
 public:
  using CommsFactory = std::function<std::unique_ptr<CommsScript>(Host&)>;
  using ScriptFactory = std::function<std::unique_ptr<SeparateScript>(Host&)>;

  void registerCommsScript(std::string name, CommsFactory factory);
  void registerScript(std::string name, ScriptFactory factory);
  const CommsFactory* findCommsScript(std::string_view name) const;
  const ScriptFactory* findScript(std::string_view name) const;

 private:
  std::map<std::string, CommsFactory, std::less<>> comms_;
  std::map<std::string, ScriptFactory, std::less<>> scripts_;
};

}  // namespace tarnholm
