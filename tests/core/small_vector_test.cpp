#include "core/small_vector.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tarnholm {
namespace {

struct Point {
  int x = 7;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

using Points = SmallVector<Point, 2>;

std::vector<Point> valuesOf(const Points& points) { return {points.begin(), points.end()}; }

Points numbered(int count) {
  Points points;
  for (int i = 0; i < count; ++i) points.push_back({i, -i});
  return points;
}

std::vector<Point> numberedValues(int count) {
  std::vector<Point> values;
  for (int i = 0; i < count; ++i) values.push_back({i, -i});
  return values;
}

TEST(SmallVector, KeepsItsValuesInOrderWhenTheyOutgrowTheRecord) {
  Points points = numbered(2);
  const Point* inside = points.data();
  EXPECT_EQ(points.capacity(), 2U);
  for (int i = 2; i < 9; ++i) points.push_back({i, -i});
  EXPECT_NE(points.data(), inside);
  EXPECT_GE(points.capacity(), 9U);
  EXPECT_EQ(valuesOf(points), numberedValues(9));
}

TEST(SmallVector, PushingItsOwnValueWhileGrowingCopiesItFirst) {
  for (int count : {2, 4}) {  // full inside the record, and full on the heap
    SCOPED_TRACE(count);
    Points points = numbered(count);
    points.push_back(points[1]);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(count + 1));
    EXPECT_EQ(points[static_cast<std::size_t>(count)], (Point{1, -1}));
  }
}

TEST(SmallVector, CopiesAndMovesInsideTheRecordOrOnTheHeap) {
  for (int count : {0, 1, 2, 3, 8}) {
    SCOPED_TRACE(count);
    const Points source = numbered(count);
    Points copy = source;
    EXPECT_EQ(valuesOf(copy), numberedValues(count));
    EXPECT_EQ(copy, source);
    Points moved = std::move(copy);
    EXPECT_EQ(valuesOf(moved), numberedValues(count));
    EXPECT_TRUE(copy.empty());  // and still usable
    copy.push_back({5, 5});
    EXPECT_EQ(valuesOf(copy), (std::vector<Point>{{5, 5}}));

    // Assigning over lists of either kind replaces every value.
    for (int before : {1, 5}) {
      Points target = numbered(before);
      target = source;
      EXPECT_EQ(valuesOf(target), numberedValues(count)) << "copied over " << before;
      Points other = numbered(before);
      other = Points(source);
      EXPECT_EQ(valuesOf(other), numberedValues(count)) << "moved over " << before;
    }
    Points self = source;
    self = *&self;
    EXPECT_EQ(self, source);
  }
}

TEST(SmallVector, ResizeGivesFreshDefaultValuesAfterShrinking) {
  for (int count : {2, 6}) {
    SCOPED_TRACE(count);
    Points points = numbered(count);
    points.resize(1);
    points.resize(static_cast<std::size_t>(count) + 1);
    std::vector<Point> expected(static_cast<std::size_t>(count) + 1);
    expected[0] = {0, 0};
    EXPECT_EQ(valuesOf(points), expected);
  }
}

TEST(SmallVector, AssignsABracedListOfAnyLength) {
  Points points = numbered(1);
  points = {{1, 1}, {2, 2}, {3, 3}};
  EXPECT_EQ(valuesOf(points), (std::vector<Point>{{1, 1}, {2, 2}, {3, 3}}));
  points = {{4, 4}};
  EXPECT_EQ(valuesOf(points), (std::vector<Point>{{4, 4}}));
  points.clear();
  EXPECT_TRUE(points.empty());
}

}  // namespace
}  // namespace tarnholm
