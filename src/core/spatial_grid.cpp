#include "core/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace tarnholm {
namespace {

// A query probes at most this many cells of its level, unless even the coarsest level needs more.
constexpr double kMaxCellsProbed = 64.0;

constexpr auto kLevelCellSizes = [] {
  std::array<double, SpatialGrid::kLevels> sizes{};
  double size = SpatialGrid::kCellSize;
  for (double& s : sizes) {
    s = size;
    size *= SpatialGrid::kLevelRatio;
  }
  return sizes;
}();

}  // namespace

std::int64_t SpatialGrid::cellCoord(double v, int level) {
  // Clamp so that absurd coordinates still land in a cell instead of overflowing.
  constexpr double kLimit = 1e15;
  const double clamped = std::isfinite(v) ? std::clamp(v, -kLimit, kLimit) : 0.0;
  return static_cast<std::int64_t>(std::floor(clamped / kLevelCellSizes[static_cast<std::size_t>(level)]));
}

std::uint64_t SpatialGrid::cellKey(std::int64_t cx, std::int64_t cy) {
  return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffULL);
}

std::uint64_t SpatialGrid::cellKeyAt(Vec2 position, int level) {
  return cellKey(cellCoord(position.x, level), cellCoord(position.y, level));
}

bool SpatialGrid::contains(std::uint32_t index) const {
  return index < locations_.size() && locations_[index].present;
}

void SpatialGrid::insert(std::uint32_t index, std::uint64_t seq, Vec2 position) {
  if (index >= locations_.size()) locations_.resize(index + 1);
  erase(index);
  Location& loc = locations_[index];
  loc.seq = seq;
  loc.position = position;
  loc.present = true;
  for (int level = 0; level < kLevels; ++level) {
    loc.cell[static_cast<std::size_t>(level)] = cellKeyAt(position, level);
    addToCell(index, level);
  }
}

void SpatialGrid::move(std::uint32_t index, Vec2 position) {
  if (!contains(index)) return;
  Location& loc = locations_[index];
  loc.position = position;
  for (int level = 0; level < kLevels; ++level) {
    const std::uint64_t key = cellKeyAt(position, level);
    if (key == loc.cell[static_cast<std::size_t>(level)]) continue;
    removeFromCell(index, level);
    loc.cell[static_cast<std::size_t>(level)] = key;
    addToCell(index, level);
  }
}

void SpatialGrid::erase(std::uint32_t index) {
  if (!contains(index)) return;
  for (int level = 0; level < kLevels; ++level) removeFromCell(index, level);
  locations_[index].present = false;
}

void SpatialGrid::addToCell(std::uint32_t index, int level) {
  const auto l = static_cast<std::size_t>(level);
  Location& loc = locations_[index];
  auto& cell = levels_[l][loc.cell[l]];
  loc.slot[l] = static_cast<std::uint32_t>(cell.size());
  cell.push_back(index);
}

void SpatialGrid::removeFromCell(std::uint32_t index, int level) {
  const auto l = static_cast<std::size_t>(level);
  const Location& loc = locations_[index];
  Cells& cells = levels_[l];
  auto it = cells.find(loc.cell[l]);
  auto& cell = it->second;
  if (loc.slot[l] + 1 != cell.size()) {
    cell[loc.slot[l]] = cell.back();
    locations_[cell[loc.slot[l]]].slot[l] = loc.slot[l];
  }
  cell.pop_back();
  if (cell.empty()) cells.erase(it);
}

void SpatialGrid::query(Vec2 center, double radius, std::vector<std::uint32_t>& out) const {
  if (!(radius >= 0.0)) return;
  int level = 0;
  std::int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  double covered = 0.0;
  for (;; ++level) {
    x0 = cellCoord(center.x - radius, level);
    x1 = cellCoord(center.x + radius, level);
    y0 = cellCoord(center.y - radius, level);
    y1 = cellCoord(center.y + radius, level);
    covered = (static_cast<double>(x1 - x0) + 1.0) * (static_cast<double>(y1 - y0) + 1.0);
    if (covered <= kMaxCellsProbed || level + 1 == kLevels) break;
  }
  const Cells& cells = levels_[static_cast<std::size_t>(level)];
  const double r2 = radius * radius;
  scratch_.clear();
  auto visit = [&](const std::vector<std::uint32_t>& cell) {
    for (const std::uint32_t index : cell) {
      const Vec2 p = locations_[index].position;
      const double dx = p.x - center.x;
      const double dy = p.y - center.y;
      if (dx * dx + dy * dy <= r2) scratch_.push_back(index);
    }
  };
  if (covered > static_cast<double>(cells.size())) {
    for (const auto& [key, cell] : cells) visit(cell);
  } else {
    for (std::int64_t cx = x0; cx <= x1; ++cx) {
      for (std::int64_t cy = y0; cy <= y1; ++cy) {
        auto it = cells.find(cellKey(cx, cy));
        if (it != cells.end()) visit(it->second);
      }
    }
  }
  std::sort(scratch_.begin(), scratch_.end(),
            [this](std::uint32_t a, std::uint32_t b) { return locations_[a].seq < locations_[b].seq; });
  out.insert(out.end(), scratch_.begin(), scratch_.end());
}

}  // namespace tarnholm
