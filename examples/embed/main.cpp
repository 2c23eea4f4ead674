// Embeds the headless host: one environment, the stock factions, one entity.
#include <cstdlib>
#include <iostream>

#include "api/environment.h"
#include "data/faction_info.h"
#include "host/host.h"

int main() {
  tarnholm::Host host({.seed = 7});
  tarnholm::Environment env(host);
  tarnholm::loadFactionDefinitions(env);

  std::cout << "host " << tarnholm::Host::kVersion << ", factions:";
  for (const auto& [name, faction] : host.factions()) std::cout << ' ' << name;
  std::cout << '\n';

  auto ship = env.createEntity();
  std::cout << "entity created: " << (ship.isValid() ? "valid" : "gone") << '\n';
  ship.destroy();
  std::cout << "entity destroyed: " << (ship.isValid() ? "valid" : "gone") << '\n';

  return !host.factions().empty() && !ship.isValid() ? EXIT_SUCCESS : EXIT_FAILURE;
}
