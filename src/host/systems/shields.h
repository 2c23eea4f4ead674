#pragma once

#include "core/entity_handle.h"

namespace tarnholm {

// What the shields' crew controls do; nothing for an entity without `shields`.

/// Raises (true) or lowers the shields; while they calibrate, sets whether they come up after.
void raiseShields(EntityHandle ship, bool raised);
/// Takes the shields down while they calibrate to a new frequency; they come up again afterwards
/// when they were up before. A calibration under way starts again.
void calibrateShields(EntityHandle ship);

}  // namespace tarnholm
