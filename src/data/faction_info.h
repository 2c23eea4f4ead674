#pragma once

namespace tarnholm {

class Environment;

/// Creates the ten factions of the game with their names, colours, descriptions and relations.
/// Run once per scenario start, before the scenario's own code.
void loadFactionDefinitions(Environment& env);

}  // namespace tarnholm
