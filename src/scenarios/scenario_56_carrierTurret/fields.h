#pragma once

// Script fields that the carrier mission keeps on entities, one struct per kind, attached like
// components (`ship.getOrCreate<PlayerFields>()`), so that every environment sees them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/crew_health.h"

namespace tarnholm::carrier {

/// What the mission records on every player ship.
struct PlayerFields {
  bool initialRep = false;
  bool nameAssigned = false;
  double shipScore = 0;
  int maxCargo = 0;
  /// Free cargo units; unset until the ship is first recorded.
  std::optional<int> cargo;
  int maxRepairCrew = 0;
  /// Each tracked system's health at the last crew check.
  CrewHealthRecord health{};
  /// One letter per tube of a known size ("S", "M", "L"); unset on a ship without tubes.
  std::optional<std::string> tube_size;
  /// Good to units aboard.
  std::map<std::string, int, std::less<>> goods;
};

/// A freighter of the traffic.
struct FreighterFields {
  Entity target;
  std::optional<double> undock_time;
};

/// A station's own defence fleet.
struct StationFields {
  /// Unset while the station has no fleet; empty once it is spent.
  std::optional<std::vector<Entity>> defense_fleet;
  std::optional<double> respawn_defense_fleet_time;
};

/// A ship of a station's defence fleet.
struct DefenderFields {
  Entity my_station;
  std::optional<double> self_preservation_decision_time;
};

}  // namespace tarnholm::carrier
