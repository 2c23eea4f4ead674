#include "host/spatial_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnholm {

std::int64_t SpatialGrid::cellCoord(double v) {
  // Clamp so that absurd coordinates still land in a cell instead of overflowing.
  constexpr double kLimit = 1e15;
  const double clamped = std::isfinite(v) ? std::clamp(v, -kLimit, kLimit) : 0.0;
  return static_cast<std::int64_t>(std::floor(clamped / kCellSize));
}

std::uint64_t SpatialGrid::cellKey(std::int64_t cx, std::int64_t cy) {
  return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffULL);
}

bool SpatialGrid::contains(std::uint32_t index) const {
  return index < locations_.size() && locations_[index].present;
}

void SpatialGrid::insert(std::uint32_t index, std::uint64_t seq, Vec2 position) {
  if (index >= locations_.size()) locations_.resize(index + 1);
  if (locations_[index].present) eraseFromCell(index);
  const std::uint64_t key = cellKey(cellCoord(position.x), cellCoord(position.y));
  auto& cell = cells_[key];
  cell.push_back({index, seq, position});
  locations_[index] = {key, static_cast<std::uint32_t>(cell.size() - 1), true};
}

void SpatialGrid::move(std::uint32_t index, Vec2 position) {
  if (!contains(index)) return;
  Location& loc = locations_[index];
  const std::uint64_t key = cellKey(cellCoord(position.x), cellCoord(position.y));
  if (key == loc.cell) {
    cells_[key][loc.slot].position = position;
    return;
  }
  const std::uint64_t seq = cells_[loc.cell][loc.slot].seq;
  insert(index, seq, position);
}

void SpatialGrid::erase(std::uint32_t index) {
  if (!contains(index)) return;
  eraseFromCell(index);
  locations_[index].present = false;
}

void SpatialGrid::eraseFromCell(std::uint32_t index) {
  const Location loc = locations_[index];
  auto it = cells_.find(loc.cell);
  auto& cell = it->second;
  if (loc.slot + 1 != cell.size()) {
    cell[loc.slot] = cell.back();
    locations_[cell[loc.slot].index].slot = loc.slot;
  }
  cell.pop_back();
  if (cell.empty()) cells_.erase(it);
}

void SpatialGrid::query(Vec2 center, double radius, std::vector<std::uint32_t>& out) const {
  if (!(radius >= 0.0)) return;
  const double r2 = radius * radius;
  scratch_.clear();
  auto visit = [&](const std::vector<Entry>& cell) {
    for (const Entry& e : cell) {
      const double dx = e.position.x - center.x;
      const double dy = e.position.y - center.y;
      if (dx * dx + dy * dy <= r2) scratch_.push_back(e);
    }
  };
  const std::int64_t x0 = cellCoord(center.x - radius), x1 = cellCoord(center.x + radius);
  const std::int64_t y0 = cellCoord(center.y - radius), y1 = cellCoord(center.y + radius);
  const double covered = (static_cast<double>(x1 - x0) + 1.0) * (static_cast<double>(y1 - y0) + 1.0);
  if (covered > static_cast<double>(cells_.size())) {
    for (const auto& [key, cell] : cells_) visit(cell);
  } else {
    for (std::int64_t cx = x0; cx <= x1; ++cx) {
      for (std::int64_t cy = y0; cy <= y1; ++cy) {
        auto it = cells_.find(cellKey(cx, cy));
        if (it != cells_.end()) visit(it->second);
      }
    }
  }
  std::sort(scratch_.begin(), scratch_.end(), [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
  for (const Entry& e : scratch_) out.push_back(e.index);
}

}  // namespace tarnholm
