// The transports' dialogue: the menus by friendliness and distance, and buying from a freighter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_50_gaps/gaps_game.h"

namespace tarnholm::testing_gaps {
namespace {

// A freighter of the template beside the mine layer, with the friendliness and one good.
Entity freighter(GapsGame& game, std::string_view type, double friendliness, double cost = 20.9) {
  const Vec2 at = *game->player.getPosition();
  const Entity ship = game->CpuShip().setTemplate(type).setFaction("Independent").setPosition(at.x + 1000, at.y);
  ship.setCommsFunction([&game](Entity source, Entity target) { game->commsShip(source, target); });
  CommsData& data = *ship.getOrCreate<CommsData>();
  data.friendlyness = friendliness;
  data.goods["optic"] = GoodStock{.quantity = 1, .cost = cost};
  return ship;
}

TEST(GapsShipComms, AFreightersMenuFollowsItsFriendlinessAndItsCargo) {
  const struct {
    const char* type;
    double friendliness;
    const char* greeting;
    std::vector<std::string> replies;
  } cases[] = {
      {"Goods Freighter 2", 67, "Yes?", {"Where are you headed?"}},
      {"Fuel Freighter 2", 67, "Yes?", {"Where are you headed?", "Buy one optic for 20 reputation"}},
      {"Goods Freighter 2", 66, "What do you want?",
       {"Where are you headed? (cost: %i reputation)", "Buy one optic for 20 reputation"}},
      {"Fuel Freighter 2", 66, "What do you want?",
       {"Where are you headed? (cost: %i reputation)", "Buy one optic for 41 reputation"}},
      {"Goods Freighter 2", 33, "Why are you bothering me?", {"Buy one optic for 41 reputation"}},
      {"Fuel Freighter 2", 33, "Why are you bothering me?", {}},
  };
  for (const auto& c : cases) {
    GapsGame game;
    const Entity ship = freighter(game, c.type, c.friendliness);
    EXPECT_EQ(game.talk(game->player, ship), c.greeting) << c.type << " " << c.friendliness;
    std::vector<std::string> replies = game.session.replies(game->player);
    // The paid destination's price is drawn anew each time.
    for (std::string& reply : replies) {
      if (reply.starts_with("Where are you headed? (cost: ")) reply = "Where are you headed? (cost: %i reputation)";
    }
    EXPECT_EQ(replies, c.replies) << c.type << " " << c.friendliness;
  }
}

TEST(GapsShipComms, AFarFreighterOffersNoGoodsAndAShipThatIsNoFreighterNothing) {
  GapsGame game;
  const Entity far = freighter(game, "Fuel Freighter 2", 80);
  far.setPosition(60000, 60000);
  game.talk(game->player, far);
  EXPECT_EQ(game.session.replies(game->player), (std::vector<std::string>{"Where are you headed?"}));
  const Entity fighter = freighter(game, "Adder MK5", 51);
  EXPECT_EQ(game.talk(game->player, fighter),
            "Sorry, we have no time to chat with you.\nWe are on an important mission.");
  fighter.getOrCreate<CommsData>()->friendlyness = 50;
  EXPECT_EQ(game.talk(game->player, fighter), "We have nothing for you.\nGood day.");
}

TEST(GapsShipComms, ABuyFillsAHoldSlotAndEmptiesTheFreighter) {
  GapsGame game;
  const Entity ship = freighter(game, "Fuel Freighter 2", 80, 30.5);
  const double points = *game->player.getReputationPoints();
  EXPECT_EQ(game.talk(game->player, ship, {"Buy one optic for 30 reputation"}), "Purchased");
  EXPECT_DOUBLE_EQ(*game->player.getReputationPoints(), points - 30);
  EXPECT_EQ(game->heldCount(game->player, "optic"), 1);
  EXPECT_EQ(game->fieldsOf(game->player).cargo, 6);
  game.talk(game->player, ship);
  EXPECT_EQ(game.session.replies(game->player),
            (std::vector<std::string>{"Where are you headed?", "Jettison cargo"}));
}

TEST(GapsShipComms, AnUnidentifiedEnemyGetsTheNeutralMenuAndAnIdentifiedOneIsTaunted) {
  GapsGame game;
  const Entity raider = freighter(game, "Adder MK5", 80);
  raider.setFaction("Ghosts");
  EXPECT_EQ(game.talk(game->player, raider), "Sorry, we have no time to chat with you.\nWe are on an important mission.");
  raider.setScanned(true);
  EXPECT_TRUE(game.talk(game->player, raider).starts_with("One zero one."));
  EXPECT_EQ(game.session.replies(game->player), (std::vector<std::string>{"EXECUTE: SELFDESTRUCT"}));
  raider.getOrCreate<CommsData>()->friendlyness = 50;
  EXPECT_EQ(game.talk(game->player, raider), "");
}

}  // namespace
}  // namespace tarnholm::testing_gaps
