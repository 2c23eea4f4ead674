#pragma once

#include <optional>
#include <string>

#include "api/entity.h"

namespace tarnholm {

/// What the comms library keeps on a CPU ship beside its `comms_data`:
/// `ship.getOrCreate<CpuShipFields>()`. Unset fields are not recorded yet.
struct CpuShipFields {
  // ---- an enemy's orders from before a taunt or plea succeeded, for the scenario to restore -----
  std::optional<std::string> original_order;
  std::optional<std::string> original_faction;
  /// The order's location, for orders that aim at one.
  std::optional<double> original_target_x;
  std::optional<double> original_target_y;
  /// The order's target, for orders that aim at an entity.
  std::optional<Entity> original_target;
  /// A taunt made the record; a plea succeeded.
  std::optional<bool> taunt_may_expire;
  std::optional<bool> amenability_may_expire;

  // ---- a service jonque ---------------------------------------------------------------------------
  /// Missing energy per reputation point of its quick charge, 3 to 6, drawn at the first offer.
  std::optional<int> power_charge_cost_divisor;
};

/// A scenario's sensor jammer: it shortens the long-range radar of ships within `jam_range` map
/// units, by `jam_impact` map units with `jam_impact_units`, else by `jam_impact` thousandths of a
/// percent of the range, fading to nothing at the edge.
struct SensorJammerFields {
  double jam_range = 0.0;
  double jam_impact = 0.0;
  bool jam_impact_units = false;
};

/// A scenario's sensor boost probe: `boost` U of long-range radar for ships within half of `range`
/// U, fading to nothing at `range`.
struct BoostProbeFields {
  double range = 0.0;
  double boost = 0.0;
};

}  // namespace tarnholm
