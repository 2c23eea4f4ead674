// The mission's ship dialogue: moods and goods at the first hail, the friendly orders, the enemy's
// taunts, and the freighters' talk and trade.
#include <gtest/gtest.h>

#include <string>

#include "libs/comms_data.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using shoreline::PlayerFields;

constexpr double kFarX = 900000;
constexpr double kFarY = -900000;

// A CPU ship of the template and faction far off the map that answers with the mission's ship
// dialogue, in the mood given.
Entity hailedShip(ShorelineGame& game, std::string_view template_name, std::string_view faction,
                  std::optional<double> mood) {
  Shoreline& s = game.scenario();
  const Entity ship = s.CpuShip().setTemplate(template_name).setFaction(faction).setPosition(kFarX, kFarY);
  ship.orderIdle().setCallSign("Hailed");
  ship.setCommsScript("").setCommsFunction([&s](Entity source, Entity target) { s.altShipComms(source, target); });
  if (mood) ship.getOrCreate<CommsData>()->friendlyness = *mood;
  return ship;
}

// A crew ship of the Diver Uvud `off` from the hailed ship, set up by the mission.
Entity crewShip(ShorelineGame& game, double off = 1000) {
  return crewShipAt(game, "Diver Uvud", kFarX + off, kFarY);
}

PlayerFields& hold(Entity ship) { return *ship.getOrCreate<PlayerFields>(); }

TEST(ShorelineShipComms, TheFirstHailDrawsAMoodAndGoodsThatStay) {
  struct Case {
    std::string_view template_name;
    std::size_t least_goods;
  };
  for (const Case& c : {Case{"Goods Freighter 3", 3}, Case{"Equipment Freighter 2", 3}, Case{"Fuel Freighter 1", 1},
                        Case{"Adder MK5", 1}}) {
    ShorelineGame game;
    const Entity hailed = hailedShip(game, c.template_name, "Diver Uvud", std::nullopt);
    const Entity crew = crewShip(game);
    game.talk(crew, hailed);
    const CommsData first = *hailed.getOrCreate<CommsData>();
    ASSERT_TRUE(first.friendlyness);
    if (c.least_goods == 1) {
      EXPECT_EQ(first.goods.size(), 1u) << c.template_name;
    } else {
      EXPECT_GE(first.goods.size(), c.least_goods) << c.template_name;
    }
    for (const auto& [good, stock] : first.goods) {
      EXPECT_EQ(stock.quantity, 1);
      EXPECT_GE(stock.cost, 20);
      EXPECT_LE(stock.cost, 80);
      EXPECT_EQ(stock.cost, std::floor(stock.cost)) << "a whole price";
    }
    game.talk(crew, hailed);
    EXPECT_EQ(*hailed.getOrCreate<CommsData>(), first) << "a second hail draws nothing new";
  }
}

TEST(ShorelineShipComms, AFriendGreetsByMood) {
  struct Case {
    double mood;
    std::string_view greeting;
  };
  for (const Case& c : {Case{19.9, "What do you want?"}, Case{20, "Hello?"}, Case{39.9, "Hello?"}, Case{40, "Greetings"},
                        Case{59.9, "Greetings"}, Case{60, "Sir, how can we assist?"}}) {
    ShorelineGame game;
    const Entity hailed = hailedShip(game, "Adder MK5", "Diver Uvud", c.mood);
    const Entity crew = crewShip(game);
    EXPECT_EQ(game.talk(crew, hailed), c.greeting) << c.mood;
  }
}

TEST(ShorelineShipComms, AFriendlyWarshipTakesOrders) {
  ShorelineGame game;
  const Entity hailed = hailedShip(game, "Adder MK5", "Diver Uvud", 50);
  const Entity crew = crewShip(game, 20000);
  game.talk(crew, hailed);
  EXPECT_EQ(game.session.replies(crew),
            (std::vector<std::string>{"Defend a waypoint", "Assist me", "Report status", "Back"}));
  EXPECT_EQ(game.talk(crew, hailed, {"Defend a waypoint"}), "No waypoints set. Please set a waypoint first.");
  for (int i = 0; i < 3; ++i) crew.commandAddWaypoint(kFarX + 1000.0 * i, kFarY + 500);
  crew.commandRemoveWaypoint(0);
  crew.commandAddWaypoint(kFarX, kFarY + 9000);
  game.talk(crew, hailed, {"Defend a waypoint"});
  std::vector<std::string> expected;
  for (int n = 1; n <= crew.getWaypointCount(); ++n) expected.push_back("Defend WP " + std::to_string(crew.getWaypointID(n)));
  EXPECT_EQ(game.session.replies(crew), expected);
  const std::string last = "Defend WP " + std::to_string(crew.getWaypointID(3));
  EXPECT_EQ(game.talk(crew, hailed, {"Defend a waypoint", last}),
            "We are heading to assist at WP " + std::to_string(crew.getWaypointID(3)) + ".");
  EXPECT_EQ(ShorelineGame::orderOf(hailed), AiOrder::DefendLocation);
  EXPECT_EQ(game.talk(crew, hailed, {"Assist me"}), "Heading toward you to assist.");
  EXPECT_EQ(ShorelineGame::orderOf(hailed), AiOrder::DefendTarget);
}

TEST(ShorelineShipComms, DockRepliesNameStationsWithinFiveUnitsOfTheHailedShip) {
  ShorelineGame game;
  const Entity hailed = hailedShip(game, "Adder MK5", "Diver Uvud", 50);
  const Entity crew = crewShip(game, 40000);
  const Entity near = dialogueStation(game, "Independent", kFarX + 4900, kFarY).setCallSign("Nearby");
  dialogueStation(game, "Independent", kFarX + 5100, kFarY).setCallSign("Beyond");
  dialogueStation(game, "Radadir", kFarX - 3000, kFarY).setCallSign("Hostile");
  game.talk(crew, hailed);
  EXPECT_TRUE(game.offers(crew, "Dock at Nearby"));
  EXPECT_FALSE(game.offers(crew, "Dock at Beyond"));
  EXPECT_FALSE(game.offers(crew, "Dock at Hostile"));
  EXPECT_EQ(game.talk(crew, hailed, {"Dock at Nearby"}), "Docking at Nearby.");
  EXPECT_EQ(ShorelineGame::orderOf(hailed), AiOrder::Dock);
  EXPECT_EQ(hailed.getOrderTarget(), near);
}

TEST(ShorelineShipComms, AMaskedOrderLeavesTheFactionAsBefore) {
  ShorelineGame game;
  const Entity hailed = hailedShip(game, "Adder MK5", "Diver Uvud", 50);
  const Entity crew = crewShip(game);
  ASSERT_EQ(game.ship(-1), crew);
  game.talk(crew, hailed, {"Assist me"});
  EXPECT_EQ(hailed.getFaction(), "Diver Uvud");
  EXPECT_EQ(ShorelineGame::orderOf(hailed), AiOrder::DefendTarget);
}

TEST(ShorelineShipComms, AnIdentifiedEnemyTauntsUntilItsMoodRunsOut) {
  ShorelineGame game;
  const Entity hailed = hailedShip(game, "Adder MK5", "Radadir", 60);
  const Entity crew = crewShip(game);
  EXPECT_EQ(game.talk(crew, hailed), "Sorry, we have no time to chat with you.\nWe are on an important mission.")
      << "not identified: the neutral page";
  hailed.getOrCreate<CommsData>()->friendlyness = 60;
  hailed.setScanned(true);
  int answered = 0;
  while (!game.talk(crew, hailed).empty()) {
    ++answered;
    EXPECT_EQ(game.page(crew), "Ktzzzsss.\nYou will DIEEee weaklingsss!");
    ASSERT_LT(answered, 1000);
  }
  EXPECT_LE(hailed.getOrCreate<CommsData>()->friendlyness.value_or(100), 50);
  EXPECT_GE(answered, 1);
}

TEST(ShorelineShipComms, NeutralWarshipsTurnShipsAway) {
  struct Case {
    double mood;
    std::string_view page;
  };
  for (const Case& c : {Case{50.5, "Sorry, we have no time to chat with you.\nWe are on an important mission."},
                        Case{50, "We have nothing for you.\nGood day."}}) {
    ShorelineGame game;
    const Entity hailed = hailedShip(game, "Adder MK5", "Independent", c.mood);
    const Entity crew = crewShip(game);
    EXPECT_EQ(game.talk(crew, hailed), c.page);
    EXPECT_TRUE(game.session.replies(crew).empty());
  }
}

// ---- freighters ---------------------------------------------------------------------------------

TEST(ShorelineFreighterComms, TheNeutralTradeMenuByMoodKindAndReach) {
  struct Case {
    double mood;
    std::string_view template_name;
    double off;
    std::string_view page;
    std::vector<std::string> replies;
  };
  const Case cases[] = {
      {66.5, "Fuel Freighter 1", 1000, "Yes?",
       {"Do you have cargo you might sell?", "Where are you headed?", "Buy one gold for 40 reputation"}},
      {66.5, "Goods Freighter 3", 1000, "Yes?",
       {"Do you have cargo you might sell?", "Where are you headed?", "Trade luxury for gold"}},
      {66, "Goods Freighter 3", 1000, "What do you want?", {"Buy one gold for 40 reputation"}},
      {66, "Fuel Freighter 1", 1000, "What do you want?", {"Buy one gold for 80 reputation"}},
      {66, "Fuel Freighter 1", 6000, "What do you want?", {}},
      {33, "Goods Freighter 3", 1000, "Why are you bothering me?", {"Buy one gold for 80 reputation"}},
      {33, "Fuel Freighter 1", 1000, "Why are you bothering me?", {}},
  };
  for (const Case& c : cases) {
    ShorelineGame game;
    const Entity hailed = hailedShip(game, c.template_name, "Independent", c.mood);
    hailed.getOrCreate<CommsData>()->goods = {{"gold", {1, 40}}, {"food", {0, 30}}};
    const Entity crew = crewShip(game, c.off);
    hold(crew).goods = shoreline::Map<int>{{"luxury", 1}};
    hold(crew).cargo = 2;
    EXPECT_EQ(game.talk(crew, hailed), c.page) << c.mood << " " << c.template_name;
    std::vector<std::string> replies = game.session.replies(crew);
    // The paid question carries a drawn price.
    if (!replies.empty() && replies.front().starts_with("Where are you headed? (cost: ")) replies.erase(replies.begin());
    EXPECT_EQ(replies, c.replies) << c.mood << " " << c.template_name << " " << c.off;
  }
}

TEST(ShorelineFreighterComms, AFullHoldIsOfferedJettisonInsteadOfPurchases) {
  ShorelineGame game;
  const Entity hailed = hailedShip(game, "Fuel Freighter 1", "Independent", 50);
  hailed.getOrCreate<CommsData>()->goods = {{"gold", {1, 40}}};
  const Entity crew = crewShip(game);
  hold(crew).goods = shoreline::Map<int>{{"food", 2}};
  hold(crew).cargo = 0;
  game.talk(crew, hailed);
  EXPECT_TRUE(game.offers(crew, "Jettison cargo"));
  EXPECT_FALSE(game.offers(crew, "Buy one gold for 80 reputation"));
  EXPECT_EQ(game.talk(crew, hailed, {"Jettison cargo", "food"}), "One food jettisoned");
  EXPECT_EQ(hold(crew).goods->at("food"), 1);
  EXPECT_EQ(hold(crew).cargo, 1);
}

TEST(ShorelineFreighterComms, BuyingAndTheGoodsList) {
  ShorelineGame game;
  const Entity hailed = hailedShip(game, "Fuel Freighter 1", "Independent", 80);
  hailed.getOrCreate<CommsData>()->goods = {{"gold", {1, 40}}, {"optic", {1, 30}}, {"food", {0, 30}}};
  const Entity crew = crewShip(game);
  hold(crew).cargo = 2;
  crew.setReputationPoints(40);
  EXPECT_EQ(game.talk(crew, hailed, {"Do you have cargo you might sell?"}), "We've got gold, optic");
  EXPECT_EQ(game.talk(crew, hailed, {"Buy one gold for 40 reputation"}), "Purchased");
  EXPECT_EQ(hold(crew).goods->at("gold"), 1);
  EXPECT_EQ(hold(crew).cargo, 1);
  EXPECT_DOUBLE_EQ(crew.getReputationPoints().value_or(-1), 0);
  EXPECT_EQ(game.talk(crew, hailed, {"Do you have cargo you might sell?"}), "We've got optic");
  EXPECT_EQ(game.talk(crew, hailed, {"Buy one optic for 30 reputation"}), "Insufficient reputation for purchase");
  EXPECT_EQ(hold(crew).cargo, 1);
  hailed.getOrCreate<CommsData>()->goods["optic"].quantity = 0;
  EXPECT_EQ(game.talk(crew, hailed, {"Do you have cargo you might sell?"}), "We've got nothing");
}

TEST(ShorelineFreighterComms, WhereAFreighterIsHeaded) {
  ShorelineGame game;
  const Entity hailed = hailedShip(game, "Fuel Freighter 1", "Independent", 80);
  const Entity port = dialogueStation(game, "Independent", kFarX + 30000, kFarY).setCallSign("Port");
  hailed.orderDock(port);
  const Entity crew = crewShip(game);
  EXPECT_EQ(game.talk(crew, hailed, {"Where are you headed?"}), "Port");
  hailed.getOrCreate<CommsData>()->friendlyness = 50;
  // The paid question carries a price drawn with each page.
  const auto askPaid = [&] {
    game.talk(crew, hailed);
    for (const std::string& reply : game.session.replies(crew)) {
      if (reply.starts_with("Where are you headed? (cost: ")) return game.choose(crew, {reply});
    }
    return false;
  };
  crew.setReputationPoints(0);
  ASSERT_TRUE(askPaid());
  EXPECT_EQ(game.page(crew), "Insufficient reputation");
  crew.setReputationPoints(10);
  ASSERT_TRUE(askPaid());
  EXPECT_EQ(game.page(crew), "Port");
  EXPECT_LT(crew.getReputationPoints().value_or(10), 10);
}

TEST(ShorelineFreighterComms, AFriendlyFreighterChatsEachTopicOnceAndThenTrades) {
  ShorelineGame game;
  const Entity hailed = hailedShip(game, "Fuel Freighter 1", "Diver Uvud", 80);
  const Entity crew = crewShip(game);
  const std::vector<std::string> topics{"How's your family?", "How's business?", "Made any interesting contacts?",
                                        "What have you been up to?"};
  game.talk(crew, hailed);
  for (const std::string& topic : topics) EXPECT_TRUE(game.offers(crew, topic)) << topic;
  EXPECT_EQ(game.session.replies(crew).back(), "Back");
  for (const std::string& topic : topics) {
    ASSERT_TRUE(game.choose(crew, {topic})) << topic;
    EXPECT_EQ(game.session.replies(crew), std::vector<std::string>{"Back"});
    ASSERT_TRUE(game.choose(crew, {"Back"}));
    EXPECT_EQ(game.page(crew), "");
    EXPECT_FALSE(game.offers(crew, topic));
    EXPECT_NE(game.session.replies(crew).empty() ? "" : game.session.replies(crew).back(), "Back")
        << "no final reply under a chat answer";
  }
  EXPECT_TRUE(game.offers(crew, "Do you have cargo you might sell?")) << "all topics used: the trade menu";
  EXPECT_LE(hailed.getOrCreate<CommsData>()->friendlyness.value_or(0), 100);
  // Once the dialogue closed, the next hail offers every topic again.
  game.session.closeComms(crew);
  game.session.step();
  game.talk(crew, hailed);
  for (const std::string& topic : topics) EXPECT_TRUE(game.offers(crew, topic)) << topic;
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
