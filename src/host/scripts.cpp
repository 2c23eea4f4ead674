#include "host/scripts.h"

namespace tarnholm {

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

}  // namespace tarnholm
