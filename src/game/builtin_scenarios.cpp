#include "game/builtin_modules.h"
#include "scenarios/scenario.h"

namespace tarnholm {

const ScenarioRegistry& builtinScenarios() {
  static const ScenarioRegistry registry = [] {
    ScenarioRegistry scenarios;
    registerBuiltinScenarios(scenarios);
    return scenarios;
  }();
  return registry;
}

}  // namespace tarnholm
