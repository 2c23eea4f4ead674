#include "api/host_hooks.h"

#include "api/environment.h"
#include "api/script.h"
#include "host/host.h"

namespace tarnholm {

void installHostHooks(Host& host) {
  HostHooks& hooks = host.hooks();
  // Objects are made in a script environment, as the creation functions are; without one, none.
  hooks.lay_mine = [&host](EntityHandle, Vec2 at) -> EntityHandle {
    Environment* env = Environment::current(host);
    return env ? env->Mine().setPosition(at.x, at.y) : Entity();
  };
  hooks.launch_probe = [&host](EntityHandle launcher, Vec2 from, Vec2 to) -> EntityHandle {
    Environment* env = Environment::current(host);
    return env ? env->ScanProbe().setPosition(from.x, from.y).setOwner(launcher).setTarget(to.x, to.y) : Entity();
  };
  hooks.run_comms_script = [&host](std::string_view name) { return ScriptRegistry::of(host).runCommsScript(host, name); };
}

}  // namespace tarnholm
