#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/math_types.h"

namespace tarnholm {

/// A sparse uniform grid over the plane: cells are created only where something stands, so a world
/// that spans millions of units costs what it holds. A radius query visits the cells that the
/// circle's bounding box covers (or every occupied cell, when that is fewer) and returns the
/// entities found in creation order, so no hash order reaches the game.
class SpatialGrid {
 public:
  static constexpr double kCellSize = 5000.0;

  void insert(std::uint32_t index, std::uint64_t seq, Vec2 position);
  void move(std::uint32_t index, Vec2 position);
  void erase(std::uint32_t index);
  bool contains(std::uint32_t index) const;

  /// Appends to `out` the indices within `radius` of `center` (distance <= radius), sorted by
  /// creation sequence.
  void query(Vec2 center, double radius, std::vector<std::uint32_t>& out) const;

 private:
  struct Entry {
    std::uint32_t index;
    std::uint64_t seq;
    Vec2 position;
  };
  struct Location {
    std::uint64_t cell = 0;
    std::uint32_t slot = 0;
    bool present = false;
  };

  static std::int64_t cellCoord(double v);
  static std::uint64_t cellKey(std::int64_t cx, std::int64_t cy);
  void eraseFromCell(std::uint32_t index);

  std::unordered_map<std::uint64_t, std::vector<Entry>> cells_;
  std::vector<Location> locations_;  // by entity index
  mutable std::vector<Entry> scratch_;
};

}  // namespace tarnholm
