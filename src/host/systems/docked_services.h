#pragma once

#include "core/entity_handle.h"

namespace tarnholm {

/// What a docked ship gets from its carrier's bay over `delta` seconds: hull repair, energy, scan
/// probes and missiles, as the bay offers them; nothing for a ship that is not docked.
void serveDockedShip(EntityHandle ship, double delta);

}  // namespace tarnholm
