#pragma once

#include <optional>
#include <string_view>

namespace tarnholm {

/// What a player ship template brings to a mission, keyed by the template's name (`findRow`). Each
/// mission fills the fields it reads and leaves the others 0.
struct PlayerShipStats {
  std::string_view name;
  /// The ship's score (`shipScore`), on the scale that sizes enemy fleets.
  double strength = 0;
  /// Cargo slots.
  int cargo = 0;
  /// Sensor ranges, in map units.
  double long_range_radar = 0;
  double short_range_radar = 0;
  /// Scan probe capacity.
  int probes = 0;
  /// The reach kept clear around the ship, in map units.
  double distance = 0;
  /// Whether the ship can tow and mine.
  bool tractor = false;
  bool mining = false;
  /// The type's combat manoeuvre, forward and sideways, where the mission keeps it.
  std::optional<double> cm_boost = std::nullopt;
  std::optional<double> cm_strafe = std::nullopt;
};

}  // namespace tarnholm
