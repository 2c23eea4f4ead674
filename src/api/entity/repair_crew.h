#pragma once

#include "api/entity.h"

namespace tarnholm {

/// Creates `count` new repair crew members serving on `ship` (none for a count below 1), without
/// position: the host places each in one of the ship's rooms.
void addRepairCrews(Entity ship, int count);

}  // namespace tarnholm
