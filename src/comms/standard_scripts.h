#pragma once

namespace tarnholm {

class ScriptRegistry;

/// Registers the dialogues and scripts that every game offers: the comms scripts
/// "comms_station", "comms_ship" and "comms_supply_drop", and the separate scripts "supply_drop"
/// and "border_defend_station".
void registerStandardScripts(ScriptRegistry& registry);

}  // namespace tarnholm
