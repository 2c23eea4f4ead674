#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/math_types.h"

namespace tarnholm {

/// Sparse uniform grids over the plane, one per level, each level's cells `kLevelRatio` times as
/// wide as the one below: cells exist only where something stands, so a world that spans
/// millions of units costs what it holds. A radius query takes the finest level at which the
/// circle's bounding box covers few cells, so neither a small nor a wide query wades through empty
/// cells or far objects, and returns the entities found in creation order, so no hash order
/// reaches the game.
class SpatialGrid {
 public:
  static constexpr double kCellSize = 5000.0;  // of the finest level
  static constexpr double kLevelRatio = 4.0;
  static constexpr int kLevels = 6;

  void insert(std::uint32_t index, std::uint64_t seq, Vec2 position);
  void move(std::uint32_t index, Vec2 position);
  void erase(std::uint32_t index);
  bool contains(std::uint32_t index) const;

  /// Appends to `out` the indices within `radius` of `center` (distance <= radius), sorted by
  /// creation sequence.
  void query(Vec2 center, double radius, std::vector<std::uint32_t>& out) const;

 private:
  struct Location {
    std::uint64_t seq = 0;
    Vec2 position;
    std::array<std::uint64_t, kLevels> cell{};  // key of the cell at each level
    std::array<std::uint32_t, kLevels> slot{};  // place within that cell
    bool present = false;
  };
  using Cells = std::unordered_map<std::uint64_t, std::vector<std::uint32_t>>;

  static std::int64_t cellCoord(double v, int level);
  static std::uint64_t cellKey(std::int64_t cx, std::int64_t cy);
  static std::uint64_t cellKeyAt(Vec2 position, int level);
  void addToCell(std::uint32_t index, int level);
  void removeFromCell(std::uint32_t index, int level);

  std::array<Cells, kLevels> levels_;
  std::vector<Location> locations_;  // by entity index
  mutable std::vector<std::uint32_t> scratch_;
};

}  // namespace tarnholm
