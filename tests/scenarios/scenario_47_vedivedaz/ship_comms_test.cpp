// The CPU ships' dialogue: the friendly, neutral and enemy menus, the freighters' prices by
// friendliness, kind and distance, buying and swapping goods, and the status and shield pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

// The Striker alone far out, away from every station.
struct ShipCommsGame : ScavengerGame {
  static constexpr double kX = 300000;
  static constexpr double kY = 300000;

  ShipCommsGame() {
    scenario().plot1 = nullptr;
    for (const Entity ship : all("CpuShip")) ship.destroy();
    p().setPosition(kX, kY);
  }
  Entity p() { return scenario().player; }
  /// A ship of the template and faction `dx` east of the Striker, with its friendliness and one
  /// optic at `cost`.
  Entity ship(std::string_view type, std::string_view faction, double friendliness, double dx = 1000,
              double cost = 45.6) {
    const Entity made = scenario().CpuShip().setTemplate(type).setFaction(faction).setPosition(kX + dx, kY);
    scenario().giveShipComms(made);
    CommsData& data = *made.getOrCreate<CommsData>();
    data.friendlyness = friendliness;
    data.goods["optic"] = GoodStock{.quantity = 1, .cost = cost};
    return made;
  }
  void setPoints(double points) {
    p().takeReputationPoints(p().getReputationPoints().value_or(0));
    p().addReputationPoints(points);
  }
  std::vector<std::string> offered() { return session.replies(p()); }
};

const std::vector<std::string> kOrders = {"Defend a waypoint", "Assist me", "Report status"};

std::vector<std::string> withOrders(const std::vector<std::string>& trade) {
  std::vector<std::string> all = kOrders;
  all.insert(all.end(), trade.begin(), trade.end());
  return all;
}

TEST(ScavengerShipComms, FreightersPriceTheirGoodsByFriendlinessKindAndRelation) {
  const struct {
    std::string_view faction;
    std::string_view type;
    double friendliness;
    std::vector<std::string> trade;
  } cases[] = {
      {"Independent", "Goods Freighter 2", 67, {"Trade luxury for optic", "Buy one optic for 45 reputation"}},
      {"Independent", "Fuel Freighter 2", 67, {"Buy one optic for 45 reputation"}},
      {"Independent", "Goods Freighter 2", 66, {"Buy one optic for 45 reputation"}},
      {"Independent", "Fuel Freighter 2", 66, {"Buy one optic for 91 reputation"}},
      {"Independent", "Goods Freighter 2", 33, {"Buy one optic for 91 reputation"}},
      {"Independent", "Fuel Freighter 2", 33, {}},
      {"Devudored", "Equipment Freighter 2", 67, {"Buy one optic for 45 reputation"}},
      {"Devudored", "Fuel Freighter 2", 67, {"Buy one optic for 91 reputation"}},
      {"Devudored", "Goods Freighter 2", 66, {"Buy one optic for 91 reputation"}},
      {"Devudored", "Fuel Freighter 2", 66, {"Buy one optic for 136 reputation"}},
      {"Devudored", "Goods Freighter 2", 33, {"Buy one optic for 136 reputation"}},
      {"Devudored", "Fuel Freighter 2", 20, {}},
  };
  for (const auto& c : cases) {
    ShipCommsGame game;
    game->fieldsOf(game.p()).goods["luxury"] = 1;
    const Entity freighter = game.ship(c.type, c.faction, c.friendliness);
    const std::string page = game.talk(game.p(), freighter);
    const bool friendly = c.faction == "Independent";
    SCOPED_TRACE(std::string(c.faction) + " " + std::string(c.type) + " " + std::to_string(c.friendliness));
    EXPECT_EQ(page, friendly ? "Sir, how can we assist?" : "Yes?");
    std::vector<std::string> neutral = {"Do you have cargo you might sell?"};
    neutral.insert(neutral.end(), c.trade.begin(), c.trade.end());
    EXPECT_EQ(game.offered(), friendly ? withOrders(c.trade) : neutral);
  }
}

TEST(ScavengerShipComms, AFreighterTradesWithinFiveThousandUnitsAndListsItsCargoBeyond) {
  const struct {
    double dx;
    bool friendly;
    std::vector<std::string> replies;
  } cases[] = {
      {4999, true, withOrders({"Buy one optic for 45 reputation"})},
      {5000, true, withOrders({"Do you have cargo you might sell?"})},
      {4999, false, {"Do you have cargo you might sell?", "Buy one optic for 91 reputation"}},
      {5000, false, {"Do you have cargo you might sell?"}},
  };
  for (const auto& c : cases) {
    ShipCommsGame game;
    const Entity freighter = game.ship("Fuel Freighter 2", c.friendly ? "Independent" : "Devudored", 70, c.dx);
    game.talk(game.p(), freighter);
    EXPECT_EQ(game.offered(), c.replies) << c.dx << " " << c.friendly;
    if (c.friendly && c.dx < 5000) continue;
    EXPECT_EQ(game.talk(game.p(), freighter, {"Do you have cargo you might sell?"}), "We've got optic");
    EXPECT_EQ(game.offered(), c.friendly ? std::vector<std::string>{"Back"} : std::vector<std::string>{});
  }
}

TEST(ScavengerShipComms, APurchaseTakesTheUnroundedPriceOrChangesNothing) {
  const struct {
    double points;
    std::string page;
    int optics;
  } cases[] = {{45.5, "Insufficient reputation for purchase", 0}, {45.6, "Purchased optic from %s", 1}};
  for (const auto& c : cases) {
    ShipCommsGame game;
    const Entity freighter = game.ship("Fuel Freighter 2", "Independent", 70);
    freighter.setCallSign("Haul 7");
    game.setPoints(c.points);
    const int cargo = game->fieldsOf(game.p()).cargo;
    const std::string page = game.talk(game.p(), freighter, {"Buy one optic for 45 reputation"});
    EXPECT_EQ(page, c.optics ? "Purchased optic from Haul 7" : c.page);
    EXPECT_NEAR(game.p().getReputationPoints().value_or(-1), c.optics ? 0 : c.points, 1e-9);
    EXPECT_EQ(game->fieldsOf(game.p()).goods["optic"], c.optics);
    EXPECT_EQ(game->fieldsOf(game.p()).cargo, cargo - c.optics);
    EXPECT_EQ(freighter.get<CommsData>()->goods.at("optic").quantity, 1 - c.optics);
    ASSERT_TRUE(game.choose(game.p(), {"Back"}));
    EXPECT_EQ(game.offered(), c.optics ? kOrders : withOrders({"Buy one optic for 45 reputation"}));
  }
}

TEST(ScavengerShipComms, ASoldOutFreighterListsNothingAndAFullHoldBuysNothingButSwapsLuxury) {
  ShipCommsGame game;
  const Entity freighter = game.ship("Goods Freighter 2", "Independent", 70);
  game->fieldsOf(game.p()).cargo = 0;
  game->fieldsOf(game.p()).goods["luxury"] = 1;
  game.talk(game.p(), freighter);
  EXPECT_EQ(game.offered(), withOrders({"Trade luxury for optic"}));
  EXPECT_EQ(game.talk(game.p(), freighter, {"Trade luxury for optic"}), "Traded your luxury for optic from " +
                                                                            freighter.getCallSign());
  EXPECT_EQ(game->fieldsOf(game.p()).goods["luxury"], 0);
  EXPECT_EQ(game->fieldsOf(game.p()).goods["optic"], 1);
  EXPECT_EQ(game->fieldsOf(game.p()).cargo, 0);
  freighter.setPosition(ShipCommsGame::kX + 9000, ShipCommsGame::kY);
  EXPECT_EQ(game.talk(game.p(), freighter, {"Do you have cargo you might sell?"}), "We've got nothing");
}

TEST(ScavengerShipComms, TheFirstHailStocksAGoodsFreighterWithThreeGoodsAndOthersWithOne) {
  const struct {
    std::string_view type;
    std::size_t goods;
  } cases[] = {{"Goods Freighter 3", 3}, {"Equipment Jump Freighter 4", 3}, {"Fuel Freighter 1", 1}, {"Adder MK5", 1}};
  for (const auto& c : cases) {
    ShipCommsGame game;
    const Entity made = game.ship(c.type, "Independent", 70);
    made.getOrCreate<CommsData>()->goods.clear();
    game.talk(game.p(), made);
    const auto& goods = made.get<CommsData>()->goods;
    EXPECT_EQ(goods.size(), c.goods) << c.type;
    for (const auto& [good, stock] : goods) EXPECT_EQ(stock.quantity, 1) << c.type << " " << good;
  }
}

TEST(ScavengerShipComms, EnemiesAnswerInTheirFactionsMannerUntilTheyCoolOff) {
  const struct {
    std::string_view faction;
    std::string_view greeting;
    std::vector<std::string> taunts;
  } cases[] = {
      {"Radadir", "Ktzzzsss.\nYou will DIEEee weaklingsss!",
       {"We will destroy you", "You have no honor", "We pity your pathetic race"}},
      {"Dizede", "Stay out of our way, or your death will amuse us extremely!", {"We will see to your destruction!"}},
      {"Ghosts", "", {"EXECUTE: SELFDESTRUCT"}},
  };
  for (const auto& c : cases) {
    ShipCommsGame game;
    game.p().setFaction("Diver Uvud");
    const Entity enemy = game.ship("Adder MK5", c.faction, 55);
    EXPECT_EQ(game.talk(game.p(), enemy), "Sorry, we have no time to chat with you.\nWe are on an important mission.")
        << c.faction;
    enemy.setScanned(true);
    const std::string page = game.talk(game.p(), enemy);
    if (!c.greeting.empty()) {
      EXPECT_EQ(page, c.greeting);
    }
    ASSERT_EQ(game.offered().size(), 1U) << c.faction;
    EXPECT_NE(std::ranges::find(c.taunts, game.offered()[0]), c.taunts.end()) << game.offered()[0];
    EXPECT_LE(enemy.get<CommsData>()->friendlyness.value_or(0), 55);
    enemy.getOrCreate<CommsData>()->friendlyness = 50;
    EXPECT_EQ(game.talk(game.p(), enemy), "") << c.faction;
  }
}

TEST(ScavengerShipComms, TheStatusReportHasALinePerShieldSegment) {
  const struct {
    std::vector<double> shields;
    std::string lines;
  } cases[] = {
      {{}, ""},
      {{50}, "Shield: 50%\n"},
      {{50, 25}, "Front Shield: 50%\nRear Shield: 25%\n"},
      {{50, 25, 10, 5}, "Shield 0: 50%\nShield 1: 25%\nShield 2: 10%\nShield 3: 5%\n"},
  };
  for (const auto& c : cases) {
    ShipCommsGame game;
    const Entity ally = game.ship("Adder MK5", "Independent", 70);
    ally.setShieldsMax(std::vector<double>(c.shields.size(), 100)).setShields(c.shields);
    ally.setHullMax(200).setHull(99);
    for (const char* type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) ally.setWeaponStorageMax(type, 0);
    ally.setWeaponStorageMax("HVLI", 4).setWeaponStorage("HVLI", 3);
    EXPECT_EQ(game.talk(game.p(), ally, {"Report status"}), "Hull: 49%\n" + c.lines + "HVLI Missiles: 3/4\n");
  }
}

TEST(ScavengerShipComms, ShieldFrequencyAdviceNeedsAnEnemyWithinSixThousandUnits) {
  for (const double range : {5900.0, 6100.0}) {
    ShipCommsGame game;
    const Entity ally = game.ship("Adder MK5", "Independent", 70);
    const Entity raider = game.ship("Adder MK5", "Dizede", 70, 1000 + range);
    raider.setCallSign("Raider 1");
    game.talk(game.p(), ally);
    const bool near = range < 6000;
    EXPECT_EQ(game.offered().front() == "Set your shield frequency", near) << range;
    if (!near) continue;
    EXPECT_EQ(game.talk(game.p(), ally, {"Set your shield frequency"}), "Enemy ships nearby:\nRaider 1");
    EXPECT_EQ(game.offered().size(), 22U);
    raider.setScanned(true);
    EXPECT_EQ(game.talk(game.p(), ally, {"Set your shield frequency"}),
              "Enemy ships nearby:\nRaider 1: Beams penetrate best against shields at " +
                  std::to_string(raider.getBeamFrequency() * 20 + 400) + " THz");
    EXPECT_EQ(game.talk(game.p(), ally, {"Set your shield frequency", "Set shields to frequency 800 THz"}),
              "Shields set to 800 THz");
    EXPECT_EQ(ally.getShieldsFrequency(), 20);
  }
}

TEST(ScavengerShipComms, OrdersReplaceTheShipsOrder) {
  ShipCommsGame game;
  const Entity ally = game.ship("Adder MK5", "Independent", 70);
  EXPECT_EQ(game.talk(game.p(), ally, {"Defend a waypoint"}), "No waypoints set. Please set a waypoint first.");
  game.p().commandAddWaypoint(ShipCommsGame::kX + 100, ShipCommsGame::kY + 200);
  EXPECT_EQ(game.talk(game.p(), ally, {"Defend a waypoint", "Defend WP 1"}), "We are heading to assist at WP 1.");
  EXPECT_EQ(game.talk(game.p(), ally, {"Assist me"}), "Heading toward you to assist.");
}

TEST(ScavengerShipComms, TheMissionsShipsTakeThisDialogue) {
  ScavengerGame game;
  for (const Entity transport : game->transports_around_independent_trio) {
    const std::string page = game.talk(game->player, transport);
    EXPECT_TRUE(page == "Sir, how can we assist?" || page == "What do you want?") << page;
  }
  const std::vector<Entity> fleet = game->spawnEnemies(50000, 50000, 1, "Devudored");
  ASSERT_FALSE(fleet.empty());
  const std::string page = game.talk(game->player, fleet.front());
  EXPECT_TRUE(page == "Sorry, we have no time to chat with you.\nWe are on an important mission." ||
              page == "We have nothing for you.\nGood day." || page == "Yes?")
      << page;
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
