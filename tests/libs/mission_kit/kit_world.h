#pragma once

#include <cstdint>

#include "api/environment.h"
#include "data/faction_info.h"
#include "support/test_host.h"

namespace tarnholm::testing_kit {

/// A host with the stock data and the factions, as a scenario sees it, and an environment in it.
struct KitWorld {
  explicit KitWorld(std::uint64_t seed = 1) : host({.seed = seed}) { loadFactionDefinitions(env); }

  TestHost host;
  Environment env{host};
};

}  // namespace tarnholm::testing_kit
