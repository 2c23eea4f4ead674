#include "libs/comms_data.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnholm {
namespace {

TEST(CommsData, MergeTablesAddsOnlyWhatIsMissingAtEveryDepth) {
  CommsData target;
  target.weapons = {{"Homing", "none"}};
  target.service_cost = {{"supplydrop", 40}};
  CommsData defaults;
  defaults.friendlyness = 60;
  defaults.weapons = {{"Homing", "neutral"}, {"Nuke", "friend"}};
  defaults.service_cost = {{"supplydrop", 100}, {"reinforcements", 150}};
  defaults.idle_defense_fleet = CommsData::Map<std::string>{{"DF1", "Adder MK5"}};

  mergeTables(target, defaults);
  EXPECT_EQ(target.friendlyness, 60);
  EXPECT_EQ(target.weapons, (CommsData::Map<std::string>{{"Homing", "none"}, {"Nuke", "friend"}}));
  EXPECT_EQ(target.service_cost, (CommsData::Map<double>{{"supplydrop", 40}, {"reinforcements", 150}}));
  EXPECT_EQ(target.idle_defense_fleet.value().at("DF1"), "Adder MK5");

  defaults.friendlyness = 5;
  mergeTables(target, defaults);
  EXPECT_EQ(target.friendlyness, 60);
}

}  // namespace
}  // namespace tarnholm
