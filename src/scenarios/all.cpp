// The list of the product's scenario modules: one line per module, in module order. Registered
// here rather than by static objects beside each scenario, which a static library would drop.
#include "scenarios/scenario.h"
#include "scenarios/scenario_00_basic/basic_battle.h"
#include "scenarios/scenario_02_surrounded/surrounded.h"
#include "scenarios/scenario_03_waves/verav.h"
#include "scenarios/scenario_10_empty/empty_space.h"
#include "scenarios/scenario_20_training1/training_cruiser.h"

namespace tarnholm {

const ScenarioRegistry& builtinScenarios() {
  static const ScenarioRegistry registry = [] {
    ScenarioRegistry scenarios;
    scenarios.add<BasicBattle>(std::string(BasicBattle::kModule));
    scenarios.add<Surrounded>(std::string(Surrounded::kModule));
    scenarios.add<Verav>(std::string(Verav::kModule));
    scenarios.add<EmptySpace>(std::string(EmptySpace::kModule));
    scenarios.add<TrainingCruiser>(std::string(TrainingCruiser::kModule));
    return scenarios;
  }();
  return registry;
}

}  // namespace tarnholm
