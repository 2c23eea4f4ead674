#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"
#include "libs/comms_library/ship_world.h"

namespace tarnholm {
namespace {

using testing_world::anyHolds;

// The enhancement page's one entry leads to the jump drive overcharge.
class Overcharge : public testing_world::EnhancementTest {
 protected:
  void SetUp() override {
    EnhancementTest::SetUp();
    configure([&](CommsConfig& config) { config.overcharge_jump_drive = true; });
  }
};

TEST_F(Overcharge, EachJumpOverchargeAddsAFullCharge) {
  meet(50, "Diver Uvud", "Player Cruiser");
  record(home).jump_overcharge = true;
  crew.setJumpDriveCharge(49999);
  EXPECT_EQ(enhancements().size(), 1U);  // a unit short of full

  crew.setJumpDriveCharge(50000);
  for (const double charge : {100000.0, 150000.0}) {
    SCOPED_TRACE(charge);
    const std::vector<std::string> offers = enhancementOffers();
    ASSERT_EQ(offers.size(), 1U) << message(crew);
    EXPECT_TRUE(anyHolds(offers, "10 rep")) << offers[0];
    chooseAt(crew, 0);
    EXPECT_EQ(crew.getJumpDriveCharge(), charge);
    EXPECT_NE(message(crew).find(std::to_string(static_cast<int>(charge / 1000)) + "k"), std::string::npos)
        << message(crew);
    EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
  }
  EXPECT_EQ(crew.getReputationPoints(), 980);
}

TEST_F(Overcharge, ANeutralStationNeedsMoreThanThirtyThreeAndAsksFiveAboveSixtySix) {
  struct Case {
    double friendliness;
    std::optional<std::string_view> price;
  };
  const Case cases[] = {{33, std::nullopt}, {33.5, "10 rep"}, {66.5, "5 rep"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friendliness);
    home = station(c.friendliness, "Independent");
    crew = ship("Player Cruiser");
    dock(crew, home);
    record(home).jump_overcharge = true;
    crew.setJumpDriveCharge(50000);
    if (!c.price) {
      EXPECT_EQ(enhancements().size(), 1U);
      continue;
    }
    const std::vector<std::string> offers = enhancementOffers();
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_TRUE(anyHolds(offers, std::string("(") + std::string(*c.price) + ")") ||
                anyHolds(offers, std::string("Spend ") + std::string(c.price->substr(0, c.price->find(' ')))))
        << offers[0];
  }
}

TEST_F(Overcharge, AShieldStepsUpToWhatThePointsPayFor) {
  configure([&](CommsConfig& config) { config.overcharge_shields = true; });
  meet(75);  // a friendly station above 70 asks 7 a step
  record(home).shield_overcharge = true;
  crew.setShieldsMax({100, 100}).setShields({99.9, 100});
  crew.setReputationPoints(25);
  // Only the rear shield is full to the point.
  const std::vector<std::string> offers = enhancementOffers();
  ASSERT_EQ(offers.size(), 1U) << message(crew);
  EXPECT_TRUE(anyHolds(offers, "rear")) << offers[0];
  EXPECT_TRUE(anyHolds(offers, "7 to 28")) << offers[0];
  chooseAt(crew, 0);
  EXPECT_EQ(replies(crew), (std::vector<std::string>{"5% overcharge (7 rep)", "10% overcharge (14 rep)",
                                                     "15% overcharge (21 rep)"}));
  choose(crew, "15% overcharge (21 rep)");
  EXPECT_DOUBLE_EQ(crew.getShieldLevel(1), 115);
  EXPECT_DOUBLE_EQ(crew.getShieldLevel(0), 99.9);
  EXPECT_EQ(crew.getReputationPoints(), 4);
  // Above its maximum now, the shield is not offered again.
  crew.setShields({100, 115});
  record(home).friendlyness = 60;  // 10 a step
  crew.setReputationPoints(20);
  const std::vector<std::string> again = enhancementOffers();
  ASSERT_EQ(again.size(), 1U);
  EXPECT_TRUE(anyHolds(again, "front")) << again[0];
  // Twice the price exactly is not enough for the level page: one step.
  EXPECT_TRUE(anyHolds(again, "(10 rep)") || anyHolds(again, "Spend 10 rep")) << again[0];
  chooseAt(crew, 0);
  EXPECT_DOUBLE_EQ(crew.getShieldLevel(0), 105);
  EXPECT_DOUBLE_EQ(crew.getShieldLevel(1), 115);
}

TEST_F(Overcharge, AShortPurchaseChangesNothing) {
  meet(50, "Diver Uvud", "Player Cruiser");
  record(home).jump_overcharge = true;
  crew.setJumpDriveCharge(50000);
  enhancementOffers();
  crew.setReputationPoints(9);
  chooseAt(crew, 0);
  EXPECT_EQ(crew.getJumpDriveCharge(), 50000);
  EXPECT_EQ(crew.getReputationPoints(), 9);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

}  // namespace
}  // namespace tarnholm
