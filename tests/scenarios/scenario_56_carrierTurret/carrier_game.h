#pragma once

// A started carrier mission and what several of its tests look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_carrier {

using CarrierGame = ScenarioGame<CarrierFighters>;

/// Every station in the order it was placed, as the map leaves the lists before play prunes them.
inline std::vector<Entity> placedStations(CarrierGame& game) {
  std::vector<Entity> all = game->stationList;
  all.insert(all.end(), game->enemyStationList.begin(), game->enemyStationList.end());
  return all;
}

/// The console item under the key on the ship; null without one.
inline const ConsoleWidget* widget(Entity ship, std::string_view key) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  return widgets ? widgets->find(key) : nullptr;
}

}  // namespace tarnholm::testing_carrier
