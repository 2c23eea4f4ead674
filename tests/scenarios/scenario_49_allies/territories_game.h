#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "host/components/all.h"
#include "scenarios/scenario_49_allies/faction_territories.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_territories {

using TerritoriesGame = ScenarioGame<FactionTerritories>;
using territories::PlayerFields;
using territories::StationFields;

/// Destroys every ship of the fleet.
inline void destroyAll(const std::vector<Entity>& fleet) {
  for (const Entity ship : fleet) {
    if (ship.isValid()) ship.destroy();
  }
}

/// Plays until `done` holds, at most `seconds`; fails the test when it never does.
template <class Done>
void playUntil(TerritoriesGame& game, Done done, double seconds) {
  game.session.runWhile([&] { return !done(); }, seconds);
  ASSERT_TRUE(done()) << "not reached within " << seconds << " s";
}

/// How many lines the text has.
inline int lineCount(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + (text.empty() ? 0 : 1);
}

}  // namespace tarnholm::testing_territories
