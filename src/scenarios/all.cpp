// The list of the product's scenario modules: one line per module, in module order. Registered
// here rather than by static objects beside each scenario, which a static library would drop.
#include "scenarios/scenario.h"
#include "scenarios/scenario_10_empty/empty_space.h"

namespace tarnholm {

const ScenarioRegistry& builtinScenarios() {
  static const ScenarioRegistry registry = [] {
    ScenarioRegistry scenarios;
    scenarios.add<EmptySpace>(std::string(EmptySpace::kModule));
    return scenarios;
  }();
  return registry;
}

}  // namespace tarnholm
