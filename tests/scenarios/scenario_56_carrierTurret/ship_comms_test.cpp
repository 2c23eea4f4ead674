// The dialogue of freighters and defence ships: the bands of a freighter's mood, the trade range,
// purchases, the attack list and the defence ships' short menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "libs/comms_data.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

using carrier::FreighterFields;

// A freighter of the traffic's kind `gap` east of the carrier, bound for the home station, with
// the mood and one good in stock.
Entity freighterBeside(CarrierGame& game, std::string_view template_name, double gap, double mood,
                       std::string_view faction = "Independent") {
  const Vec2 at = game->playerCarrier.getPosition().value_or(Vec2{});
  const Entity ship = game->CpuShip().setTemplate(template_name).setFaction(faction).setPosition(at.x + gap, at.y);
  ship.orderIdle();
  ship.setCommsFunction([&game](Entity source, Entity target) { game->commsShip(source, target); });
  ship.getOrCreate<FreighterFields>()->target = game->homeStation;
  CommsData& data = *ship.getOrCreate<CommsData>();
  data.friendlyness = mood;
  data.goods["gold"] = GoodStock{.quantity = 2, .cost = 30.5};
  return ship;
}

// A Diver Uvud warship 1000 east of the carrier that answers with the given dialogue.
Entity allyBeside(CarrierGame& game, void (CarrierFighters::*dialogue)(Entity, Entity)) {
  const Vec2 at = game->playerCarrier.getPosition().value_or(Vec2{});
  const Entity ally = game->CpuShip().setFaction("Diver Uvud").setTemplate("Adder MK5").setPosition(at.x + 1000, at.y);
  ally.setCommsFunction([&game, dialogue](Entity source, Entity target) { (game.scenario().*dialogue)(source, target); });
  return ally;
}

TEST(CarrierShipComms, AFreightersMoodPicksItsBandAtTheBounds) {
  const struct {
    double mood;
    const char* greeting;
  } cases[] = {{66.01, "Yes?"}, {66, "What do you want?"}, {33.01, "What do you want?"}, {33, "Why are you bothering me?"}};
  for (const auto& c : cases) {
    CarrierGame game;
    const Entity freighter = freighterBeside(game, "Fuel Freighter 2", 2000, c.mood);
    EXPECT_EQ(game.talk(game->playerCarrier, freighter), c.greeting) << c.mood;
  }
}

TEST(CarrierShipComms, ExactlyFiveThousandAwayIsNotNearEnoughToTrade) {
  const struct {
    double gap;
    bool near;
  } cases[] = {{4999, true}, {5000, false}};
  for (const auto& c : cases) {
    CarrierGame game;
    // The carrier's own radius counts nothing: the distance is between the centres.
    const Entity freighter = freighterBeside(game, "Goods Freighter 2", c.gap, 50);
    game.talk(game->playerCarrier, freighter);
    EXPECT_EQ(game.offers(game->playerCarrier, "Buy one gold for 30 reputation"), c.near) << c.gap;
    EXPECT_EQ(game.offers(game->playerCarrier, "What kind of cargo are you carrying?"), !c.near) << c.gap;
  }
}

TEST(CarrierShipComms, APurchaseTakesTheExactPriceAndACargoSlot) {
  CarrierGame game;
  const Entity carrier = game->playerCarrier;
  const Entity freighter = freighterBeside(game, "Goods Freighter 2", 1000, 50);
  const double before = carrier.getReputationPoints().value_or(0);
  const int cargo = *CarrierFighters::fieldsOf(carrier).cargo;
  EXPECT_EQ(game.talk(carrier, freighter, {"Buy one gold for 30 reputation"}), "One gold purchased.");
  EXPECT_DOUBLE_EQ(carrier.getReputationPoints().value_or(0), before - 30.5);
  EXPECT_EQ(*CarrierFighters::fieldsOf(carrier).cargo, cargo - 1);
  EXPECT_EQ(CarrierFighters::fieldsOf(carrier).goods["gold"], 1);
  EXPECT_EQ(freighter.get<CommsData>()->goods.at("gold").quantity, 1);
  // A full hold is refused before any reputation is taken.
  CarrierFighters::fieldsOf(carrier).cargo = 0;
  const double now = carrier.getReputationPoints().value_or(0);
  EXPECT_EQ(game.talk(carrier, freighter, {"Buy one gold for 30 reputation"}), "Insufficient cargo space for purchase");
  EXPECT_DOUBLE_EQ(carrier.getReputationPoints().value_or(0), now);
}

TEST(CarrierShipComms, ALowMoodDoublesThePriceAndEndsWithoutBack) {
  CarrierGame game;
  const Entity freighter = freighterBeside(game, "Goods Freighter 2", 1000, 20);
  game.talk(game->playerCarrier, freighter);
  EXPECT_TRUE(game.offers(game->playerCarrier, "Buy one gold for 61 reputation"));
  EXPECT_EQ(game.talk(game->playerCarrier, freighter, {"Buy one gold for 61 reputation"}), "One gold purchased.");
  EXPECT_TRUE(game.session.replies(game->playerCarrier).empty());
}

TEST(CarrierShipComms, AHappyGoodsFreighterTradesLuxuryOnly) {
  CarrierGame game;
  const Entity carrier = game->playerCarrier;
  const Entity freighter = freighterBeside(game, "Goods Freighter 2", 1000, 90);
  game.talk(carrier, freighter);
  EXPECT_FALSE(game.offers(carrier, "Trade luxury for gold"));
  CarrierFighters::fieldsOf(carrier).goods["luxury"] = 1;
  const int cargo = *CarrierFighters::fieldsOf(carrier).cargo;
  EXPECT_EQ(game.talk(carrier, freighter, {"Trade luxury for gold"}), "Traded a luxury for a gold");
  EXPECT_EQ(CarrierFighters::fieldsOf(carrier).goods["luxury"], 0);
  EXPECT_EQ(CarrierFighters::fieldsOf(carrier).goods["gold"], 1);
  EXPECT_EQ(*CarrierFighters::fieldsOf(carrier).cargo, cargo);
}

TEST(CarrierShipComms, TheAttackListStopsAtTen) {
  CarrierGame game;
  const Entity carrier = game->playerCarrier;
  const Vec2 at = carrier.getPosition().value_or(Vec2{});
  const Entity ally = allyBeside(game, &CarrierFighters::commsShip);
  ally.getOrCreate<CommsData>()->friendlyness = 50;
  for (int n = 0; n < 12; ++n) {
    game->CpuShip().setFaction("Dizede").setTemplate("Adder MK5").setPosition(at.x + 3000 + 300 * n, at.y + 2000);
  }
  EXPECT_EQ(game.talk(carrier, ally, {"Attack nearby enemy target"}), "Which enemy target?");
  EXPECT_EQ(game.session.replies(carrier).size(), 11U) << "ten targets and Back";
}

TEST(CarrierShipComms, WithoutEnemiesInReachTheListSaysSo) {
  CarrierGame game;
  const Entity ally = allyBeside(game, &CarrierFighters::commsShip);
  EXPECT_EQ(game.talk(game->playerCarrier, ally, {"Attack nearby enemy target"}), "No enemy targets nearby");
}

TEST(CarrierShipComms, ADefenceShipReportsItsStatusOnly) {
  CarrierGame game;
  const Entity carrier = game->playerCarrier;
  const Entity guard = allyBeside(game, &CarrierFighters::commsDefendShip);
  game.talk(carrier, guard);
  EXPECT_EQ(game.session.replies(carrier), std::vector<std::string>{"Report status"});
  const std::string status = game.talk(carrier, guard, {"Report status"});
  EXPECT_TRUE(status.starts_with("Hull: 100%\n")) << status;
  EXPECT_FALSE(availableForComms(carrier)) << "a dialogue is open";
  game.session.closeComms(carrier);
  EXPECT_TRUE(availableForComms(carrier));
}

TEST(CarrierShipComms, AnIdentifiedEnemyTauntsUntilItsMoodRunsOut) {
  CarrierGame game;
  const Entity carrier = game->playerCarrier;
  const Entity raider = freighterBeside(game, "Fuel Freighter 2", 2000, 60, "Vedodoza");
  raider.setScanStateByFaction("Diver Uvud", "simplescan");
  const std::string page = game.talk(carrier, raider);
  EXPECT_TRUE(page.starts_with("The hive suffers no threats.")) << page;
  EXPECT_LE(*raider.get<CommsData>()->friendlyness, 60);
  raider.getOrCreate<CommsData>()->friendlyness = 50;
  game.session.closeComms(carrier);
  EXPECT_EQ(game.talk(carrier, raider), "");
}

}  // namespace
}  // namespace tarnholm::testing_carrier
