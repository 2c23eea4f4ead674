#pragma once

#include <cstddef>
#include <span>

#include "core/math_types.h"

namespace tarnholm {

/// A ship's place in a group formation: offsets from the group's origin in units of its spacing.
/// Slot n holds the n-th ship made.
struct FormationSlot {
  double x;
  double y;
};

/// The square formation: the 121 points from -5 to 5 on both axes, ring by ring outward, the ring
/// of a point being the larger of |x| and |y|. Its first 25 slots are the 5 by 5 block.
std::span<const FormationSlot> squareFormation();

/// The hexagonal formation: the 127 points with x + y even whose ring, the larger of |y| and
/// (|x| + |y|) / 2, is at most 6, ring by ring outward (neighbours at (±2, 0) and (±1, ±1)). Its
/// first 37 slots are the centre and the rings of 6, 12 and 18.
std::span<const FormationSlot> hexagonalFormation();

/// The 5 by 5 square and the three-ring hexagon that most missions set their fleets out in.
inline constexpr std::size_t kSmallSquareSlots = 25;
inline constexpr std::size_t kSmallHexagonSlots = 37;

/// The offset of ship `index` (from 0) of a group, in map units. A group larger than its formation
/// starts over at the first slot, each lap `lap_step` spacings further east; with a lap step of 0
/// the later laps stand on the earlier ships. A formation without slots keeps every ship on the
/// origin.
Vec2 formationOffset(std::span<const FormationSlot> slots, std::size_t index, double spacing, double lap_step = 0);

}  // namespace tarnholm
