#pragma once

#include "game/game_setup.h"
#include "host/host.h"

namespace tarnholm {

/// A host with the game set up as every program sets it up (`setUpGame`), its script storage in
/// memory unless a test names a file. `{.stock_data = false}` leaves out the stock model data and
/// templates, for tests that build their own.
class TestHost : public Host {
 public:
  explicit TestHost(HostOptions options = {}, GameSetup setup = {}) : Host(inMemory(options)) { setUpGame(*this, setup); }

 private:
  static HostOptions inMemory(HostOptions options) {
    if (options.storage_path.empty()) options.storage_path = ":memory:";
    return options;
  }
};

}  // namespace tarnholm
