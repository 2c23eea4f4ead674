// The docked resources page: goods bought, sold and traded, and repair crew and coolant with
// their hold-ups and restock times.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_44_outpost/outpost_comms.h"

namespace tarnholm::testing_outpost {
namespace {

constexpr std::string_view kResources = "Resources (repair crew, coolant, goods)";

struct TradeGame {
  OutpostGame game;
  Entity station = lonelyStation(game, "Diver Uvud");
  Entity ship;

  TradeGame() {
    CommsData& record = terms(station, 50);
    record.goods = {{"optic", {2, 30}}};
    record.buy = CommsData::Map<double>{{"gold", 12}};
    record.trade = TradeGoods{.food = false, .medicine = false, .luxury = true};
    ship = dockedShip(game, station);
  }
};

TEST(OutpostResources, AGoodCostingThirtyNeedsThirtyWholePoints) {
  TradeGame trade;
  trade.ship.setReputationPoints(29.9);
  trade.game.talk(trade.ship, trade.station, {kResources, "Buy, sell, trade", "Buy one optic for 30 reputation"});
  EXPECT_EQ(trade.game.page(trade.ship), "Type: optic, Quantity: 2, Rep: 30\nInsufficient reputation for purchase");
  trade.ship.setReputationPoints(30.5);
  const int free = trade.game->fieldsOf(trade.ship).cargo;
  trade.game.talk(trade.ship, trade.station, {kResources, "Buy, sell, trade", "Buy one optic for 30 reputation"});
  EXPECT_EQ(trade.game.page(trade.ship), "Type: optic, Quantity: 2, Rep: 30\npurchased");
  EXPECT_EQ(trade.game->fieldsOf(trade.ship).goods.at("optic"), 1);
  EXPECT_EQ(trade.game->fieldsOf(trade.ship).cargo, free - 1);
  EXPECT_EQ(trade.station.getOrCreate<CommsData>()->goods.at("optic").quantity, 1);
}

TEST(OutpostResources, AFullHoldIsReportedBeforeShortReputation) {
  TradeGame trade;
  trade.game->fieldsOf(trade.ship).cargo = 0;
  trade.ship.setReputationPoints(0);
  trade.game.talk(trade.ship, trade.station, {kResources, "Buy, sell, trade", "Buy one optic for 30 reputation"});
  EXPECT_EQ(trade.game.page(trade.ship), "Type: optic, Quantity: 2, Rep: 30\nInsufficient cargo space for purchase");
}

TEST(OutpostResources, SellingAndTradingMoveOneUnitEach) {
  TradeGame trade;
  auto& goods = trade.game->fieldsOf(trade.ship).goods;
  goods["gold"] = 1;
  goods["luxury"] = 1;
  trade.game->fieldsOf(trade.ship).cargo -= 2;
  trade.ship.setReputationPoints(0);
  trade.game.talk(trade.ship, trade.station, {kResources, "Buy, sell, trade", "Sell one gold for 12 reputation"});
  EXPECT_EQ(trade.game.page(trade.ship), "Type: gold,  Reputation price: 12\nOne sold");
  EXPECT_DOUBLE_EQ(*trade.ship.getReputationPoints(), 12);
  EXPECT_EQ(goods.at("gold"), 0);
  trade.game.talk(trade.ship, trade.station, {kResources, "Buy, sell, trade", "Trade luxury for optic"});
  EXPECT_EQ(trade.game.page(trade.ship), "Type: optic,  Quantity: 2\nTraded");
  EXPECT_EQ(goods.at("luxury"), 0);
  EXPECT_EQ(goods.at("optic"), 1);
  // Emptied entries stay: the jettison page is still offered and lists nothing.
  trade.game.talk(trade.ship, trade.station, {kResources});
  goods["optic"] = 0;
  trade.game.talk(trade.ship, trade.station, {kResources, "Jettison cargo"});
  EXPECT_EQ(trade.game.session.replies(trade.ship), std::vector<std::string>{"Back"});
}

TEST(OutpostResources, ASoldOutStationTellsWhenNewCrewArrives) {
  struct Case {
    double left;
    const char* text;
  };
  const Case cases[] = {{120.5, "2 minutes and 0 seconds"}, {61.5, "1 minute and 1 second"}, {59.5, "59 seconds"}};
  for (const Case& row : cases) {
    TradeGame trade;
    auto& crew = trade.station.getOrCreate<outpost::StationFields>()->repair_crew;
    crew.available = 0;
    crew.restock_at = trade.game->getScenarioTime() + row.left;
    trade.game.talk(trade.ship, trade.station, {kResources, "Recruit repair crew member"});
    EXPECT_EQ(trade.game.page(trade.ship),
              "There are some repair crew recruits in route for Lonely. Travel time remaining is " +
                  std::string(row.text) + ".");
  }
}

TEST(OutpostResources, ACandidateIsHiredAtItsPriceAndTheLastOneStartsTheWait) {
  TradeGame trade;
  auto& crew = trade.station.getOrCreate<outpost::StationFields>()->repair_crew;
  crew.available = 1;
  trade.ship.setReputationPoints(200);
  const int before = trade.ship.getRepairCrewCount();
  Rng& rng = trade.game.host().rng();
  // Available at Normal (a roll of at most 2), priced 50 for a friend with a full crew.
  rng.queueTestDraw(1, 5, 2);
  rng.queueTestDraw(45, 90, 50);
  trade.game.talk(trade.ship, trade.station, {kResources, "Recruit repair crew member"});
  EXPECT_EQ(trade.game.page(trade.ship), "We have a repair crew candidate for you to consider");
  rng.queueTestDraw(200, 500, 300);
  ASSERT_TRUE(trade.game.choose(trade.ship, {"Recruit repair crew member for 50 reputation"}));
  EXPECT_EQ(trade.game.page(trade.ship), "Repair crew member hired");
  EXPECT_EQ(trade.ship.getRepairCrewCount(), before + 1);
  EXPECT_DOUBLE_EQ(*trade.ship.getReputationPoints(), 150);
  EXPECT_DOUBLE_EQ(crew.restock_at, trade.game->getScenarioTime() + 300);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
