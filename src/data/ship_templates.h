#pragma once

namespace tarnholm {

class Host;

/// Defines every stock ship template (stations, CPU ships, freighters, player ships) in the host's
/// registries. Runs once at start-up, after the model data, whose names it relies on.
void loadShipTemplates(Host& host);

}  // namespace tarnholm
