#pragma once

#include <optional>
#include <string>

#include "api/entity.h"

namespace tarnholm {

class Environment;

/// The opening of a station's page to a ship that is not docked with it: a friend is asked to dock
/// for supplies, anyone else for business; while an enemy is within `warn_within` of the station, a
/// warning follows that closer enemies would stop all business. Texts in "station-comms".
std::string undockedStationGreeting(Environment& env, Entity ship, Entity station,
                                    std::optional<double> warn_within = std::nullopt);

/// The opening of a station's page to a docked ship, a line of its own: a friend is asked what it
/// needs, anyone else welcomed; while an enemy is within `distracted_within` of the station, an
/// apology for the distraction follows. Texts in "station-comms".
std::string dockedStationGreeting(Environment& env, Entity ship, Entity station,
                                  std::optional<double> distracted_within = std::nullopt);

/// The opening of a station's page to a docked ship by the station's `friendlyness` towards it: a
/// friend is greeted by call sign above 66, asked what it needs above 33 and offered help below;
/// anyone else is welcomed. While an enemy is within `distracted_within` of the station, an apology
/// for the distraction follows on a line of its own. Texts in "station-comms".
std::string dockedStationGreetingByMood(Environment& env, Entity ship, Entity station, double friendlyness,
                                        double distracted_within);

}  // namespace tarnholm
