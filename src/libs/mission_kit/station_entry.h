#pragma once

#include <optional>

#include "api/entity.h"
#include "api/environment.h"

namespace tarnholm {

/// How a scenario's own station dialogue opens, once the station's record is complete.
struct StationEntryDef {
  /// Enemies within this range of the station cut the hail short; unset, they never do.
  std::optional<double> busy_range = 5000;
  /// The station, not the ship, says whether the two are enemies.
  bool station_judges = false;
};

/// The way into the dialogue: no page for an enemy (false); while enemies are within the busy
/// range, the page "We are under attack! No time for chatting!" and no replies; else `docked` or
/// `undocked` builds the menu.
template <class Docked, class Undocked>
bool enterStation(Environment& env, Entity ship, Entity station, const StationEntryDef& def, Docked&& docked,
                  Undocked&& undocked) {
  if (def.station_judges ? station.isEnemy(ship) : ship.isEnemy(station)) return false;
  if (def.busy_range && station.areEnemiesInRange(*def.busy_range)) {
    env.setCommsMessage(env._("station-comms", "We are under attack! No time for chatting!"));
    return true;
  }
  if (ship.isDocked(station)) {
    docked();
  } else {
    undocked();
  }
  return true;
}

}  // namespace tarnholm
