#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/entity_handle.h"
#include "host/components/ship.h"

namespace tarnholm {

/// The two parts of one entity's system; both null when the entity lacks it.
struct ShipSystemRef {
  ShipSystem* system = nullptr;
  SystemEngineering* engineering = nullptr;
  explicit operator bool() const { return system != nullptr; }
};

/// One of the nine systems a ship may have: its name and where an entity keeps it.
struct ShipSystemKind {
  std::string_view name;
  /// The entity's system, empty when it lacks it.
  ShipSystemRef (*find)(EntityHandle entity);
};

/// "reactor", "beamweapons", "missilesystem", "maneuver", "impulse", "warp", "jumpdrive",
/// "frontshield" and "rearshield", in that order. Both shield systems live in `shields`; the rear
/// one exists only once a second segment does.
extern const std::array<ShipSystemKind, 9> kShipSystems;

/// The place in `kShipSystems` of the named system (any letter case); none when the name is no
/// system. Work done every tick finds the place once and keeps it.
std::optional<std::size_t> shipSystemIndex(std::string_view name);

/// The named system (any letter case) of the entity; empty when the name is no system or the
/// entity lacks it.
ShipSystemRef findShipSystem(EntityHandle entity, std::string_view name);

}  // namespace tarnholm
