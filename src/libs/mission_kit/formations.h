#pragma once

#include <cstddef>
#include <span>

#include "api/entity.h"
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

/// A ship's place in a pyramid: degrees added to the pyramid's bearing, and steps of 800 units
/// added to its distance.
struct PyramidPlace {
  double angle;
  double distance;
};

/// The largest group whose every ship has a place of its own in the pyramid.
inline constexpr std::size_t kMaxPyramidTier = 15;

/// The places of a group of `ships` ships, one a ship: row r of the pyramid (0 at the apex) holds
/// r + 1 places side by side, 1.5 degrees apart and r steps out, and a group takes the first places,
/// the rows filled from the apex back. A group larger than `kMaxPyramidTier` takes the whole
/// pyramid, none an empty one.
std::span<const PyramidPlace> pyramidFormation(std::size_t ships);

/// Stands `ships` in the pyramid whose apex lies `radius` from `centre` at `angle` (degrees, 0
/// east): each ship at its place, a ship past the last place on the apex. All of them face back
/// toward the centre (the heading `angle` + 270) and fly toward it.
void standInPyramid(std::span<const Entity> ships, Vec2 centre, double angle, double radius);

}  // namespace tarnholm
