#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/ship_world.h"

namespace tarnholm {
namespace {

using testing_world::anyHolds;
using testing_world::isOneOf;
using testing_world::ShipCommsTest;

// The docked interactive menu with goods on: information, dispatch office, restock, commerce.
constexpr std::size_t kCommerceEntry = 3;

class GoodsCommerce : public ShipCommsTest {
 protected:
  void SetUp() override {
    configure([&](CommsConfig& config) { config.stations_sell_goods = true; });
    home = station(60);
    crew = ship();
    dock(crew, home);
  }
  /// The commerce page's replies.
  std::vector<std::string> commerce() {
    EXPECT_TRUE(game.hail(crew, home));
    chooseAt(crew, kCommerceEntry);
    return replies(crew);
  }
  /// The buy page: the first reply of a commerce page where the station sells.
  void buyPage() {
    commerce();
    chooseAt(crew, 0);
  }
  /// A station that buys gold at 60 buys one of the two in the hold.
  void sellOneOfTwoGold() {
    record(home).buy = {{"gold", 60}};
    fields(crew).goods = {{"gold", 2}};
    fields(crew).cargo = 1;
    commerce();
    chooseAt(crew, 0);  // sell page
    chooseAt(crew, 0);  // one gold
  }

  Entity home;
  Entity crew;
};

TEST_F(GoodsCommerce, ThePageOffersWhatTheRecordsAllow) {
  record(home).goods = {{"food", {0, 10}}, {"gold", {2, 30}}};
  record(home).buy = {{"nickel", 50}};
  record(home).trade = TradeGoods{.food = true};
  fields(crew).goods = {{"nickel", 0}, {"luxury", 1}};
  fields(crew).cargo = 2;
  const std::vector<std::string> page = commerce();
  // Sold-out food is left out of the sale list; the trade offers the goods on sale for food.
  const std::string& summary = message(crew);
  EXPECT_NE(summary.find(home.getCallSign() + " sells gold."), std::string::npos) << summary;
  EXPECT_NE(summary.find(home.getCallSign() + " buys nickel."), std::string::npos) << summary;
  EXPECT_NE(summary.find(home.getCallSign() + " trades gold for food."), std::string::npos) << summary;
  EXPECT_NE(summary.find(crew.getCallSign() + " has luxury aboard."), std::string::npos) << summary;
  // Buy, sell (the hold has a nickel entry, empty though it is), trade (it has a luxury key),
  // jettison, donate, back.
  ASSERT_EQ(page.size(), 6U) << summary;
  EXPECT_EQ(page.back(), "Back");

  // No nickel to sell after all.
  chooseAt(crew, 1);
  EXPECT_TRUE(isOneOf(message(crew), {"You no longer have anything the station is interested in.",
                                      "You have nothing " + home.getCallSign() + " is interested in.",
                                      home.getCallSign() + " is not interested in any goods you have.",
                                      "[" + home.getCallSign() + " purchasing agent]\n'Sorry, " + crew.getCallSign() +
                                          ". You have nothing that interests us.'\nYou hear the sound of a ledger "
                                          "book closing just before the mic cuts off."}))
      << message(crew);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(GoodsCommerce, AStationWithNothingToDoSaysSo) {
  commerce();
  EXPECT_TRUE(isOneOf(message(crew), {"No commercial options available", "Commerce options not available",
                                      "No commercial options available at " + home.getCallSign(),
                                      home.getCallSign() + " has no available commercial options"}))
      << message(crew);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(GoodsCommerce, TheBuyPageGivesAShipWithoutCargoThreeSlots) {
  record(home).goods = {{"gold", {2, 30}}};
  fields(crew).maxCargo = 5;
  buyPage();
  EXPECT_EQ(fields(crew).maxCargo, 3);
  EXPECT_EQ(fields(crew).cargo, 3);
}

TEST_F(GoodsCommerce, APurchaseNamesTheFirstCauseOfRefusal) {
  const std::string station_name = home.getCallSign();
  const std::string ship_name = crew.getCallSign();
  const std::vector<std::string> cargo_space{"Insufficient cargo space for purchase",
                                             "You don't have enough room in your cargo hold",
                                             "Insufficient room in " + ship_name + "'s cargo hold",
                                             ship_name + " does not have enough available cargo space"};
  const std::vector<std::string> stock{"Insufficient station inventory", "Not enough inventory on the station",
                                       station_name + " does not have enough inventory",
                                       "Not enough inventory on " + station_name};
  const std::vector<std::string> bought{"One bought", "You bought one", "You purchased one from " + station_name,
                                        station_name + " sold one to you"};
  struct Case {
    int cargo;
    double reputation;
    double cost;
    int quantity;
    const std::vector<std::string>* last_lines;
  };
  const Case cases[] = {
      {0, 10, 50, 0, &cargo_space},  // no room, no reputation, no stock: only the room is named
      {1, 49.7, 50, 1, nullptr},     // 49 points are short of 50
      {1, 49.7, 49, 0, &stock},
      {1, 49.7, 49, 1, &bought},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reputation << " for " << c.cost);
    // Nickel keeps the station selling while gold is out.
    record(home).goods = {{"gold", {c.quantity, c.cost}}, {"nickel", {1, 1}}};
    fields(crew).cargo = c.cargo;
    fields(crew).goods.clear();
    crew.setReputationPoints(c.reputation);
    buyPage();
    chooseAt(crew, 0);
    const std::string report = message(crew);
    const std::string last = report.substr(report.rfind('\n') + 1);
    const bool is_bought = c.last_lines == &bought;
    if (c.last_lines) {
      EXPECT_TRUE(std::ranges::find(*c.last_lines, last) != c.last_lines->end()) << report;
    } else {
      EXPECT_TRUE(std::ranges::find(cargo_space, last) == cargo_space.end() &&
                  std::ranges::find(stock, last) == stock.end())
          << report;
    }
    EXPECT_NEAR(*crew.getReputationPoints(), is_bought ? c.reputation - c.cost : c.reputation, 1e-9);
    EXPECT_EQ(fields(crew).goods["gold"], is_bought ? 1 : 0);
    EXPECT_EQ(fields(crew).cargo, is_bought ? c.cargo - 1 : c.cargo);
    EXPECT_EQ(record(home).goods["gold"].quantity, is_bought ? c.quantity - 1 : c.quantity);
    EXPECT_EQ(replies(crew), (std::vector<std::string>{"Back to buy goods from station options",
                                                       "Back to commercial options", "Back to station communication"}));
  }
}

TEST_F(GoodsCommerce, NoSaleOnceTheShipHasUndocked) {
  record(home).goods = {{"gold", {2, 30}}};
  buyPage();
  undock(crew);
  chooseAt(crew, 0);
  EXPECT_TRUE(anyHolds({message(crew)}, "docked") || anyHolds({message(crew)}, "undocked")) << message(crew);
  EXPECT_TRUE(replies(crew).empty());
  EXPECT_EQ(record(home).goods["gold"].quantity, 2);
  EXPECT_EQ(crew.getReputationPoints(), 1000);
}

TEST_F(GoodsCommerce, AnEmptyBuyMapMakesABuyerThatWantsNothing) {
  record(home).buy = CommsData::Map<double>{};
  commerce();
  EXPECT_TRUE(message(crew).starts_with(home.getCallSign() + " buys .\n")) << message(crew);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(GoodsCommerce, TheSellPageTellsAStationThatLeftTheMarketFromOneThatWantsNothing) {
  struct Case {
    std::optional<CommsData::Map<double>> buy_after_sale;
    std::vector<std::string> texts;
  };
  const std::string name = home.getCallSign();
  const Case cases[] = {
      {std::nullopt,
       {"This station is no longer in the market to buy goods", name + " is no longer in the market to buy goods",
        name + " has left the goods buying market", name + " no longer wants to buy any goods"}},
      {CommsData::Map<double>{},
       {"You no longer have anything the station is interested in.", "You have nothing " + name + " is interested in.",
        name + " is not interested in any goods you have.",
        "[" + name + " purchasing agent]\n'Sorry, " + crew.getCallSign() +
            ". You have nothing that interests us.'\nYou hear the sound of a ledger book closing just before the mic "
            "cuts off."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buy_after_sale ? "empty" : "absent");
    sellOneOfTwoGold();
    record(home).buy = c.buy_after_sale;
    choose(crew, "Back to sell to station options");
    EXPECT_NE(std::ranges::find(c.texts, message(crew)), c.texts.end()) << message(crew);
    EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
  }
}

TEST_F(GoodsCommerce, ASaleGoesAtThePriceOnTheLabel) {
  sellOneOfTwoGold();
  EXPECT_EQ(crew.getReputationPoints(), 1060);
  EXPECT_EQ(fields(crew).goods["gold"], 1);
  EXPECT_EQ(fields(crew).cargo, 2);
  EXPECT_EQ(replies(crew), (std::vector<std::string>{"Back to sell to station options", "Back to commercial options",
                                                     "Back to station communication"}));
}

TEST_F(GoodsCommerce, ADonationPaysInFriendlinessAndHalfTheStationsPrice) {
  struct Case {
    double price;
    double friendliness;
    double friendliness_after;
    double reputation_gain;
  };
  const Case cases[] = {{75, 40, 77.5, 37}, {1, 40, 40.5, 0}, {75, 98, 100, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    record(home).buy = {{"gold", c.price}};
    record(home).friendlyness = c.friendliness;
    fields(crew).goods = {{"gold", 1}};
    fields(crew).cargo = 0;
    crew.setReputationPoints(100);
    commerce();
    chooseAt(crew, 2);  // sell, jettison, donate, back
    chooseAt(crew, 0);
    EXPECT_DOUBLE_EQ(*record(home).friendlyness, c.friendliness_after);
    EXPECT_EQ(crew.getReputationPoints(), 100 + c.reputation_gain);
    EXPECT_EQ(fields(crew).goods["gold"], 0);
    EXPECT_EQ(fields(crew).cargo, 1);
  }
  // With nothing left in the hold the page has only "Back" to offer.
  EXPECT_TRUE(game.hail(crew, home));
  chooseAt(crew, kCommerceEntry);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"}) << message(crew);
}

TEST_F(GoodsCommerce, TheTradeSwapsOneGoodForAnother) {
  record(home).goods = {{"gold", {2, 30}}};
  record(home).trade = TradeGoods{.luxury = true};
  fields(crew).goods = {{"luxury", 1}};
  fields(crew).cargo = 2;
  commerce();
  chooseAt(crew, 1);  // buy, trade, jettison, donate, back
  ASSERT_EQ(replies(crew).size(), 2U) << message(crew);
  chooseAt(crew, 0);
  EXPECT_EQ(fields(crew).goods["luxury"], 0);
  EXPECT_EQ(fields(crew).goods["gold"], 1);
  EXPECT_EQ(fields(crew).cargo, 2);
  EXPECT_EQ(record(home).goods["gold"].quantity, 1);
  EXPECT_EQ(crew.getReputationPoints(), 1000);
}

}  // namespace
}  // namespace tarnholm
