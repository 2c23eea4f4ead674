#include <gtest/gtest.h>

#include <map>
#include <type_traits>
#include <unordered_map>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

static_assert(std::is_trivially_copyable_v<Entity>);
static_assert(std::is_default_constructible_v<Entity>);

TEST(EntityHandle, DestroyedHandleStillComparesAndKeysMaps) {
  TestHost host;
  Environment env(host);
  const Entity ship = env.createEntity();
  ship.getOrCreate<Transform>();
  const Entity again = env.getAllObjects().front();
  std::map<Entity, int> ordered{{ship, 1}};
  std::unordered_map<Entity, int> hashed{{ship, 2}};
  ship.destroy();
  EXPECT_FALSE(again.isValid());
  EXPECT_EQ(ship, again);
  EXPECT_EQ(ordered.at(again), 1);
  EXPECT_EQ(hashed.at(again), 2);
  // A new entity that reuses the slot is a different entity.
  const Entity next = env.createEntity();
  EXPECT_NE(next, ship);
  EXPECT_FALSE(ship.isValid());
}

}  // namespace
}  // namespace tarnholm
