#include "api/script.h"

#include "host/host.h"

namespace tarnholm {

ScriptRegistry& ScriptRegistry::of(Host& host) { return host.context().get<ScriptRegistry>(); }

void ScriptRegistry::registerCommsScript(std::string name, CommsFactory factory) {
  comms_.insert_or_assign(std::move(name), std::move(factory));
}

void ScriptRegistry::registerScript(std::string name, ScriptFactory factory) {
  scripts_.insert_or_assign(std::move(name), std::move(factory));
}

const ScriptRegistry::CommsFactory* ScriptRegistry::findCommsScript(std::string_view name) const {
  auto it = comms_.find(name);
  return it == comms_.end() ? nullptr : &it->second;
}

const ScriptRegistry::ScriptFactory* ScriptRegistry::findScript(std::string_view name) const {
  auto it = scripts_.find(name);
  return it == scripts_.end() ? nullptr : &it->second;
}

bool ScriptRegistry::runCommsScript(Host& host, std::string_view name) const {
  const CommsFactory* factory = findCommsScript(name);
  if (!factory) return false;
  // A new environment for every hail: the script runs from its top each time.
  host.adopt((*factory)(host)).run();
  return true;
}

bool ScriptHandle::run(std::string_view name) {
  const auto* factory = ScriptRegistry::of(host_).findScript(name);
  if (!factory) {
    host_.log().write("Failed to find script: " + std::string(name));
    return false;
  }
  SeparateScript& script = host_.adopt((*factory)(host_));
  for (auto& [key, value] : variables_) script.setVariable(key, value);
  host_.call(&script, name, [&] { script.init(); });
  if (!script.destroyed()) host_.startUpdating(script);
  return true;
}

}  // namespace tarnholm

namespace tarnholm {

ScriptHandle Environment::Script() { return ScriptHandle(host()); }

}  // namespace tarnholm
