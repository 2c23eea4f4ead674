#include "core/indirect.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

namespace tarnholm {
namespace {

struct Detail {
  double level = 0.5;
  std::string name = "default";
  friend bool operator==(const Detail&, const Detail&) = default;
};

static_assert(std::is_nothrow_move_constructible_v<Indirect<Detail>>,
              "a vector of records that hold one moves them when it grows");

TEST(Indirect, StartsWithADefaultValue) {
  const Indirect<Detail> detail;
  EXPECT_EQ(detail->level, 0.5);
  EXPECT_EQ(detail->name, "default");
}

TEST(Indirect, CopiesOwnTheirValue) {
  Indirect<Detail> original;
  original->name = "original";
  Indirect<Detail> copy(original);
  Indirect<Detail> assigned;
  assigned = original;
  copy->name = "copy";
  assigned->level = 2.0;
  EXPECT_EQ(original->name, "original");
  EXPECT_EQ(original->level, 0.5);
  EXPECT_EQ(assigned->name, "original");
  EXPECT_EQ(copy->level, 0.5);
}

TEST(Indirect, MovesHandTheValueOver) {
  Indirect<Detail> source;
  source->level = 3.0;
  const Detail* value = &*source;
  Indirect<Detail> moved(std::move(source));
  EXPECT_EQ(&*moved, value);
  Indirect<Detail> target;
  target = std::move(moved);
  EXPECT_EQ(&*target, value);
  EXPECT_EQ(target->level, 3.0);
}

TEST(Indirect, AMovedFromOneTakesACopyAgain) {
  Indirect<Detail> source;
  Indirect<Detail> elsewhere(std::move(source));
  elsewhere->name = "kept";
  source = elsewhere;
  EXPECT_EQ(source->name, "kept");
  EXPECT_NE(&*source, &*elsewhere);
}

TEST(Indirect, ComparesValuesNotPlaces) {
  Indirect<Detail> a;
  Indirect<Detail> b;
  EXPECT_EQ(a, b);
  b->level = 1.0;
  EXPECT_FALSE(a == b);
  Indirect<Detail> self = a;
  const Indirect<Detail>& same = self;
  self = same;
  EXPECT_EQ(self, a);
}

}  // namespace
}  // namespace tarnholm
