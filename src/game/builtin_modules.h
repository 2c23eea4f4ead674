#pragma once

namespace tarnholm {

class ScenarioRegistry;
class ScriptRegistry;

// The built-in modules of each kind, gathered by the build from their registration lines.
void registerBuiltinScenarios(ScenarioRegistry& registry);
void registerBuiltinSeparateScripts(ScriptRegistry& registry);
void registerBuiltinCommsScripts(ScriptRegistry& registry);

/// The scenarios of the product, registered beside their code.
const ScenarioRegistry& builtinScenarios();

}  // namespace tarnholm
