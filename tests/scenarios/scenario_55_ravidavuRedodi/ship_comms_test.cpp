// What the mission's CPU ships answer: friends' orders and status, enemies' taunts, and the
// freighters' destinations and wares by friendliness band.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "libs/comms_data.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"

namespace tarnholm::ravidavu_test {
namespace {

using ravidavu::FreighterFields;

constexpr double kFarX = 900000;
constexpr double kFarY = 900000;

// A crew ship far from the map, with the mission's set-up.
Entity crewShip(RavidavuGame& game) {
  const Entity ship = shipAt(game, "Atlantis", kFarX, kFarY);
  ship.setFaction("Diver Uvud");
  return ship;
}

// A CPU ship of the template and faction `dx` east of the crew ship, answering with the mission's
// dialogue at the given friendliness.
Entity hailedShip(RavidavuGame& game, std::string_view faction, std::string_view name, double friendlyness,
                  double dx = 1000) {
  RavidavuRedodi& s = game.scenario();
  const Entity ship = s.CpuShip().setFaction(faction).setTemplate(name);
  ship.setPosition(kFarX + dx, kFarY).orderIdle();
  ship.setCommsScript("").setCommsFunction([&s](Entity source, Entity target) { s.commsShip(source, target); });
  ship.getOrCreate<CommsData>()->friendlyness = friendlyness;
  return ship;
}

double friendlynessOf(Entity ship) { return ship.get<CommsData>()->friendlyness.value_or(-1); }

TEST(RavidavuShipComms, AnEnemyAnswersOnlyOnceIdentifiedAndStopsWhenWornDown) {
  RavidavuGame game;
  const Entity ship = crewShip(game);
  const Entity enemy = hailedShip(game, "Radadir", "Adder MK5", 80);
  EXPECT_EQ(game.talk(ship, enemy), "Sorry, we have no time to chat with you.\nWe are on an important mission.")
      << "not identified: the neutral answer";
  enemy.setScanStateByFaction("Diver Uvud", "friendorfoeidentified");
  int answered = 0;
  for (double before = friendlynessOf(enemy); answered < 40; before = friendlynessOf(enemy)) {
    const std::string page = game.talk(ship, enemy);
    if (page.empty()) break;
    ++answered;
    EXPECT_EQ(page, "Ktzzzsss.\nYou will DIEEee weaklingsss!");
    EXPECT_LE(friendlynessOf(enemy), before);
    EXPECT_GE(friendlynessOf(enemy), before - 10);
  }
  EXPECT_GE(answered, 3);
  EXPECT_LE(friendlynessOf(enemy), 50);
  EXPECT_EQ(game.talk(ship, enemy), "");

  // Either side of the threshold.
  enemy.getOrCreate<CommsData>()->friendlyness = 50;
  EXPECT_EQ(game.talk(ship, enemy), "");
  EXPECT_DOUBLE_EQ(friendlynessOf(enemy), 50) << "a refused hail wears nothing down";
  enemy.getOrCreate<CommsData>()->friendlyness = 50.001;
  EXPECT_NE(game.talk(ship, enemy), "");
}

TEST(RavidavuShipComms, ATauntWorksOnARollBelowThirty) {
  RavidavuGame game;
  const Entity ship = crewShip(game);
  const Entity enemy = hailedShip(game, "Vedodoza", "Adder MK5", 100);
  enemy.setScanStateByFaction("Diver Uvud", "friendorfoeidentified");
  bool worked = false;
  bool failed = false;
  for (int tries = 0; tries < 60 && !(worked && failed); ++tries) {
    enemy.getOrCreate<CommsData>()->friendlyness = 100;
    enemy.orderIdle();
    const std::string page = game.talk(ship, enemy, {"<Transmit 'The Itsy-Bitsy Spider' on all wavelengths>"});
    if (page == "We do not need permission to pluck apart such an insignificant threat.") {
      worked = true;
      EXPECT_EQ(RavidavuGame::orderOf(enemy), AiOrder::Attack);
      EXPECT_EQ(orderTarget(enemy), ship);
    } else {
      failed = true;
      EXPECT_EQ(page, "The hive has greater priorities than exterminating pests.");
      EXPECT_EQ(RavidavuGame::orderOf(enemy), AiOrder::Idle);
    }
    EXPECT_TRUE(game.session.replies(ship).empty());
  }
  EXPECT_TRUE(worked && failed);
}

TEST(RavidavuShipComms, AFriendGreetsAndOffersHelpByItsFriendliness) {
  struct Case {
    double friendlyness;
    std::string_view greeting;
    bool assist;
  };
  for (const Case& c : {Case{0.2, "What do you want?", false}, Case{0.21, "What do you want?", true},
                        Case{19.99, "What do you want?", true}, Case{20, "Sir, how can we assist?", true}}) {
    RavidavuGame game;
    const Entity ship = crewShip(game);
    const Entity friendly = hailedShip(game, "Diver Uvud", "Adder MK5", c.friendlyness);
    EXPECT_EQ(game.talk(ship, friendly), c.greeting) << c.friendlyness;
    EXPECT_EQ(game.offers(ship, "Assist me"), c.assist) << c.friendlyness;
    EXPECT_TRUE(game.offers(ship, "Defend a waypoint"));
    EXPECT_TRUE(game.offers(ship, "Report status"));
  }
}

TEST(RavidavuShipComms, AFriendTakesOrders) {
  RavidavuGame game;
  const Entity ship = crewShip(game);
  // The friend lies 20000 off the crew ship, by a station of its own; a station by the crew ship
  // and an enemy station by the friend are not offered.
  const Entity friendly = hailedShip(game, "Diver Uvud", "Adder MK5", 80, 20000);
  const auto station = [&](std::string_view faction, double x) {
    const Entity made = game->SpaceStation().setTemplate("Small Station").setFaction(faction);
    made.setPosition(x, kFarY + 1000);
    return made;
  };
  const Entity near_friend = station("Independent", kFarX + 22000);
  const Entity near_crew = station("Independent", kFarX);
  const Entity hostile = station("Radadir", kFarX + 18000);
  game.talk(ship, friendly);
  EXPECT_TRUE(game.offers(ship, "Dock at " + near_friend.getCallSign()));
  EXPECT_FALSE(game.offers(ship, "Dock at " + near_crew.getCallSign()));
  EXPECT_FALSE(game.offers(ship, "Dock at " + hostile.getCallSign()));
  const std::string dock = "Dock at " + near_friend.getCallSign();
  EXPECT_EQ(game.talk(ship, friendly, {dock}), "Docking at " + near_friend.getCallSign() + ".");
  EXPECT_EQ(orderTarget(friendly), near_friend);

  EXPECT_EQ(game.talk(ship, friendly, {"Defend a waypoint"}), "No waypoints set. Please set a waypoint first.");
  ship.commandAddWaypoint(kFarX + 5000, kFarY - 3000);
  const std::string wp = "Defend WP " + std::to_string(ship.getWaypointID(1));
  game.talk(ship, friendly, {"Defend a waypoint"});
  EXPECT_EQ(game.page(ship), "Which waypoint should we defend?");
  EXPECT_EQ(game.talk(ship, friendly, {"Defend a waypoint", wp}),
            "We are heading to assist at WP " + std::to_string(ship.getWaypointID(1)) + ".");
  EXPECT_EQ(RavidavuGame::orderOf(friendly), AiOrder::DefendLocation);
  EXPECT_EQ(game.talk(ship, friendly, {"Assist me"}), "Heading toward you to assist.");
  EXPECT_EQ(RavidavuGame::orderOf(friendly), AiOrder::DefendTarget);
  EXPECT_EQ(orderTarget(friendly), ship);
  EXPECT_TRUE(game.offers(ship, "Back"));
}

TEST(RavidavuShipComms, AStatusReportNumbersThreeShieldsFromZero) {
  RavidavuGame game;
  const Entity ship = crewShip(game);
  const Entity friendly = hailedShip(game, "Diver Uvud", "Adder MK5", 80);
  friendly.setHullMax(200).setHull(99.9);
  friendly.setShieldsMax({100, 50, 40}).setShields({50, 50, 10});
  for (const std::string_view type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) friendly.setWeaponStorageMax(type, 0);
  friendly.setWeaponStorageMax("HVLI", 6).setWeaponStorage("HVLI", 3);
  friendly.setWeaponStorageMax("Homing", 4).setWeaponStorage("Homing", 4);
  EXPECT_EQ(game.talk(ship, friendly, {"Report status"}),
            "Hull: 49%\nShield 0: 50%\nShield 1: 100%\nShield 2: 25%\nHoming Missiles: 4/4\nHVLI Missiles: 3/6\n");
}

// A freighter of the template beside the crew ship, bound for the map's home station, with the
// register offers given.
Entity freighterBeside(RavidavuGame& game, std::string_view name, double friendlyness,
                       std::vector<ravidavu::FreighterOffer> offers, double dx = 1000) {
  const Entity freighter = hailedShip(game, "Independent", name, friendlyness, dx);
  FreighterFields& fields = *freighter.getOrCreate<FreighterFields>();
  fields.target = game->homeStation;
  fields.goods = std::move(offers);
  return freighter;
}

TEST(RavidavuShipComms, FreighterBandsSetGreetingDestinationAndPrices) {
  struct Case {
    double friendlyness;
    std::string_view type;
    std::string_view greeting;
    std::string_view buy;  // the empty text for none
  };
  for (const Case& c : {
           Case{66.01, "Goods Freighter 2", "Yes?", ""},
           Case{66, "Goods Freighter 2", "What do you want?", "Buy one gold for 41 reputation"},
           Case{50, "Equipment Freighter 1", "What do you want?", "Buy one gold for 41 reputation"},
           Case{50, "Fuel Freighter 3", "What do you want?", "Buy one gold for 83 reputation"},
           Case{33.01, "Personnel Jump Freighter 4", "What do you want?", "Buy one gold for 83 reputation"},
           Case{33, "Goods Freighter 2", "Why are you bothering me?", "Buy one gold for 83 reputation"},
           Case{20, "Fuel Freighter 3", "Why are you bothering me?", ""},
       }) {
    RavidavuGame game;
    const Entity ship = crewShip(game);
    const Entity freighter = freighterBeside(game, c.type, c.friendlyness, {{"gold", 1, 41.5}});
    EXPECT_EQ(game.talk(ship, freighter), c.greeting) << c.friendlyness << " " << c.type;
    std::vector<std::string> buys;
    for (const std::string& reply : game.session.replies(ship)) {
      if (reply.starts_with("Buy one")) buys.push_back(reply);
    }
    EXPECT_EQ(buys, c.buy.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.buy)})
        << c.friendlyness << " " << c.type;
    EXPECT_EQ(game.offers(ship, "Where are you headed?"), c.friendlyness > 66);
  }
}

TEST(RavidavuShipComms, TheMiddleBandSellsTheDestinationAtItsShownPrice) {
  RavidavuGame game;
  const Entity ship = crewShip(game);
  const Entity freighter = freighterBeside(game, "Fuel Freighter 1", 50, {});
  ship.setReputationPoints(100);
  game.talk(ship, freighter);
  std::string caption;
  for (const std::string& reply : game.session.replies(ship)) {
    if (reply.starts_with("Where are you headed?")) caption = reply;
  }
  std::smatch shown;
  const std::regex priced(R"(Where are you headed\? \(cost: (\d\.\d{6}) reputation\))");
  ASSERT_TRUE(std::regex_match(caption, shown, priced))
      << caption;
  ASSERT_TRUE(game.choose(ship, {caption}));
  EXPECT_EQ(game.page(ship), game->homeStation.getCallSign());
  EXPECT_NEAR(100 - ship.getReputationPoints().value_or(0), std::stod(shown[1]), 5e-7);
  EXPECT_TRUE(game.offers(ship, "Back"));

  ship.setReputationPoints(0.5);
  game.talk(ship, freighter);
  for (const std::string& reply : game.session.replies(ship)) {
    if (reply.starts_with("Where are you headed?")) caption = reply;
  }
  ASSERT_TRUE(game.choose(ship, {caption}));
  EXPECT_EQ(game.page(ship), "Insufficient reputation");
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 0.5);
}

TEST(RavidavuShipComms, ARegisterPurchaseChecksSpaceStockAndReputationInTurn) {
  struct Case {
    int cargo;
    int quantity;
    double reputation;
    std::string_view page;
  };
  for (const Case& c : {Case{0, 1, 100, "Insufficient cargo space for purchase"},
                        Case{1, 0, 100, "Insufficient inventory on freighter"},
                        Case{1, 1, 40, "Insufficient reputation for purchase"},
                        Case{1, 1, 41, "Purchased"}}) {
    RavidavuGame game;
    const Entity ship = crewShip(game);
    RavidavuRedodi::fieldsOf(ship).cargo = c.cargo;
    ship.setReputationPoints(c.reputation);
    const Entity freighter = freighterBeside(game, "Goods Freighter 1", 50, {{"optic", c.quantity, 41}});
    EXPECT_EQ(game.talk(ship, freighter, {"Buy one optic for 41 reputation"}), c.page) << c.page;
    const bool bought = c.page == "Purchased";
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), bought ? 0 : c.reputation) << c.page;
    EXPECT_EQ(RavidavuRedodi::fieldsOf(ship).cargo, bought ? 0 : c.cargo) << c.page;
    EXPECT_EQ(freighter.get<FreighterFields>()->goods[0].quantity, bought ? 0 : c.quantity) << c.page;
    EXPECT_EQ(RavidavuRedodi::fieldsOf(ship).goods_aboard["optic"], bought ? 1 : 0) << c.page;
    EXPECT_TRUE(game.offers(ship, "Back"));
  }
}

TEST(RavidavuShipComms, TheRegisterQuantityIsTheOneThePageShowed) {
  RavidavuGame game;
  const Entity ship = crewShip(game);
  ship.setReputationPoints(100);
  const Entity freighter = freighterBeside(game, "Goods Freighter 1", 50, {{"optic", 0, 41}});
  game.talk(ship, freighter);
  freighter.get<FreighterFields>()->goods[0].quantity = 3;
  ASSERT_TRUE(game.choose(ship, {"Buy one optic for 41 reputation"}));
  EXPECT_EQ(game.page(ship), "Insufficient inventory on freighter");
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 100);
}

TEST(RavidavuShipComms, FarFreightersSellNothingAndGoneOnesChargeNothing) {
  RavidavuGame game;
  const Entity ship = crewShip(game);
  ship.setReputationPoints(100);
  const Entity far = freighterBeside(game, "Goods Freighter 1", 50, {{"optic", 1, 41}}, 5000);
  game.talk(ship, far);
  EXPECT_FALSE(game.offers(ship, "Buy one optic for 41 reputation")) << "5000 away is not near";

  const Entity freighter = freighterBeside(game, "Goods Freighter 1", 50, {{"optic", 1, 41}}, 4999);
  game.talk(ship, freighter);
  ASSERT_TRUE(game.offers(ship, "Buy one optic for 41 reputation"));
  freighter.destroy();
  game.choose(ship, {"Buy one optic for 41 reputation"});
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 100);
  EXPECT_TRUE(RavidavuRedodi::fieldsOf(ship).goods_aboard.empty());
}

TEST(RavidavuShipComms, AFriendlyGoodsFreighterLetsTheCrewJettisonWhatItBought) {
  RavidavuGame game;
  const Entity ship = crewShip(game);
  ship.setReputationPoints(100);
  const Entity trader = freighterBeside(game, "Goods Freighter 1", 50, {{"optic", 1, 41}});
  game.talk(ship, trader, {"Buy one optic for 41 reputation"});
  const int cargo = RavidavuRedodi::fieldsOf(ship).cargo.value_or(0);

  const Entity friendly = freighterBeside(game, "Goods Freighter 1", 80, {{"gold", 1, 30}});
  game.talk(ship, friendly);
  EXPECT_EQ(game.session.replies(ship), (std::vector<std::string>{"Where are you headed?", "Jettison cargo"}));
  EXPECT_EQ(game.talk(ship, friendly, {"Jettison cargo"}),
            "Available space: " + std::to_string(cargo) + "\nWhat would you like to jettison?");
  EXPECT_EQ(game.talk(ship, friendly, {"Jettison cargo", "optic"}), "One optic jettisoned");
  EXPECT_EQ(RavidavuRedodi::fieldsOf(ship).cargo, cargo + 1);
  EXPECT_EQ(RavidavuRedodi::fieldsOf(ship).goods_aboard["optic"], 0);
  EXPECT_EQ(game.talk(ship, friendly, {"Where are you headed?"}), game->homeStation.getCallSign());
}

TEST(RavidavuShipComms, AFriendlyFreighterWithGoodsOfItsOwnTradesAndSells) {
  RavidavuGame game;
  const Entity ship = crewShip(game);
  ship.setReputationPoints(100);
  RavidavuRedodi::fieldsOf(ship).goods_aboard["luxury"] = 1;
  const Entity freighter = freighterBeside(game, "Equipment Freighter 2", 90, {});
  freighter.getOrCreate<CommsData>()->goods = {{"beam", GoodStock{2, 25.7}}, {"warp", GoodStock{0, 10}}};
  game.talk(ship, freighter);
  EXPECT_FALSE(game.offers(ship, "Trade luxury for warp"));
  EXPECT_FALSE(game.offers(ship, "Buy one warp for 10 reputation"));
  EXPECT_EQ(game.talk(ship, freighter, {"Trade luxury for beam"}), "Traded luxury for beam");
  EXPECT_EQ(RavidavuRedodi::fieldsOf(ship).goods_aboard["luxury"], 0);
  const int cargo = RavidavuRedodi::fieldsOf(ship).cargo.value_or(0);
  EXPECT_EQ(game.talk(ship, freighter, {"Buy one beam for 25 reputation"}),
            "Purchased beam from " + freighter.getCallSign());
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 100 - 25.7);
  EXPECT_EQ(RavidavuRedodi::fieldsOf(ship).goods_aboard["beam"], 2);
  EXPECT_EQ(RavidavuRedodi::fieldsOf(ship).cargo, cargo - 1);
  EXPECT_EQ(freighter.get<CommsData>()->goods.at("beam").quantity, 0);
}

TEST(RavidavuShipComms, OtherShipsHaveNoTimeForNeutrals) {
  for (const double friendlyness : {50.0, 50.01}) {
    RavidavuGame game;
    const Entity ship = crewShip(game);
    const Entity other = hailedShip(game, "Independent", "Adder MK5", friendlyness);
    EXPECT_EQ(game.talk(ship, other), friendlyness > 50
                                          ? "Sorry, we have no time to chat with you.\nWe are on an important mission."
                                          : "We have nothing for you.\nGood day.");
    EXPECT_TRUE(game.session.replies(ship).empty());
  }
}

TEST(RavidavuShipComms, AFirstHailDrawsAFriendlinessThatStays) {
  RavidavuGame game;
  const Entity ship = crewShip(game);
  const Entity freighter = game->CpuShip().setFaction("Independent").setTemplate("Fuel Freighter 1");
  freighter.setPosition(kFarX + 1000, kFarY);
  RavidavuRedodi& s = game.scenario();
  freighter.setCommsFunction([&s](Entity source, Entity target) { s.commsShip(source, target); });
  game.talk(ship, freighter);
  const double drawn = friendlynessOf(freighter);
  EXPECT_GE(drawn, 0);
  EXPECT_LE(drawn, 100);
  game.talk(ship, freighter);
  EXPECT_DOUBLE_EQ(friendlynessOf(freighter), drawn);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
