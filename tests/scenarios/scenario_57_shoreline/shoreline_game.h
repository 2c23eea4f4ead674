#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_shoreline {

using ShorelineGame = ScenarioGame<Shoreline>;

/// A shoreline game whose crews took ships of the templates given, one a slot, and whose first
/// tick was a pause, which prepares them.
struct CrewedGame : ShorelineGame {
  explicit CrewedGame(std::initializer_list<ScenarioSettings::value_type> settings = {}, std::uint64_t seed = 1,
                      std::initializer_list<std::string_view> templates = {"Atlantis"})
      : ShorelineGame(settings, seed) {
    for (const std::string_view name : templates) ships.push_back(session.spawnPlayerShip(name));
    session.stepPaused();
  }
  std::vector<Entity> ships;
};

/// A bare station of the faction at (x, y) that answers with the mission's dialogue; its record
/// holds only what the test gives it.
inline Entity dialogueStation(ShorelineGame& game, std::string_view faction, double x, double y) {
  Shoreline& s = game.scenario();
  const Entity station = s.SpaceStation().setTemplate("Small Station").setFaction(faction);
  station.setPosition(x, y);
  station.setCommsScript("").setCommsFunction([&s](Entity source, Entity target) { s.commsStation(source, target); });
  return station;
}

/// A crew ship "Atlantis" of the faction at (x, y), set up as the mission sets every ship up.
inline Entity crewShipAt(ShorelineGame& game, std::string_view faction, double x, double y) {
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  ship.setFaction(faction).setPosition(x, y);
  game->setPlayers();
  return ship;
}

/// The stations of the map's list of the faction.
inline int countOf(const std::vector<Entity>& stations, std::string_view faction) {
  int count = 0;
  for (const Entity station : stations) count += station.getFaction() == faction ? 1 : 0;
  return count;
}

}  // namespace tarnholm::testing_shoreline
