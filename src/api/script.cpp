#include "api/script.h"

#include "host/host.h"

namespace tarnholm {

bool ScriptHandle::run(std::string_view name) {
  const auto* factory = host_.scripts().findScript(name);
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
