#pragma once

namespace tarnholm {

class Host;

struct GameSetup {
  /// The stock model data and ship templates; tests that build their own registries leave them out.
  bool stock_data = true;
};

/// Makes a new host ready to play: the stock data, the built-in comms and separate scripts, and
/// the object interface plugged into the host's simulation and comms windows. The runner, the
/// tests, the benchmarks and embedders call it once, before the first environment is made.
void setUpGame(Host& host, GameSetup setup = {});

}  // namespace tarnholm
