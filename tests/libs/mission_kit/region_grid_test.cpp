#include "libs/mission_kit/region_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnholm {
namespace {

using Cells = std::vector<RegionGrid::Cell>;

// On a 5 by 5 grid: region 1 at (3, 3) and (3, 2) above it, region 2 at (4, 3) to the right.
class SmallGrid : public testing::Test {
 protected:
  void SetUp() override {
    grid.mark({3, 3}, 1);
    grid.mark({3, 2}, 1);
    grid.mark({4, 3}, 2);
  }

  RegionGrid grid{5};
};

TEST_F(SmallGrid, TheRegionSearchLooksLeftUpRightDownAndEntersItsOwnCellsFirst) {
  // Left of the start, then up into (3, 2) and all around it but back down, then the start's right
  // (another region: not listed, not entered) and down.
  EXPECT_EQ(grid.getAdjacentGridLocations({3, 3}, 1), (Cells{{2, 3}, {2, 2}, {3, 1}, {4, 2}, {3, 4}}));
}

TEST_F(SmallGrid, TheFactionSearchEntersEveryRegionFromItsFirstOn) {
  // (4, 2) is listed once, from (3, 2), though (4, 3) borders it too.
  EXPECT_EQ(grid.getFactionAdjacentGridLocations({3, 3}, 1),
            (Cells{{2, 3}, {2, 2}, {3, 1}, {4, 2}, {5, 3}, {4, 4}, {3, 4}}));
  EXPECT_EQ(grid.getFactionAdjacentGridLocations({4, 3}, 2), (Cells{{4, 2}, {5, 3}, {4, 4}}));
}

TEST_F(SmallGrid, TheClusterSearchEntersEveryOccupiedCellAndEachSearchStartsAfresh) {
  const Cells all{{2, 3}, {2, 2}, {3, 1}, {4, 2}, {5, 3}, {4, 4}, {3, 4}};
  EXPECT_EQ(grid.getAllAdjacentGridLocations({3, 3}), all);
  EXPECT_EQ(grid.getAllAdjacentGridLocations({3, 3}), all);
  // From the other region the walk starts there: its own left is the first region's start cell.
  EXPECT_EQ(grid.getAllAdjacentGridLocations({4, 3}), (Cells{{2, 3}, {2, 2}, {3, 1}, {4, 2}, {3, 4}, {5, 3}, {4, 4}}));
}

TEST_F(SmallGrid, CellsOffTheGridAreNeverListed) {
  grid.mark({1, 1}, 3);
  EXPECT_EQ(grid.getAdjacentGridLocations({1, 1}, 3), (Cells{{2, 1}, {1, 2}}));
  grid.mark({5, 5}, 4);
  EXPECT_EQ(grid.getAdjacentGridLocations({5, 5}, 4), (Cells{{4, 5}, {5, 4}}));
  EXPECT_EQ(grid.at({0, 3}), 0);
  EXPECT_EQ(grid.at({6, 3}), 0);
  grid.mark({6, 3}, 5);
  EXPECT_EQ(grid.at({6, 3}), 0);
}

TEST_F(SmallGrid, AFullGridHasNoFrontier) {
  for (int column = 1; column <= 5; ++column) {
    for (int row = 1; row <= 5; ++row) grid.mark({column, row}, 7);
  }
  EXPECT_TRUE(grid.getAllAdjacentGridLocations({1, 1}).empty());
}

// A patch as long as the whole grid is walked without running out of stack.
TEST(RegionGrid, AWholeGridIsOnePatch) {
  RegionGrid grid;
  for (int column = 1; column <= 500; ++column) {
    for (int row = 1; row <= 500; ++row) {
      if (column != 500 || row != 500) grid.mark({column, row}, 1);
    }
  }
  EXPECT_EQ(grid.getAdjacentGridLocations({1, 1}, 1), (Cells{{500, 500}}));
}

TEST(RegionGrid, TheMiddleCellIsCentredOnTheOrigin) {
  const RegionGrid grid;
  EXPECT_EQ(grid.size(), 500);
  EXPECT_EQ(grid.centre({250, 250}, 7000), (Vec2{0, 0}));
  EXPECT_EQ(grid.centre({251, 249}, 7000), (Vec2{7000, -7000}));
  EXPECT_EQ(grid.centre({1, 500}, 6000), (Vec2{-249 * 6000.0, 250 * 6000.0}));
}

}  // namespace
}  // namespace tarnholm
