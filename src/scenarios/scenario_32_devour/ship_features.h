#pragma once

// The secondary features of a player ship that damage can knock out and that stations and
// service ships repair, and the engineering consoles that hear about them.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "api/entity.h"

namespace tarnholm {
struct CommsData;
}  // namespace tarnholm

namespace tarnholm::devour {

struct ShipFeature {
  bool (Entity::*has)() const;
  Entity (Entity::*set)(bool enabled) const;
  /// The station's flag that it repairs the feature, and the key of its price.
  std::optional<bool> CommsData::*station_repair;
  std::string_view repair_key;
  /// The reply of a station ("%s" the price) and of a service ship.
  std::string_view station_caption;
  std::string_view service_caption;
  std::string_view repaired;
};

/// Probe launching, hacking, scanning, combat manoeuvre and self-destruct, in that order.
std::span<const ShipFeature> shipFeatures();
/// Whether `feature` is the combat manoeuvre, which a station repairs only on ships marked for it.
bool isCombatManeuver(const ShipFeature& feature);

/// A console of the engineering crew and the ending of its translation contexts.
struct EngineeringConsole {
  std::string_view position;
  std::string_view context;
};
/// "Engineering", "Engineering+", "DamageControl".
std::span<const EngineeringConsole> engineeringConsoles();

}  // namespace tarnholm::devour
