#include "libs/mission_kit/random_picks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "api/environment.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class RandomPicksTest : public testing::Test {
 protected:
  TestHost host{{.seed = 5}, {.stock_data = false}};
  Environment env{host};
};

TEST_F(RandomPicksTest, PicksOfOneAndOfNone) {
  std::vector<std::string> one{"only"};
  EXPECT_EQ(tableSelectRandom(env, one), "only");
  EXPECT_EQ(tableRemoveRandom(env, one), "only");
  EXPECT_TRUE(one.empty());
  EXPECT_EQ(tableRemoveRandom(env, one), std::nullopt);
  EXPECT_EQ(tableSelectRandom(env, one), std::nullopt);
}

TEST_F(RandomPicksTest, TheLastElementTakesThePlaceOfTheOneRemoved) {
  std::vector<int> list{1, 2, 3, 4};
  host.scriptRng().queueTestDraw(1, 4, 2);
  EXPECT_EQ(tableRemoveRandom(env, list), 2);
  EXPECT_EQ(list, (std::vector<int>{1, 4, 3}));
  host.scriptRng().queueTestDraw(1, 3, 3);
  EXPECT_EQ(tableRemoveRandom(env, list), 3);
  EXPECT_EQ(list, (std::vector<int>{1, 4}));
}

// Over many draws every element comes up, the first and the last included, and nothing else.
TEST_F(RandomPicksTest, EveryElementCanBeSelected) {
  const std::vector<int> list{10, 20, 30};
  std::vector<int> seen(3, 0);
  for (int draw = 0; draw < 300; ++draw) {
    const std::optional<int> picked = tableSelectRandom(env, list);
    ASSERT_TRUE(picked == 10 || picked == 20 || picked == 30) << picked.value_or(-1);
    ++seen[static_cast<std::size_t>(*picked / 10 - 1)];
  }
  for (const int count : seen) EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace tarnholm
