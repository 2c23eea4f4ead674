// The docked menu's last rows: the station's story, the goods trade, jettisoning and what goods are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_55_ravidavuRedodi/plot_stations.h"

namespace tarnholm::ravidavu_test {
namespace {

// A friendly station selling optic at 10 and food at 5, buying gold at 7 and taking food and
// luxury in trade, and a crew ship docked there with 20 points, 3 free slots and the cargo given.
struct Market {
  Entity station;
  Entity ship;
};

Market market(RavidavuGame& game, std::initializer_list<std::pair<std::string, int>> cargo) {
  standStill(game);
  const Entity station = stationWithGoods(game, "Diver Uvud", {});
  CommsData& record = *station.getOrCreate<CommsData>();
  record.goods["optic"] = {.quantity = 2, .cost = 10};
  record.goods["food"] = {.quantity = 1, .cost = 5};
  record.buy = CommsData::Map<double>{{"gold", 7}};
  record.trade = TradeGoods{.food = true, .luxury = true};
  const Entity ship = dockedAt(game, station);
  ship.setReputationPoints(20);
  RavidavuRedodi::fieldsOf(ship).cargo = 3;
  for (const auto& [good, count] : cargo) RavidavuRedodi::fieldsOf(ship).goods_aboard[good] = count;
  return {station, ship};
}

TEST(RavidavuDockedGoods, TheTradePageListsBothSidesAndOffersWhatEachHolds) {
  RavidavuGame game;
  const Market m = market(game, {{"food", 1}, {"gold", 1}, {"luxury", 0}});
  const std::string page = game.talk(m.ship, m.station, {"Buy, sell, trade"});
  EXPECT_EQ(page, "Station " + m.station.getCallSign() +
                      ":\nGoods or components available for sale: quantity, cost in reputation\n"
                      "     food: 1, 5\n     optic: 2, 10\n"
                      "Goods or components station will buy: price in reputation\n     gold: 7\n"
                      "Current cargo aboard " +
                      m.ship.getCallSign() +
                      ":\n     food: 1\n     gold: 1\n     luxury: 0\n"
                      "Available Space: 3, Available Reputation: 20\n");
  EXPECT_EQ(game.session.replies(m.ship),
            (std::vector<std::string>{"Buy one food for 5 reputation", "Buy one optic for 10 reputation",
                                      "Sell one gold for 7 reputation", "Trade food for food", "Trade food for optic",
                                      "Back"}))
      << "no luxury trade without luxury aboard";
}

struct BuyCase {
  int free_slots;
  double points;
  int stock;
  std::string_view result;
};

TEST(RavidavuDockedGoods, ABuyRefusesByCargoSpaceThenReputationThenStock) {
  const BuyCase cases[] = {
      {0, 0, 0, "\nInsufficient cargo space for purchase"},
      {1, 9, 0, "\nInsufficient reputation for purchase"},
      {1, 10, 0, "\nInsufficient station inventory"},
      {1, 10, 2, "\npurchased"},
  };
  for (const BuyCase& c : cases) {
    RavidavuGame game;
    const Market m = market(game, {});
    m.station.getOrCreate<CommsData>()->goods["optic"].quantity = c.stock;
    RavidavuRedodi::fieldsOf(m.ship).cargo = c.free_slots;
    m.ship.setReputationPoints(c.points);
    const std::string page = game.talk(m.ship, m.station, {"Buy, sell, trade", "Buy one optic for 10 reputation"});
    EXPECT_EQ(page, "Type: optic, Quantity: " + std::to_string(c.stock) + ", Rep: 10" + std::string(c.result));
    const bool bought = c.result == "\npurchased";
    EXPECT_EQ(aboard(m.ship, "optic"), bought ? 1 : 0) << c.result;
    EXPECT_EQ(RavidavuRedodi::fieldsOf(m.ship).cargo, c.free_slots - (bought ? 1 : 0));
    EXPECT_EQ(m.station.getOrCreate<CommsData>()->goods["optic"].quantity, c.stock - (bought ? 1 : 0));
    EXPECT_DOUBLE_EQ(m.ship.getReputationPoints().value_or(0), c.points - (bought ? 10 : 0));
  }
}

TEST(RavidavuDockedGoods, SellingAndSwappingMoveOneUnit) {
  RavidavuGame game;
  const Market m = market(game, {{"food", 1}, {"gold", 1}});
  EXPECT_EQ(game.talk(m.ship, m.station, {"Buy, sell, trade", "Sell one gold for 7 reputation"}),
            "Type: gold,  Reputation price: 7\nOne sold");
  EXPECT_EQ(aboard(m.ship, "gold"), 0);
  EXPECT_EQ(RavidavuRedodi::fieldsOf(m.ship).cargo, 4);
  EXPECT_DOUBLE_EQ(m.ship.getReputationPoints().value_or(0), 27);
  // Food for food: the ship's food stays, the station's goes.
  EXPECT_EQ(game.talk(m.ship, m.station, {"Buy, sell, trade", "Trade food for food"}),
            "Type: food,  Quantity: 1\nTraded");
  EXPECT_EQ(aboard(m.ship, "food"), 1);
  EXPECT_EQ(m.station.getOrCreate<CommsData>()->goods["food"].quantity, 0);
  EXPECT_EQ(RavidavuRedodi::fieldsOf(m.ship).cargo, 4) << "a swap leaves the slots";
  EXPECT_EQ(game.talk(m.ship, m.station, {"Buy, sell, trade", "Trade food for food"}),
            "Type: food,  Quantity: 0\nInsufficient station inventory");
  EXPECT_EQ(aboard(m.ship, "food"), 1);
}

TEST(RavidavuDockedGoods, ATradeAfterUndockingChangesNothing) {
  RavidavuGame game;
  const Market m = market(game, {});
  game.talk(m.ship, m.station, {"Buy, sell, trade"});
  game.session.undock(m.ship);
  game.session.step();
  ASSERT_TRUE(game.choose(m.ship, {"Buy one optic for 10 reputation"}));
  EXPECT_EQ(game.page(m.ship), "You need to stay docked for that action.");
  EXPECT_EQ(aboard(m.ship, "optic"), 0);
  EXPECT_DOUBLE_EQ(m.ship.getReputationPoints().value_or(0), 20);
}

TEST(RavidavuDockedGoods, JettisonIsOfferedForAnyEntryAndThrowsOneUnit) {
  RavidavuGame game;
  const Market m = market(game, {});
  game.talk(m.ship, m.station);
  EXPECT_FALSE(game.offers(m.ship, "Jettison cargo")) << "nothing ever aboard";
  RavidavuRedodi::fieldsOf(m.ship).goods_aboard["gold"] = 0;
  EXPECT_EQ(game.talk(m.ship, m.station, {"Jettison cargo"}), "Available space: 3\nWhat would you like to jettison?");
  EXPECT_EQ(game.session.replies(m.ship), std::vector<std::string>{"Back"});
  RavidavuRedodi::fieldsOf(m.ship).goods_aboard["gold"] = 2;
  EXPECT_EQ(game.talk(m.ship, m.station, {"Jettison cargo", "gold"}), "One gold jettisoned");
  EXPECT_EQ(aboard(m.ship, "gold"), 1);
  EXPECT_EQ(RavidavuRedodi::fieldsOf(m.ship).cargo, 4);
}

TEST(RavidavuDockedGoods, TheGoodsRowsNeedAStationWithGoods) {
  RavidavuGame game;
  const Market m = market(game, {{"gold", 1}});
  game.talk(m.ship, m.station);
  for (const std::string_view row : {"Buy, sell, trade", "Jettison cargo", "No tutorial covered goods or cargo. Explain"}) {
    EXPECT_TRUE(game.offers(m.ship, row)) << row;
  }
  EXPECT_NE(game.talk(m.ship, m.station, {"No tutorial covered goods or cargo. Explain"}).find("dilithium"),
            std::string::npos);
  EXPECT_EQ(game.session.replies(m.ship), std::vector<std::string>{"Back"});
  m.station.getOrCreate<CommsData>()->goods.clear();
  game.talk(m.ship, m.station);
  for (const std::string_view row : {"Buy, sell, trade", "Jettison cargo", "No tutorial covered goods or cargo. Explain"}) {
    EXPECT_FALSE(game.offers(m.ship, row)) << row;
  }
}

struct StoryCase {
  std::string general;
  std::string history;
  std::vector<std::string> topics;
};

TEST(RavidavuDockedGoods, TheStationsStoryOffersTheTextsItHas) {
  const StoryCase cases[] = {
      {"", "Founded long ago.", {"Station history"}},
      {"A quiet place.", "", {"General information"}},
      {"A quiet place.", "Founded long ago.", {"General information", "Station history"}},
  };
  for (const StoryCase& c : cases) {
    RavidavuGame game;
    const Market m = market(game, {});
    CommsData& record = *m.station.getOrCreate<CommsData>();
    record.general = c.general;
    record.history = c.history;
    record.gossip.reset();
    EXPECT_EQ(game.talk(m.ship, m.station, {"Tell me more about your station"}), "What would you like to know?");
    EXPECT_EQ(game.session.replies(m.ship), c.topics);
    EXPECT_EQ(game.talk(m.ship, m.station, {"Tell me more about your station", c.topics.back()}),
              c.topics.back() == "Station history" ? c.history : c.general);
    EXPECT_EQ(game.session.replies(m.ship), std::vector<std::string>{"Back"});
  }
  RavidavuGame game;
  const Market m = market(game, {});
  m.station.getOrCreate<CommsData>()->general.reset();
  game.talk(m.ship, m.station);
  EXPECT_FALSE(game.offers(m.ship, "Tell me more about your station")) << "no texts, no gossip";
}

TEST(RavidavuDockedGoods, GossipAloneOpensTheStoryOnlyForFriends) {
  for (const std::string_view faction : {"Independent", "Diver Uvud"}) {
    RavidavuGame game({{"Murphy", "Easy"}});
    const Market m = market(game, {});
    m.station.setFaction(faction);
    m.station.getOrCreate<CommsData>()->gossip = "They say the quartermaster sleeps on duty.";
    game.talk(m.ship, m.station);
    EXPECT_EQ(game.offers(m.ship, "Tell me more about your station"), faction == "Diver Uvud")
        << faction << ": on Easy a friend's roll always passes";
  }
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
