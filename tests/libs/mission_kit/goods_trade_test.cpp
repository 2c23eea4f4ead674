#include "libs/mission_kit/goods_trade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// A ship with a hold of its own docked at a station that sells optic at 4.
class GoodsTradeTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  GoodsTradeTest() {
    station.getOrCreate<CommsData>()->goods["optic"] = {.quantity = 3, .cost = 4};
    ship.addReputationPoints(10);
  }
  GoodsTradeDef def(bool stay_docked, bool labelled) {
    GoodsTradeDef d{.hold = [this](Entity) { return TradeHold{goods, cargo}; },
                    .label = {},
                    .stay_docked = stay_docked,
                    .back = [this] { env.addCommsReply("Back", [](Entity, Entity) {}); }};
    if (labelled) d.label = [](std::string_view good) { return "fine " + std::string(good); };
    return d;
  }
  // Opens the trade page on the ship and chooses the reply; the page shown then.
  std::string buy(const GoodsTradeDef& d, std::string_view caption) {
    station.setCommsFunction([this, d](Entity source, Entity target) { goodsTradePage(env, source, target, d); });
    host.comms().hail(ship, station);
    host.comms().choose(ship, caption);
    const CommsPage* page = host.comms().page(ship);
    return page ? page->message : std::string();
  }
  Entity ship = env.PlayerSpaceship().setTemplate("Atlantis");
  Entity station = env.SpaceStation().setTemplate("Small Station").setPosition(500, 0);
  CommsData::Map<int> goods;
  std::optional<int> cargo = 2;
};

TEST_F(GoodsTradeTest, ALabelNamesTheGoodOnEveryLine) {
  EXPECT_EQ(buy(def(false, false), "Buy one optic for 4 reputation"), "Type: optic, Quantity: 3, Rep: 4\npurchased");
  EXPECT_EQ(goods.at("optic"), 1);
  EXPECT_EQ(buy(def(false, true), "Buy one fine optic for 4 reputation"), "Type: fine optic, Quantity: 2, Rep: 4\npurchased");
  EXPECT_EQ(goods.at("optic"), 2);
  EXPECT_EQ(cargo, 0);
}

TEST_F(GoodsTradeTest, OnlyAStayDockedTradeRefusesAnUndockedShip) {
  EXPECT_EQ(buy(def(true, false), "Buy one optic for 4 reputation"), "You need to stay docked for that action.");
  EXPECT_TRUE(goods.empty());
  EXPECT_EQ(buy(def(false, false), "Buy one optic for 4 reputation"), "Type: optic, Quantity: 3, Rep: 4\npurchased");
}

TEST_F(GoodsTradeTest, AJettisonedGoodGivesItsSlotBack) {
  goods["optic"] = 1;
  goods["warp"] = 0;
  const GoodsTradeDef d = def(false, false);
  station.setCommsFunction([this, d](Entity source, Entity) { jettisonPage(env, source, d); });
  host.comms().hail(ship, station);
  EXPECT_EQ(host.comms().page(ship)->message, "Available space: 2\nWhat would you like to jettison?");
  host.comms().choose(ship, "optic");
  EXPECT_EQ(host.comms().page(ship)->message, "One optic jettisoned");
  EXPECT_EQ(goods.at("optic"), 0);
  EXPECT_EQ(cargo, 3);
}

}  // namespace
}  // namespace tarnholm
