#pragma once

#include <functional>

#include "core/entity_handle.h"

namespace tarnholm {

/// Callbacks that scripts store in components; the host calls them with the arguments named.
/// Script code passes functions of `EntityHandle`, which a handle converts to.
using EntityCallback = std::function<void(EntityHandle)>;                     // the entity
using EntityPairCallback = std::function<void(EntityHandle, EntityHandle)>;   // the entity and the other party
using ArrivalCallback = std::function<void(EntityHandle, double, double)>;    // the entity and the point reached
using ScanCallback = std::function<void(EntityHandle, EntityHandle, EntityHandle)>;  // scanned, scanner, commander
/// A comms function: the hailing player ship and the hailed entity. A hail whose handler sets no
/// message is refused.
using CommsFunction = std::function<void(EntityHandle, EntityHandle)>;

}  // namespace tarnholm
