#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_library/ship_world.h"

namespace tarnholm {
namespace {

using testing_world::anyHolds;
using testing_world::ShipCommsTest;

// The docked interactive menu with enhancements: information, dispatch office, restock, enhance.
constexpr std::size_t kEnhanceEntry = 3;

class Overcharge : public ShipCommsTest {
 protected:
  void SetUp() override {
    comms().stations_improve_ships = true;
    comms().overcharge_jump_drive = true;
  }
  void meet(double friendliness, std::string_view ship_template) {
    home = station(friendliness);
    crew = ship(ship_template);
    dock(crew, home);
  }
  /// The enhancement page's replies: the overcharge entry, when there is one, and "Back".
  std::vector<std::string> enhancements() {
    EXPECT_TRUE(game.hail(crew, home));
    chooseAt(crew, kEnhanceEntry);
    return replies(crew);
  }
  /// The overcharge page's replies.
  std::vector<std::string> overchargePage() {
    const std::vector<std::string> page = enhancements();
    EXPECT_EQ(page.size(), 2U) << "no overcharge entry";
    if (page.size() != 2U) return {};
    chooseAt(crew, 0);
    return replies(crew);
  }

  Entity home;
  Entity crew;
};

TEST_F(Overcharge, EachJumpOverchargeAddsAFullCharge) {
  meet(50, "Player Cruiser");
  record(home).jump_overcharge = true;
  crew.setJumpDriveCharge(49999);
  EXPECT_EQ(enhancements().size(), 1U);  // a unit short of full

  crew.setJumpDriveCharge(50000);
  for (const double charge : {100000.0, 150000.0}) {
    SCOPED_TRACE(charge);
    const std::vector<std::string> offers = overchargePage();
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
    const std::vector<std::string> offers = overchargePage();
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_TRUE(anyHolds(offers, std::string("(") + std::string(*c.price) + ")") ||
                anyHolds(offers, std::string("Spend ") + std::string(c.price->substr(0, c.price->find(' ')))))
        << offers[0];
  }
}

TEST_F(Overcharge, AShieldStepsUpToWhatThePointsPayFor) {
  comms().overcharge_shields = true;
  meet(75, "Atlantis");  // a friendly station above 70 asks 7 a step
  record(home).shield_overcharge = true;
  crew.setShieldsMax({100, 100}).setShields({99.9, 100});
  crew.setReputationPoints(25);
  // Only the rear shield is full to the point.
  const std::vector<std::string> offers = overchargePage();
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
  const std::vector<std::string> again = overchargePage();
  ASSERT_EQ(again.size(), 1U);
  EXPECT_TRUE(anyHolds(again, "front")) << again[0];
  // Twice the price exactly is not enough for the level page: one step.
  EXPECT_TRUE(anyHolds(again, "(10 rep)") || anyHolds(again, "Spend 10 rep")) << again[0];
  chooseAt(crew, 0);
  EXPECT_DOUBLE_EQ(crew.getShieldLevel(0), 105);
  EXPECT_DOUBLE_EQ(crew.getShieldLevel(1), 115);
}

TEST_F(Overcharge, AShortPurchaseChangesNothing) {
  meet(50, "Player Cruiser");
  record(home).jump_overcharge = true;
  crew.setJumpDriveCharge(50000);
  overchargePage();
  crew.setReputationPoints(9);
  chooseAt(crew, 0);
  EXPECT_EQ(crew.getJumpDriveCharge(), 50000);
  EXPECT_EQ(crew.getReputationPoints(), 9);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

}  // namespace
}  // namespace tarnholm
