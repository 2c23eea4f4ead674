#include "libs/mission_kit/weapons_entry.h"

#include <gtest/gtest.h>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// With or without an entry before, there is one "Weapons" entry with the mission's text.
TEST(WeaponsEntry, TheEntryTakesTheMissionsDescription) {
  for (const bool existing : {false, true}) {
    testing_kit::KitWorld world;
    if (existing) world.env.ScienceDatabase().setName("Weapons").setLongDescription("old");
    const std::size_t before = world.env.getScienceDatabases().value_or(std::vector<Entity>{}).size();
    describeWeaponsEntry(world.env, "Missiles come in three sizes");
    const std::optional<Entity> entry = world.env.queryScienceDatabase("Weapons");
    ASSERT_TRUE(entry) << existing;
    EXPECT_EQ(entry->getLongDescription(), "Missiles come in three sizes") << existing;
    EXPECT_EQ(world.env.getScienceDatabases().value_or(std::vector<Entity>{}).size(), before + (existing ? 0 : 1))
        << existing;
  }
}

}  // namespace
}  // namespace tarnholm
