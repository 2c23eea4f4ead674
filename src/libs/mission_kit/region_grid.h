#pragma once

#include <cstdint>
#include <vector>

#include "core/math_types.h"

namespace tarnholm {

/// A square grid on which a map grows region by region: columns and rows numbered 1 to `size`
/// (500 by default), column x growing to the right and row y downward; each cell empty or holding
/// the number (1 and up) of the region that claimed it. Cells are never freed.
class RegionGrid {
 public:
  struct Cell {
    int column;
    int row;
    friend bool operator==(const Cell&, const Cell&) = default;
  };

  explicit RegionGrid(int size = 500);

  int size() const { return size_; }
  /// The region holding the cell; 0 for an empty cell and for one off the grid.
  int at(Cell cell) const;
  /// Claims the cell for `region` (above 0); a cell off the grid is left alone.
  void mark(Cell cell, int region);
  /// The map position of the cell's centre: cell (size / 2, size / 2) on the origin, `cell_size`
  /// map units a cell.
  Vec2 centre(Cell cell, double cell_size) const;

  // The frontier searches: the empty cells that border the patch of occupied cells connected to
  // `start` through cells that pass the search's test, each once, in the order of a depth-first
  // walk that looks left, up, right, down and, from a cell it entered, never back the way it came.
  // A neighbour that is occupied and fails the test is not entered.
  /// The region frontier: the patch of cells holding exactly `region`.
  std::vector<Cell> getAdjacentGridLocations(Cell start, int region);
  /// The faction frontier: the patch of cells holding `first_region` or more.
  std::vector<Cell> getFactionAdjacentGridLocations(Cell start, int first_region);
  /// The cluster frontier: the patch of every occupied cell.
  std::vector<Cell> getAllAdjacentGridLocations(Cell start);

 private:
  /// Directions of travel, in the order the walk looks: left, up, right, down.
  enum Direction : std::uint8_t { kLeft, kUp, kRight, kDown, kNone };

  /// The walk of one search; `low` and `high` bound the regions it enters.
  std::vector<Cell> frontier(Cell start, int low, int high);
  std::size_t index(Cell cell) const;
  bool onGrid(Cell cell) const;

  int size_;
  std::vector<int> cells_;
  // Visit marks: a cell is visited in the running search when it holds the search's stamp, so a
  // new search needs no clearing.
  std::vector<std::uint32_t> visited_;
  std::uint32_t stamp_ = 0;
  struct Step {
    Cell cell;
    Direction came;
    std::uint8_t next;
  };
  std::vector<Step> walk_;
};

}  // namespace tarnholm
