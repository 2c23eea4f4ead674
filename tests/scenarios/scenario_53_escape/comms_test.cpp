// The station and freighter dialogues, and the patrol limit that the network fix raises.
#include <gtest/gtest.h>

#include "libs/comms_data.h"
#include "scenarios/scenario_53_escape/escape_game.h"

namespace tarnholm::escape_test {
namespace {

// A freighter of the given template beside the ship, holding one good of cost 45.5.
Entity freighterBeside(EscapeGame& game, Entity ship, std::string_view faction, std::string_view name, double friendlyness) {
  Escape& s = game.scenario();
  const Entity freighter = s.CpuShip().setFaction(faction).setTemplate(name);
  placeBeside(freighter, ship, 1000);
  freighter.orderIdle();
  freighter.setCommsFunction([&s](Entity source, Entity target) { s.commsShip(source, target); });
  CommsData& record = *freighter.getOrCreate<CommsData>();
  record.friendlyness = friendlyness;
  record.goods["gold"] = GoodStock{2, 45.5};
  return freighter;
}

TEST(EscapeShipComms, NeutralFreighterPricesFollowFriendliness) {
  struct Case {
    double friendlyness;
    std::string_view caption;
    double taken;
  };
  for (const Case& c : {Case{70, "Buy one gold for 91 reputation", 91}, Case{50, "Buy one gold for 136 reputation", 136.5}}) {
    EscapeGame game;
    Escape& s = game.scenario();
    transferToPlunder(game);
    const Entity plunder = s.playerRepulse;
    // A Radadir freighter is a neutral to the Independent Plunder.
    const Entity freighter = freighterBeside(game, plunder, "Radadir", "Fuel Freighter 2", c.friendlyness);
    plunder.setReputationPoints(200);
    game.talk(plunder, freighter, {c.caption});
    EXPECT_EQ(game.page(plunder), "Purchased gold from " + freighter.getCallSign()) << c.friendlyness;
    EXPECT_DOUBLE_EQ(plunder.getReputationPoints().value_or(0), 200 - c.taken) << c.friendlyness;
    EXPECT_EQ(Escape::crewOf(plunder).goods["gold"], 1);
  }
}

TEST(EscapeShipComms, EnemyFreighterTauntsUntilItRefuses) {
  EscapeGame game;
  Escape& s = game.scenario();
  const Entity scrag = s.playerFighter;
  const Entity freighter = freighterBeside(game, scrag, "Radadir", "Goods Freighter 1", 51);
  EXPECT_EQ(game.talk(scrag, freighter), "What do you want?") << "not identified yet: the neutral dialogue";
  freighter.setScanStateByFaction("Diver Uvud", "friendorfoeidentified");
  freighter.getOrCreate<CommsData>()->friendlyness = 51;
  int answered = 0;
  while (!game.talk(scrag, freighter).empty() && answered < 20) ++answered;
  EXPECT_GE(answered, 1);
  EXPECT_LE(freighter.get<CommsData>()->friendlyness.value_or(100), 50);
}

TEST(EscapeStationComms, DockedTradeAndRestockFollowStanding) {
  EscapeGame game;
  Escape& s = game.scenario();
  transferToPlunder(game);
  const Entity plunder = s.playerRepulse;
  const Entity station = s.stationList[4];
  CommsData& record = *station.getOrCreate<CommsData>();
  record.goods = {{"optic", GoodStock{0, 10}}};
  ASSERT_TRUE(dockAt(game, plunder, station));
  plunder.setReputationPoints(50);
  const std::string page = game.talk(plunder, station, {"Buy, sell, trade", "Buy one optic for 10 reputation"});
  EXPECT_EQ(page, "Type: optic, Quantity: 0, Rep: 10\nInsufficient station inventory");
  record.goods["optic"].quantity = 3;
  game.talk(plunder, station, {"Buy, sell, trade", "Buy one optic for 10 reputation"});
  EXPECT_EQ(game.page(plunder), "Type: optic, Quantity: 3, Rep: 10\npurchased");
  EXPECT_EQ(Escape::crewOf(plunder).cargo, 11);
  EXPECT_DOUBLE_EQ(plunder.getReputationPoints().value_or(0), 40);
  // The friendly Plunder pays the base price, a neutral the base times the neutral factor.
  record.weapon_available["Homing"] = true;
  record.weapon_cost["Homing"] = 2;
  record.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 3.0}};
  EXPECT_EQ(s.getWeaponCost(station, "Homing"), 2);
  plunder.setFaction("Diver Uvud");
  EXPECT_EQ(s.getWeaponCost(station, "Homing"), 6) << "a neutral pays three times";
}

// The restock sells the full load only when the reputation exceeds its price, and fills a neutral
// to half the capacity.
TEST(EscapeStationComms, RestockFollowsReputationAndStanding) {
  struct Case {
    std::string_view faction;
    double reputation;
    std::string_view page;
    int stock_after;
  };
  const Case cases[] = {
      {"Independent", 7, "You are fully loaded and ready to explode things.", 4},
      {"Independent", 6, "You can't afford as much as I'd like to give you", 1},
      {"Independent", 2, "Not enough reputation.", 1},
      {"Diver Uvud", 100, "We generously resupplied you with some weapon charges.\nPut them to good use.", 2},
  };
  for (const Case& c : cases) {
    EscapeGame game;
    Escape& s = game.scenario();
    transferToPlunder(game);
    const Entity plunder = s.playerRepulse;
    const Entity station = s.stationList[6];
    CommsData& record = *station.getOrCreate<CommsData>();
    record.weapon_available = {{"Homing", true}};
    record.weapon_cost["Homing"] = 2;
    record.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 1.0}};
    ASSERT_TRUE(dockAt(game, plunder, station));
    plunder.setFaction(c.faction);
    plunder.setReputationPoints(c.reputation);
    // The phrasing of the request is drawn whenever the page is built.
    const auto restock = [&] {
      game.talk(plunder, station, {"I need ordnance restocked"});
      for (const std::string& reply : game.session.replies(plunder)) {
        if (reply.ends_with("(2 rep each)")) return game.choose(plunder, {reply});
      }
      return false;
    };
    ASSERT_TRUE(restock()) << testing::PrintToString(game.session.replies(plunder));
    EXPECT_EQ(game.page(plunder), c.page) << c.reputation;
    EXPECT_EQ(plunder.getWeaponStorage("Homing"), c.stock_after) << c.reputation;
    if (c.faction != "Diver Uvud") continue;
    ASSERT_TRUE(restock());
    EXPECT_EQ(game.page(plunder), "Sorry, sir, but you are as fully stocked as I can allow.");
  }
}

TEST(EscapeStationComms, SupplyDropWithoutWaypointTakesNothing) {
  EscapeGame game;
  Escape& s = game.scenario();
  transferToPlunder(game);
  const Entity plunder = s.playerRepulse;
  plunder.setReputationPoints(500);
  const Entity station = s.stationList[5];
  const std::string page =
      game.talk(plunder, station, {"Can you send a supply drop? (" + std::to_string(s.getServiceCost(station, "supplydrop")) + " rep)"});
  EXPECT_EQ(page, "You need to set a waypoint before you can request backup.");
  EXPECT_DOUBLE_EQ(plunder.getReputationPoints().value_or(0), 500);
}

TEST(EscapePatrols, LimitIsTwelveThenRisesWithTheNetworkByMurphy) {
  struct Case {
    std::string_view murphy;
    std::size_t alerted;
  };
  for (const Case& c : {Case{"Easy", 30}, Case{"Normal", 36}, Case{"Hard", 48}}) {
    EscapeGame game({{"Murphy", std::string(c.murphy)}});
    Escape& s = game.scenario();
    game.session.run(60.1);
    EXPECT_EQ(s.patrolLimit, 12U) << c.murphy;
    EXPECT_FALSE(s.radadirAlerted);
    transferToPlunder(game);
    s.playerRepulse.setFaction("Diver Uvud");
    game.session.run(16);
    EXPECT_TRUE(s.radadirAlerted);
    EXPECT_EQ(s.patrolLimit, c.alerted) << c.murphy;
  }
}

TEST(EscapePatrols, NoTrafficBeforeItsFirstCycle) {
  EscapeGame game;
  Escape& s = game.scenario();
  game.session.run(19.9);
  EXPECT_TRUE(s.independentTransportList.empty());
  game.session.run(0.2);
  EXPECT_EQ(s.independentTransportList.size(), 1U);
  game.session.run(19.8);
  EXPECT_TRUE(s.radadirTransportList.empty());
  game.session.run(0.2);
  EXPECT_EQ(s.radadirTransportList.size(), 1U);
  game.session.run(19.8);
  EXPECT_TRUE(s.radadirPatrolList.empty());
  game.session.run(0.2);
  EXPECT_FALSE(s.radadirPatrolList.empty());
  EXPECT_EQ(s.kGroup, 1);
}

}  // namespace
}  // namespace tarnholm::escape_test
