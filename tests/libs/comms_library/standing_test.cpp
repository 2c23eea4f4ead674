#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

TEST_F(CommsLibraryTest, BearingsCountClockwiseFromNorth) {
  struct Case {
    double x;
    double y;
    double bearing;
  };
  // The first point as seen from the origin.
  const Case cases[] = {{0, -10, 0}, {10, 0, 90}, {0, 10, 180}, {-10, 0, 270}, {0, 0, 0}, {10, -10, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_NEAR(comms().angleFromVectorNorth(c.x, c.y, 0, 0), c.bearing, 1e-9);
    if (c.x == 0 && c.y == 0) continue;
    // The offset along the bearing leads from the observer to the point.
    const Vec2 offset = comms().vectorFromAngleNorth(c.bearing, std::hypot(c.x, c.y));
    EXPECT_NEAR(offset.x, c.x, 1e-9);
    EXPECT_NEAR(offset.y, c.y, 1e-9);
  }
  EXPECT_NEAR(comms().vectorFromAngleNorth(-90, 10).x, -10, 1e-9);
}

TEST_F(CommsLibraryTest, ServicesNeedTheStandingTheRecordAsks) {
  // The undocked menu: status report, supply drop, and reinforcements for friends only by default.
  struct Case {
    std::string_view faction;
    std::optional<std::string> standing;
    std::size_t replies;
  };
  const Case cases[] = {
      {"Diver Uvud", std::nullopt, 3},   {"Independent", std::nullopt, 2}, {"Independent", "neutral", 3},
      {"Diver Uvud", "neutral", 3},      {"Diver Uvud", "nobody", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faction << " " << c.standing.value_or("default"));
    const Entity home = station(50, c.faction);
    if (c.standing) record(home).services["reinforcements"] = *c.standing;
    const Entity crew = ship();
    ASSERT_TRUE(game.hail(crew, home));
    EXPECT_EQ(replies(crew).size(), c.replies);
  }
}

TEST_F(CommsLibraryTest, ExpeditedDockingNeedsMoreFriendlinessFromANeutralStation) {
  configure([&](CommsConfig& config) { config.expedite_dock_button = true; });
  struct Case {
    std::string_view faction;
    double friendliness;
    std::size_t replies;
  };
  // Status report, supply drop, then expedited docking; a neutral station sends no reinforcements.
  const Case cases[] = {{"Independent", 50, 2}, {"Independent", 67, 3}, {"Diver Uvud", 34, 4}, {"Diver Uvud", 33, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faction << " " << c.friendliness);
    const Entity home = station(c.friendliness, c.faction);
    const Entity crew = ship();
    ASSERT_TRUE(game.hail(crew, home));
    EXPECT_EQ(replies(crew).size(), c.replies);
  }
}

TEST_F(CommsLibraryTest, AScenariosOwnGoodsListsStay) {
  scenario->mission.commonGoods = std::vector<std::string>{"food", "gold"};
  scenario->mission.max_repeat_loop = 50;
  comms().initializeCommonGoods();
  EXPECT_EQ(scenario->mission.commonGoods, (std::vector<std::string>{"food", "gold"}));
  EXPECT_EQ(scenario->mission.mineralGoods->size(), 6U);
  EXPECT_EQ(scenario->mission.componentGoods->size(), 19U);
  EXPECT_EQ(scenario->mission.max_repeat_loop, 100);

  comms().initializeGoodDescription();
  EXPECT_EQ(comms().config().good_desc->size(), 28U);
  EXPECT_EQ(comms().config().good_desc->at("transporter"), "transporter");
}

}  // namespace
}  // namespace tarnholm
