// The CPU ships' dialogue: freighter goods and trade, the enemy's taunts and pleas, what wears off
// afterwards, and the continuum disruption.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/devour_game.h"

namespace tarnholm::testing_devour {
namespace {

class ShipComms : public WithAShip {
 protected:
  void SetUp() override {
    WithAShip::SetUp();
    at = ship.getPosition().value_or(Vec2{});
  }

  /// A CPU ship of the template and faction beside the player ship, talking through the mission.
  Entity cpuShip(std::string_view template_name, std::string_view faction, double friendlyness) {
    const Entity other = game->CpuShip().setTemplate(template_name).setFaction(faction);
    other.setPosition(at.x + 2000, at.y).setCommsScript("").setCommsFunction(game->mission.commsShip);
    other.getOrCreate<CommsData>()->friendlyness = friendlyness;
    return other;
  }

  Vec2 at;
};

struct CargoCase {
  std::string_view template_name;
  std::size_t goods;
};

class FreighterGoods : public ShipComms, public testing::WithParamInterface<CargoCase> {};

TEST_P(FreighterGoods, GoodsAndEquipmentFreightersCarryThree) {
  const Entity freighter = cpuShip(GetParam().template_name, "Independent", 50);
  ASSERT_TRUE(game.session.hail(ship, freighter));
  const auto& goods = freighter.getChecked<CommsData>().goods;
  EXPECT_EQ(goods.size(), GetParam().goods);
  for (const auto& entry : goods) {
    EXPECT_EQ(entry.second.quantity, 1);
    EXPECT_GE(entry.second.cost, 20);
    EXPECT_LE(entry.second.cost, 80);
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, FreighterGoods,
                         testing::Values(CargoCase{"Goods Freighter 3", 3}, CargoCase{"Equipment Jump Freighter 4", 3},
                                         CargoCase{"Personnel Jump Freighter 5", 1}, CargoCase{"Adder MK5", 1}));

TEST_F(ShipComms, AFreighterPriceShowsItsWholePartAndChargesTheExactPrice) {
  const Entity freighter = cpuShip("Goods Freighter 3", "Diver Uvud", 50);
  freighter.getChecked<CommsData>().goods = {{"gold", {1, 45.7}}};
  ship.setReputationPoints(45);
  ASSERT_TRUE(game.session.hail(ship, freighter));
  ASSERT_TRUE(game.session.reply(ship, "Buy one gold for 45 reputation"));
  EXPECT_EQ(game.page(ship), "Insufficient reputation for purchase");
  ship.setReputationPoints(46);
  ASSERT_TRUE(game.choose(ship, {"Back", "Buy one gold for 45 reputation"}));
  EXPECT_EQ(game.page(ship), "Purchased gold from " + freighter.getCallSign());
  EXPECT_NEAR(ship.getReputationPoints().value_or(0), 0.3, 1e-9);
  EXPECT_EQ(game->fieldsOf(ship).goods["gold"], 1);
  EXPECT_EQ(freighter.getChecked<CommsData>().goods.at("gold").quantity, 0);
}

TEST_F(ShipComms, AVeryFriendlyGoodsFreighterTradesLuxuryEvenWithoutCargoSpace) {
  const Entity freighter = cpuShip("Goods Freighter 3", "Diver Uvud", 80);
  freighter.getChecked<CommsData>().goods = {{"optic", {1, 30}}, {"luxury", {1, 30}}};
  devour::PlayerFields& fields = game->fieldsOf(ship);
  fields.goods = {{"luxury", 1}};
  fields.cargo = 0;
  ASSERT_TRUE(game.session.hail(ship, freighter));
  const std::vector<std::string> offers = game.captions(ship);
  EXPECT_EQ(std::ranges::count_if(offers, [](const std::string& c) { return c.starts_with("Buy one"); }), 0);
  EXPECT_EQ(std::ranges::find(offers, "Trade luxury for luxury"), offers.end());
  ASSERT_TRUE(game.session.reply(ship, "Trade luxury for optic"));
  EXPECT_EQ(game.page(ship), "Traded luxury for optic");
  EXPECT_EQ(game->fieldsOf(ship).goods, (devour::Map<int>{{"luxury", 0}, {"optic", 1}}));
}

TEST_F(ShipComms, ASoldOutFreighterSaysNothingInEachDialoguesOwnWay) {
  const Entity friend_freighter = cpuShip("Fuel Freighter 2", "Diver Uvud", 50);
  friend_freighter.getChecked<CommsData>().goods = {{"food", {0, 30}}};
  friend_freighter.setPosition(at.x + 6000, at.y);
  ASSERT_TRUE(game.session.hail(ship, friend_freighter));
  ASSERT_TRUE(game.session.reply(ship, "Do you have cargo you might sell?"));
  EXPECT_EQ(game.page(ship), "We've got  nothing");
  const Entity neutral_freighter = cpuShip("Fuel Freighter 2", "Independent", 50);
  neutral_freighter.getChecked<CommsData>().goods = {{"food", {0, 30}}};
  ASSERT_TRUE(game.session.hail(ship, neutral_freighter));
  ASSERT_TRUE(game.session.reply(ship, "Do you have cargo you might sell?"));
  EXPECT_EQ(game.page(ship), "We've got nothing");
}

TEST_F(ShipComms, AStatusReportListsEachOfThreeShieldSegments) {
  const Entity friendly = cpuShip("Adder MK5", "Diver Uvud", 50);
  friendly.setShieldsMax({100, 100, 100}).setShields({100, 50, 25});
  ASSERT_TRUE(game.session.hail(ship, friendly));
  ASSERT_TRUE(game.session.reply(ship, "Report status"));
  EXPECT_TRUE(game.page(ship).starts_with("Hull: 100%\nShield 0: 100%\nShield 1: 50%\nShield 2: 25%\n"))
      << game.page(ship);
}

// ---- enemies ------------------------------------------------------------------------------------

TEST_F(ShipComms, AnUnidentifiedEnemyAnswersAsANeutralShip) {
  const Entity enemy = cpuShip("Adder MK5", "Radadir", 40);
  ASSERT_TRUE(game.session.hail(ship, enemy));
  EXPECT_EQ(game.page(ship), "We have nothing for you.\nGood day.");
}

TEST_F(ShipComms, AHealthyEnemyOffersOnlyATauntAndGrowsLessFriendly) {
  const Entity enemy = cpuShip("Adder MK5", "Radadir", 40);
  enemy.setScanStateByFaction("Diver Uvud", "friendorfoeidentified");
  ASSERT_TRUE(game.session.hail(ship, enemy));
  EXPECT_EQ(game.page(ship), "Ktzzzsss.\nYou will DIEEee weaklingsss!");
  ASSERT_EQ(game.captions(ship).size(), 1u);
  EXPECT_NE(game.captions(ship).front(), "Stop your actions");
  const double now = enemy.getChecked<CommsData>().friendlyness.value_or(0);
  EXPECT_LE(now, 40);
  EXPECT_GE(now, 30);
}

TEST_F(ShipComms, AnUnfriendlyHealthyEnemyRefusesTheHail) {
  const Entity enemy = cpuShip("Adder MK5", "Radadir", 10);
  enemy.setScanStateByFaction("Diver Uvud", "friendorfoeidentified");
  EXPECT_FALSE(game.session.hail(ship, enemy));
  EXPECT_DOUBLE_EQ(enemy.getChecked<CommsData>().friendlyness.value_or(0), 10);
}

TEST_F(ShipComms, APleaThatWorksWearsOffAndTheShipRoamsAsBefore) {
  const Entity enemy = cpuShip("Adder MK5", "Radadir", 100);
  enemy.setScanStateByFaction("Diver Uvud", "friendorfoeidentified");
  enemy.orderIdle();
  enemy.setHull(1);
  bool stood_down = false;
  for (int attempt = 0; attempt < 30 && !stood_down; ++attempt) {
    enemy.getChecked<CommsData>().friendlyness = 100;
    if (game.session.hail(ship, enemy) && game.session.reply(ship, "Stop your actions")) {
      stood_down = game.page(ship) == "Just this once, we'll take your advice";
    }
  }
  ASSERT_TRUE(stood_down);
  EXPECT_EQ(enemy.getFaction(), "Independent");
  EXPECT_EQ(enemy.getOrder(), "Idle");
  EXPECT_EQ(game->enemy_reverts, std::vector<Entity>{enemy});
  game->revert_timer_interval = 0;
  game.session.runWhile([&] { return enemy.getFaction() == "Independent"; }, 60);
  EXPECT_EQ(enemy.getFaction(), "Radadir");
  EXPECT_EQ(enemy.getOrder(), "Roaming") << "recorded while idle";
  EXPECT_FALSE(enemy.getChecked<devour::RevertFields>().amenability_may_expire);
}

TEST_F(ShipComms, ADisruptionWhoseInitiatorIsGoneEndsWithoutDamage) {
  game.host().players().seatCrew(ship, "Relay");
  const Entity enemy = cpuShip("Adder MK5", "Radadir", 50);
  devour::PlayerFields& fields = game->fieldsOf(ship);
  fields.continuum_target = true;
  fields.continuum_initiator = enemy;
  game->plotContinuum = &RizuriRorurido::checkContinuum;
  game.session.run(10);
  const auto* widgets = ship.get<ConsoleWidgets>();
  ASSERT_NE(widgets->find("continuum_timer_display"), nullptr);
  EXPECT_EQ(widgets->find("continuum_timer_display")->caption, "Disruption 20");
  game.session.destroy(enemy);
  game.session.run(21);
  EXPECT_EQ(ship.get<ConsoleWidgets>()->find("continuum_timer_display"), nullptr);
  EXPECT_FALSE(game->fieldsOf(ship).continuum_target);
  EXPECT_DOUBLE_EQ(ship.getSystemHealth("reactor"), 1.0);
}

TEST_F(ShipComms, ADisruptionStrikesAfterThirtySeconds) {
  const Entity enemy = cpuShip("Adder MK5", "Radadir", 50).setImpulseMaxSpeed(0);
  const Vec2 enemy_at = enemy.getPosition().value_or(Vec2{});
  game->fieldsOf(ship).continuum_target = true;
  game->fieldsOf(ship).continuum_initiator = enemy;
  game->plotContinuum = &RizuriRorurido::checkContinuum;
  game.session.run(29.9);
  EXPECT_TRUE(enemy.isValid());
  game.session.run(0.2);
  EXPECT_FALSE(enemy.isValid());
  bool blast = false;
  for (const Entity& effect : game.host().getEntitiesWithComponent<Entity>("explosion_effect")) {
    blast = blast || distance(effect, enemy_at.x, enemy_at.y) < 100;
  }
  EXPECT_TRUE(blast);
}

}  // namespace
}  // namespace tarnholm::testing_devour
