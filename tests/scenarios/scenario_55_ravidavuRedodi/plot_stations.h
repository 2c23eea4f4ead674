#pragma once

// The plot lines' tests: a game whose other lines stand still, on the stations of plot 4's tests,
// and fleets seen off.
#include "scenarios/scenario_55_ravidavuRedodi/plot4_game.h"

namespace tarnholm::ravidavu_test {

/// Stops plot 1, the other plots and the freighter traffic, so that a test drives one line.
inline void standStill(RavidavuGame& game) {
  RavidavuRedodi& s = game.scenario();
  s.plot1 = s.plot2 = s.plot3 = s.plot4 = s.plot5 = nullptr;
  s.transportSpawnDelay = 1e9;
}

/// Destroys every ship of the fleet.
inline void destroyAll(const std::optional<RavidavuRedodi::Fleet>& fleet) {
  if (!fleet) return;
  for (const Entity ship : *fleet) ship.destroy();
}

}  // namespace tarnholm::ravidavu_test
