#pragma once

// The three rates of a ship system that standard upgrades may degrade and repairs tune back.
#include <optional>
#include <string_view>

#include "api/entity.h"
#include "libs/comms_library/player_ship_fields.h"

namespace tarnholm::comms_detail {

struct RateKind {
  /// The ship's record of every system's rate from before the first degradation of this kind.
  std::optional<PlayerShipFields::Map<double>> PlayerShipFields::*recorded;
  double (Entity::*rate)(std::string_view) const;
  Entity (Entity::*set_rate)(std::string_view, double) const;
};

inline constexpr RateKind kCoolantRate{&PlayerShipFields::coolant_rate, &Entity::getSystemCoolantRate,
                                       &Entity::setSystemCoolantRate};
inline constexpr RateKind kPowerRate{&PlayerShipFields::power_rate, &Entity::getSystemPowerRate,
                                     &Entity::setSystemPowerRate};
inline constexpr RateKind kHeatRate{&PlayerShipFields::heat_rate, &Entity::getSystemHeatRate,
                                    &Entity::setSystemHeatRate};

}  // namespace tarnholm::comms_detail
