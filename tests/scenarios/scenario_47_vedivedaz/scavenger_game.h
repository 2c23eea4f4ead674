#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "host/components/identity.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_scavenger {

/// A started scavenger mission.
struct ScavengerGame : ScenarioGame<ZavareDuzaverod> {
  using ScenarioGame::ScenarioGame;

  /// The clock moved on by `seconds` without a tick.
  void passTime(double seconds) { host().game().advance(seconds); }
  /// The valid CPU ships of the faction, in creation order.
  std::vector<Entity> shipsOf(std::string_view faction) {
    std::vector<Entity> found;
    for (const Entity ship : all("CpuShip")) {
      if (ship.isValid() && ship.getFaction() == faction) found.push_back(ship);
    }
    return found;
  }
  /// The text of the hail that waits on the ship; the empty text without one.
  static std::string incomingHail(Entity ship) {
    const auto* comms = ship.get<CommsTransmitter>();
    return comms ? comms->incomming_message : std::string();
  }
  /// Destroys every ship of the list.
  static void destroyAll(const std::vector<Entity>& fleet) {
    for (const Entity ship : fleet) ship.destroy();
  }
};

}  // namespace tarnholm::testing_scavenger
