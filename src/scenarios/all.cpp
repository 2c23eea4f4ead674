// The list of the product's scenario modules: one line per module, in module order. Registered
// here rather than by static objects beside each scenario, which a static library would drop.
#include "scenarios/scenario.h"

namespace tarnholm {

const ScenarioRegistry& builtinScenarios() {
  static const ScenarioRegistry registry = [] {
    ScenarioRegistry scenarios;
    return scenarios;
  }();
  return registry;
}

}  // namespace tarnholm
