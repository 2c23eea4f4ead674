// Embeds the headless host: the game set up, one environment, two ships of hostile factions.
#include <cstdlib>
#include <iostream>

#include "api/environment.h"
#include "data/faction_info.h"
#include "game/game_setup.h"
#include "host/host.h"

int main() {
  tarnholm::Host host({.seed = 7});
  tarnholm::setUpGame(host);
  tarnholm::Environment env(host);
  tarnholm::loadFactionDefinitions(env);

  auto patrol = env.PlayerSpaceship().setTemplate("Atlantis").setPosition(0, 0).setCallSign("Hawk");
  auto raider = env.CpuShip().setTemplate("Adder MK5").setPosition(3000, 0).orderAttack(patrol);

  std::cout << "host " << tarnholm::Host::kVersion << '\n';
  std::cout << patrol.getCallSign() << " (" << patrol.getTypeName().value_or("?") << ", "
            << patrol.getFaction().value_or("none") << ") hull " << patrol.getHull() << '\n';
  std::cout << raider.getCallSign() << " (" << raider.getTypeName().value_or("?") << ", "
            << raider.getFaction().value_or("none") << ") order " << raider.getOrder().value_or("none") << '\n';
  std::cout << "enemies: " << (raider.isEnemy(patrol) ? "yes" : "no") << ", in "
            << raider.getSectorName() << '\n';

  return raider.isEnemy(patrol) && patrol.getHull() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
