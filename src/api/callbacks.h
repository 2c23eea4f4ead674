#pragma once

#include <functional>

namespace tarnholm {

class Entity;

/// Callbacks that scripts store in components; the host calls them with the arguments named.
using EntityCallback = std::function<void(Entity)>;                     // the entity
using EntityPairCallback = std::function<void(Entity, Entity)>;         // the entity and the other party
using ArrivalCallback = std::function<void(Entity, double, double)>;    // the entity and the point reached
using ScanCallback = std::function<void(Entity, Entity, Entity)>;       // scanned, scanner, commander
/// A comms function: the hailing player ship and the hailed entity. A hail whose handler sets no
/// message is refused.
using CommsFunction = std::function<void(Entity, Entity)>;

}  // namespace tarnholm
