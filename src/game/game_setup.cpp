#include "game/game_setup.h"

#include "api/host_hooks.h"
#include "api/script.h"
#include "data/model_data.h"
#include "data/ship_templates.h"
#include "game/builtin_modules.h"
#include "host/host.h"

namespace tarnholm {

void setUpGame(Host& host, GameSetup setup) {
  installHostHooks(host);
  ScriptRegistry& scripts = ScriptRegistry::of(host);
  registerBuiltinCommsScripts(scripts);
  registerBuiltinSeparateScripts(scripts);
  if (setup.stock_data) {
    loadModelData(host);
    loadShipTemplates(host);
  }
}

}  // namespace tarnholm
