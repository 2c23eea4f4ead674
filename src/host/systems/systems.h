#pragma once

namespace tarnholm {

class Host;

/// The host's per-tick work, in the order it runs. Each system is one function in its own file
/// under host/systems/; `delta` is the game seconds of the tick (0 while paused).
void runTickSystems(Host& host, double delta);

}  // namespace tarnholm
