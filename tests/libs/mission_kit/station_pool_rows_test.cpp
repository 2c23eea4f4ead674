#include "libs/mission_kit/station_pool_rows.h"

#include <gtest/gtest.h>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class StationPoolRowsTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  PoolRecordDef def{.difficulty = 1,
                    .mineral = [](std::optional<std::string_view>) { return std::string("gold"); },
                    .component = [](std::optional<std::string_view> exclude) {
                      return std::string(exclude == "warp" ? "optic" : "warp");
                    }};
};

TEST_F(StationPoolRowsTest, FixedOrdnanceTradesAndGoodsStandAsTheRowSays) {
  const PoolRow row{"Science", "Test", "YNYNY", 2.0, {{{"warp", 5, 40, 40}, {"food", 0, 1, 1}}},
                    {kAlwaysTrades, 0, 0}, PoolBuy::component_but_own, "Caption", "", "A story"};
  const CommsData data = poolRecord(env, row, def);
  EXPECT_EQ(data.weapon_available, (CommsData::Map<bool>{{"EMP", true}, {"HVLI", false}, {"Homing", true},
                                                         {"Mine", true}, {"Nuke", false}}));
  EXPECT_EQ(data.reputation_cost_multipliers.at("neutral"), 2.0);
  EXPECT_EQ(data.goods.at("warp"), (GoodStock{5, 40}));
  EXPECT_GE(data.goods.at("food").quantity, 5);
  EXPECT_LE(data.goods.at("food").quantity, 10);
  EXPECT_EQ(*data.trade, (TradeGoods{true, false, false}));
  ASSERT_TRUE(data.buy);
  EXPECT_TRUE(data.buy->contains("optic")) << "the own good is avoided";
  EXPECT_EQ(data.general, "");
  EXPECT_EQ(data.history, "A story");
  EXPECT_FALSE(data.services.contains("jumpsupplydrop"));
}

TEST_F(StationPoolRowsTest, AJumpSupplyDropIsOfferedToFriendsWhereTheMissionAsks) {
  def.jump_supply_drop = true;
  const CommsData data = poolRecord(env, PoolRow{"Generic", "Test", "RRRRR", 0, {}, {}, PoolBuy::none, "", "", ""}, def);
  EXPECT_EQ(data.services.at("jumpsupplydrop"), "friend");
  EXPECT_GE(data.service_cost.at("jumpsupplydrop"), 110);
  EXPECT_LE(data.service_cost.at("jumpsupplydrop"), 140);
  EXPECT_TRUE(data.reputation_cost_multipliers.empty());
  EXPECT_TRUE(data.goods.empty());
}

TEST_F(StationPoolRowsTest, TheSinisterPlacesHoldEmptyRecords) {
  EXPECT_EQ(sinisterPoolNames().size(), 12U);
  const CommsData data = emptyPoolRecord();
  EXPECT_TRUE(data.goods.empty());
  EXPECT_EQ(data.description, "");
  EXPECT_FALSE(data.trade);
}

}  // namespace
}  // namespace tarnholm
