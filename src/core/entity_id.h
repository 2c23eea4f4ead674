#pragma once

#include <compare>
#include <cstdint>

namespace tarnholm {

/// Slot index and creation sequence of an entity. The sequence is the slot's generation: it tells
/// a reused slot from the entity that held it before, and it orders entities by creation.
struct EntityId {
  std::uint32_t index = 0;
  std::uint64_t seq = 0;
  friend bool operator==(const EntityId&, const EntityId&) = default;
  friend auto operator<=>(const EntityId& a, const EntityId& b) { return a.seq <=> b.seq; }
};

}  // namespace tarnholm
