// Station comms: restock prices, the orders page, the cartography office and trade.
#include <gtest/gtest.h>

#include "scenarios/scenario_54_patrol/patrol_game.h"

namespace tarnholm {
namespace {

// A docked station whose record is set up for the case at hand.
struct DockedAt : PatrolGame {
  explicit DockedAt(std::string_view call_sign = "Velmora") : station(scenario().stationNamed(call_sign)) {
    dockAt(player, station);
  }
  CommsData& record() { return *station.getOrCreate<CommsData>(); }
  Entity station;
};

TEST(PatrolComms, RestockChargesByStanding) {
  DockedAt game;
  game.talk(game.player, game.station);  // the first hail completes the record
  game.session.closeComms(game.player);
  game.record().weapon_cost["Homing"] = 3;
  game.record().weapon_available["Homing"] = true;
  game.player.setWeaponStorageMax("Homing", 12).setWeaponStorage("Homing", 5);
  game.player.setReputationPoints(100);
  game.talk(game.player, game.station, {"I need ordnance restocked"});
  const std::vector<std::string> replies = game.session.replies(game.player);
  const auto homing = std::find_if(replies.begin(), replies.end(),
                                   [](const std::string& r) { return r.find("omin") != std::string::npos; });
  ASSERT_NE(homing, replies.end());
  EXPECT_TRUE(homing->ends_with("3 rep each)")) << *homing;
  ASSERT_TRUE(game.choose(game.player, {*homing}));
  EXPECT_EQ(game.page(game.player), "You are fully loaded and ready to explode things.");
  EXPECT_EQ(*game.player.getReputationPoints(), 79);
  EXPECT_EQ(game.player.getWeaponStorage("Homing"), 12);

  // A neutral ship at factor 2.5: half of 12 less the 5 aboard, at 8 each.
  game.session.closeComms(game.player);
  game.player.setFaction("Independent");
  game.player.setReputationPoints(79);
  game.record().reputation_cost_multipliers["neutral"] = 2.5;
  game.player.setWeaponStorage("Homing", 5);
  game.talk(game.player, game.station, {"I need ordnance restocked"});
  const std::vector<std::string> neutral = game.session.replies(game.player);
  const auto offer = std::find_if(neutral.begin(), neutral.end(),
                                  [](const std::string& r) { return r.find("omin") != std::string::npos; });
  ASSERT_NE(offer, neutral.end());
  EXPECT_TRUE(offer->ends_with("8 rep each)")) << *offer;
  ASSERT_TRUE(game.choose(game.player, {*offer}));
  EXPECT_EQ(game.player.getWeaponStorage("Homing"), 6);
  EXPECT_EQ(*game.player.getReputationPoints(), 71);
}

TEST(PatrolComms, OrdersShowThePatrolProgress) {
  DockedAt game;
  patrol::PatrolShipFields& f = game->fieldsOf(game.player);
  f.patrolLegVelmora = 2;
  f.patrolLegUtopiaPlanitia = 2;
  f.patrolLegTesquith = 3;
  const std::string page = game.talk(game.player, game.station, {"I need information", "What are my current orders?"});
  EXPECT_NE(page.find("\n   patrol is 25.93 percent complete\n   Most patrolled station: Tesquith"), std::string::npos)
      << page;
}

TEST(PatrolComms, CartographyPricesFollowTheNeutralFactor) {
  DockedAt game;
  game.player.setFaction("Independent");
  game.record().reputation_cost_multipliers["neutral"] = 3.0;
  game.talk(game.player, game.station, {"Visit cartography office"});
  const std::vector<std::string> replies = game.session.replies(game.player);
  for (const std::string_view label : {"Examine brochure (3 rep)", "Talk to apprentice cartographer (15 rep)",
                                       "Talk to master cartographer (30 rep)"}) {
    EXPECT_NE(std::find(replies.begin(), replies.end(), label), replies.end()) << label;
  }
  game.player.setReputationPoints(40);
  ASSERT_TRUE(game.choose(game.player, {"Talk to master cartographer (30 rep)"}));
  EXPECT_EQ(*game.player.getReputationPoints(), 10);
}

TEST(PatrolComms, FoodForFoodLowersOnlyTheStationsStock) {
  DockedAt game;
  game.record().trade = TradeGoods{true, false, false};
  game.record().goods["food"] = GoodStock{7, 1};
  game->giveGood(game.player, "food", 2);
  game.talk(game.player, game.station, {"Buy, sell, trade", "Trade food for food"});
  EXPECT_EQ(game->heldCount(game.player, "food"), 2);
  EXPECT_EQ(game.record().goods["food"].quantity, 6);
}

TEST(PatrolComms, UnderAttackStationsHaveNoTime) {
  DockedAt game;
  const Vec2 at = *game.station.getPosition();
  game->CpuShip().setFaction("Radadir").setTemplate("Adder MK5").setPosition(at.x + 3000, at.y).orderIdle();
  EXPECT_EQ(game.talk(game.player, game.station), "We are under attack! No time for chatting!");
}

}  // namespace
}  // namespace tarnholm
