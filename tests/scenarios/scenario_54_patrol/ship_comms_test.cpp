// The freighters' dialogue: friendliness bands, distance and trade.
#include <gtest/gtest.h>

#include "scenarios/scenario_54_patrol/patrol_game.h"

namespace tarnholm {
namespace {

// A freighter of the traffic, its friendliness and place chosen by the case.
struct FreighterTalk : PatrolGame {
  FreighterTalk(double friendliness, double distance, std::string_view template_name = "Goods Freighter 3") {
    freighter = scenario().CpuShip();
    freighter.setTemplate(template_name).setFaction("Independent").orderIdle();
    freighter.setCommsFunction([this](Entity s, Entity t) { scenario().commsShip(s, t); });
    freighter.getOrCreate<CommsData>()->friendlyness = friendliness;
    const Vec2 at = *player.getPosition();
    freighter.setPosition(at.x + distance, at.y);
    session.step();
  }
  bool offers(std::string_view start) {
    for (const std::string& reply : session.replies(player)) {
      if (reply.starts_with(start)) return true;
    }
    return false;
  }
  Entity freighter;
};

TEST(PatrolShipComms, BandsAndDistanceDecideTheOffers) {
  struct Case {
    double friendliness;
    double distance;
    std::string_view greeting;
    bool destination;
    bool sells;
  };
  for (const Case& c : {Case{80, 2000, "Yes?", true, true}, Case{80, 8000, "Yes?", true, false},
                        Case{50, 2000, "What do you want?", true, true}, Case{20, 2000, "Why are you bothering me?", false, true}}) {
    FreighterTalk game(c.friendliness, c.distance);
    EXPECT_EQ(game.talk(game.player, game.freighter), c.greeting);
    EXPECT_TRUE(game.offers("Do you have cargo you might sell?"));
    EXPECT_EQ(game.offers("Where are you headed?"), c.destination) << c.friendliness;
    EXPECT_EQ(game.offers("Buy one "), c.sells) << c.friendliness << " at " << c.distance;
  }
}

TEST(PatrolShipComms, ALowBandFreighterOfOtherGoodsSellsNothing) {
  FreighterTalk game(20, 2000, "Fuel Freighter 2");
  game.talk(game.player, game.freighter);
  EXPECT_FALSE(game.offers("Buy one "));
}

TEST(PatrolShipComms, BuyingTakesTheBandsPriceAndMayOverfillTheHold) {
  FreighterTalk game(80, 2000);
  game.talk(game.player, game.freighter);
  const CommsData& stock = *game.freighter.get<CommsData>();
  ASSERT_GE(stock.goods.size(), 3u) << "a goods freighter stocks three or four goods";
  const auto& [good, offer] = *stock.goods.begin();
  const std::string name = good;
  const double cost = offer.cost;
  game->fieldsOf(game.player).cargo = 0;
  game.player.setReputationPoints(200);
  ASSERT_TRUE(game.choose(game.player, {"Buy one " + name + " for " + std::to_string(static_cast<int>(cost)) +
                                            " reputation"}));
  EXPECT_EQ(game.page(game.player), "Purchased " + name + " from " + game.freighter.getCallSign());
  EXPECT_DOUBLE_EQ(*game.player.getReputationPoints(), 200 - cost);
  EXPECT_EQ(game->heldCount(game.player, name), 1);
  EXPECT_EQ(game->fieldsOf(game.player).cargo, -1);
  EXPECT_EQ(game.freighter.get<CommsData>()->goods.at(name).quantity, 0);
}

}  // namespace
}  // namespace tarnholm
