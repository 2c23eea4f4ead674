#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "api/table_helpers.h"
#include "host/components/enums.h"

namespace tarnholm {
namespace {

using Texts = std::vector<std::string>;

TEST(TableHelpers, Contains) {
  struct Case {
    Texts list;
    std::string value;
    bool expected;
  };
  const std::vector<Case> cases = {
      {{}, "a", false},
      {{"a", "b", "c"}, "c", true},
      {{"a", "b", "c"}, "A", false},
      {{"a", "b", "a"}, "a", true},
  };
  for (const Case& c : cases) EXPECT_EQ(table::contains(c.list, c.value), c.expected) << c.value;
}

TEST(TableHelpers, Equals) {
  struct Case {
    Texts list1;
    Texts list2;
    bool expected;
  };
  const std::vector<Case> cases = {
      {{}, {}, true},
      {{"a", "b"}, {"a", "b"}, true},
      {{"a", "b"}, {"b", "a"}, false},
      {{"a", "b"}, {"a", "b", "c"}, false},
      {{"a", "b", "c"}, {"a", "b"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table::equals(c.list1, c.list2), c.expected);
  }
}

TEST(TableHelpers, EqualsWithComparisonStopsAtFirstRejection) {
  auto ignore_case = [](const std::string& a, const std::string& b) { return equalsIgnoreCase(a, b); };
  EXPECT_TRUE(table::equals(Texts{"a"}, Texts{"A"}, ignore_case));
  EXPECT_FALSE(table::equals(Texts{"a"}, Texts{"A"}));

  std::vector<int> compared;
  auto recording = [&](int a, int b) {
    compared.push_back(a);
    return a == b;
  };
  EXPECT_FALSE(table::equals(std::vector<int>{1, 2, 3}, std::vector<int>{1, 9, 3}, recording));
  EXPECT_EQ(compared, (std::vector<int>{1, 2}));
}

TEST(TableHelpers, Extend) {
  Texts list{"a", "b"};
  const Texts other{"c"};
  table::extend(list, other);
  EXPECT_EQ(list, (Texts{"a", "b", "c"}));
  EXPECT_EQ(other, (Texts{"c"}));

  // The count to append is taken before the first element is appended.
  table::extend(list, list);
  EXPECT_EQ(list, (Texts{"a", "b", "c", "a", "b", "c"}));
}

TEST(TableHelpers, FilterKeepsOrderAndPassesOriginalPositions) {
  Texts list{"a", "b", "c", "d", "e"};
  std::vector<int> positions;
  table::filter(list, [&](const std::string& element, int position) {
    positions.push_back(position);
    return element != "b" && element != "c";
  });
  EXPECT_EQ(list, (Texts{"a", "d", "e"}));
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5}));

  table::filter(list, [](const std::string&, int position) { return position % 2 == 0; });
  EXPECT_EQ(list, (Texts{"d"}));

  table::filter(list, [](const std::string&, int) { return false; });
  EXPECT_TRUE(list.empty());
}

TEST(TableHelpers, ShuffleOfFewerThanTwoDrawsNothing) {
  for (Texts list : {Texts{}, Texts{"only"}}) {
    const Texts before = list;
    Rng rng(5);
    Rng twin = rng;
    table::shuffle(list, rng);
    EXPECT_EQ(list, before);
    const int drawn = rng.irandom(1, 1000000);
    EXPECT_EQ(drawn, twin.irandom(1, 1000000));
  }
}

// Every order of three elements comes out about equally often; a swap partner drawn from the whole
// list, or from below i only, would skew or lose orders.
TEST(TableHelpers, ShuffleIsUniform) {
  std::map<std::vector<int>, int> counts;
  Rng rng(3);
  for (int k = 0; k < 6000; ++k) {
    std::vector<int> list{1, 2, 3};
    table::shuffle(list, rng);
    ++counts[list];
  }
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& entry : counts) {
    EXPECT_GT(entry.second, 920);
    EXPECT_LT(entry.second, 1080);
  }
}

}  // namespace
}  // namespace tarnholm
