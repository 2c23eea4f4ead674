#include "libs/mission_kit/entity_lists.h"

#include <gtest/gtest.h>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class EntityListsTest : public testing::Test, protected testing_kit::KitWorld {};

// One prune a call: the first gone entry is found, and the last entry takes its place.
TEST_F(EntityListsTest, TheFirstGoneEntryLeavesWithTheLastInItsPlace) {
  std::vector<Entity> list{env.Asteroid(), env.Asteroid(), env.Asteroid(), env.Asteroid()};
  const Entity last = list.back();
  EXPECT_FALSE(firstInvalid(list));
  list[1].destroy();
  list[2].destroy();
  ASSERT_EQ(firstInvalid(list), 1U);
  removeSwappingLast(list, 1);
  ASSERT_EQ(list.size(), 3U);
  EXPECT_EQ(list[1], last);
  EXPECT_EQ(firstInvalid(list), 2U);
  EXPECT_EQ(countValid(list), 2U);
}

TEST_F(EntityListsTest, AListHasSomeoneLeftUntilItsLastEntryIsGone) {
  std::vector<Entity> list;
  EXPECT_FALSE(anyValid(list));
  list = {env.Asteroid(), env.Asteroid()};
  EXPECT_TRUE(anyValid(list));
  list[0].destroy();
  EXPECT_TRUE(anyValid(list));
  list[1].destroy();
  EXPECT_FALSE(anyValid(list));
}

}  // namespace
}  // namespace tarnholm
