#include "libs/mission_kit/region_grid.h"

#include <algorithm>
#include <limits>

namespace tarnholm {

namespace {

constexpr RegionGrid::Cell kSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

}  // namespace

RegionGrid::RegionGrid(int size)
    : size_(size),
      cells_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0),
      visited_(cells_.size(), 0) {}

bool RegionGrid::onGrid(Cell cell) const {
  return cell.column >= 1 && cell.column <= size_ && cell.row >= 1 && cell.row <= size_;
}

std::size_t RegionGrid::index(Cell cell) const {
  return static_cast<std::size_t>(cell.column - 1) * static_cast<std::size_t>(size_) +
         static_cast<std::size_t>(cell.row - 1);
}

int RegionGrid::at(Cell cell) const { return onGrid(cell) ? cells_[index(cell)] : 0; }

void RegionGrid::mark(Cell cell, int region) {
  if (onGrid(cell)) cells_[index(cell)] = region;
}

Vec2 RegionGrid::centre(Cell cell, double cell_size) const {
  const int middle = size_ / 2;
  return {(cell.column - middle) * cell_size, (cell.row - middle) * cell_size};
}

std::vector<RegionGrid::Cell> RegionGrid::getAdjacentGridLocations(Cell start, int region) {
  return frontier(start, region, region);
}

std::vector<RegionGrid::Cell> RegionGrid::getFactionAdjacentGridLocations(Cell start, int first_region) {
  return frontier(start, first_region, std::numeric_limits<int>::max());
}

std::vector<RegionGrid::Cell> RegionGrid::getAllAdjacentGridLocations(Cell start) {
  return frontier(start, 1, std::numeric_limits<int>::max());
}

std::vector<RegionGrid::Cell> RegionGrid::frontier(Cell start, int low, int high) {
  if (++stamp_ == 0) {
    std::ranges::fill(visited_, 0U);
    stamp_ = 1;
  }
  std::vector<Cell> found;
  if (onGrid(start)) visited_[index(start)] = stamp_;
  // Depth first as a recursion would go: a cell entered is walked to its end before its parent
  // looks at its next neighbour. The stack keeps deep patches off the call stack.
  walk_.clear();
  walk_.push_back({start, kNone, 0});
  while (!walk_.empty()) {
    Step& step = walk_.back();
    if (step.next == 4) {
      walk_.pop_back();
      continue;
    }
    const auto direction = static_cast<Direction>(step.next++);
    // The way back: left is undone by right, up by down.
    if (step.came != kNone && direction == (step.came + 2) % 4) continue;
    const Cell next{step.cell.column + kSteps[direction].column, step.cell.row + kSteps[direction].row};
    if (!onGrid(next) || visited_[index(next)] == stamp_) continue;
    visited_[index(next)] = stamp_;
    const int region = cells_[index(next)];
    if (region == 0) {
      found.push_back(next);
    } else if (region >= low && region <= high) {
      walk_.push_back({next, direction, 0});
    }
  }
  return found;
}

}  // namespace tarnholm
