// The station dialogue by its pages: the restock by points, the overcharge, the greeting and the
// under-attack answer, buying goods, the first station's rewards and the contract browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

// The Striker docked at the first station with nobody near.
struct DockedGame : ScavengerGame {
  DockedGame() {
    scenario().plot1 = nullptr;
    for (const Entity ship : all("CpuShip")) ship.destroy();
    EXPECT_TRUE(session.dockAt(p(), station()));
  }
  Entity p() { return scenario().player; }
  Entity station() { return scenario().first_station; }
  CommsData& terms() { return *station().get<CommsData>(); }
  void setPoints(double points) {
    p().takeReputationPoints(p().getReputationPoints().value_or(0));
    p().addReputationPoints(points);
  }
  std::vector<std::string> offered() { return session.replies(p()); }
  bool offers(std::string_view caption) {
    const std::vector<std::string> replies = offered();
    return std::ranges::find(replies, caption) != replies.end();
  }
};

// A friend holding 2 homing missiles of 6 at price 3: four for 12 points, all or one.
TEST(ScavengerStationComms, ARestockIsAllOrOneByThePoints) {
  const struct {
    double points;
    std::string page;
    int stock;
  } cases[] = {{13, "You are fully loaded and ready to explode things.", 6},
               {12, "You can't afford as much as I'd like to give you", 2},
               {3, "Not enough reputation.", 2}};
  for (const auto& c : cases) {
    DockedGame game;
    game->missileTubeUpgrade(game.p());
    game.p().setWeaponStorage("Homing", 2);
    game.talk(game.p(), game.station());
    game.terms().weapon_cost["Homing"] = 3;
    game.setPoints(c.points);
    ASSERT_TRUE(game.choose(game.p(), {"I need ordnance restocked"}));
    const std::vector<std::string> replies = game.offered();
    const auto homing = std::ranges::find_if(replies, [](const std::string& r) { return r.ends_with("3 rep each)"); });
    ASSERT_NE(homing, replies.end()) << testing::PrintToString(replies);
    ASSERT_TRUE(game.choose(game.p(), {*homing}));
    EXPECT_EQ(game.page(game.p()), c.page) << c.points;
    EXPECT_EQ(game.p().getWeaponStorage("Homing"), c.stock);
    if (c.points == 12) {
      ASSERT_TRUE(game.choose(game.p(), {"Get just one"}));
      EXPECT_EQ(game.p().getWeaponStorage("Homing"), 3);
      EXPECT_EQ(game.p().getReputationPoints(), 9);
    }
    if (c.points == 13) {
      EXPECT_EQ(game.p().getReputationPoints(), 1);
    }
  }
}

TEST(ScavengerStationComms, AFullChargeOvercharges25UTo50UForTen) {
  DockedGame game;
  game->jumpDriveUpgrade(game.p());
  game.setPoints(15);
  game.talk(game.p(), game.station());
  ASSERT_TRUE(game.choose(game.p(), {"Overcharge Jump Drive (10 Rep)"}));
  EXPECT_EQ(game.page(game.p()), "Your jump drive has been overcharged to 50k");
  EXPECT_EQ(game.p().getJumpDriveCharge(), 50000);
  EXPECT_EQ(game.p().getReputationPoints(), 5);
  game.p().setJumpDriveCharge(20000);
  game.talk(game.p(), game.station());
  EXPECT_FALSE(game.offers("Overcharge Jump Drive (10 Rep)"));
}

TEST(ScavengerStationComms, EnemiesNearCutTheHailShort) {
  DockedGame game;
  const Vec2 at = *game.station().getPosition();
  const Entity raider = game->CpuShip().setTemplate("Adder MK5").setFaction("Dizede").setPosition(at.x + 4000, at.y);
  EXPECT_EQ(game.talk(game.p(), game.station()), "We are under attack! No time for chatting!");
  raider.setPosition(at.x + 10000, at.y);
  EXPECT_TRUE(game.talk(game.p(), game.station()).ends_with(
      " Forgive us if we seem a little distracted. We are carefully monitoring the enemies nearby."));
}

TEST(ScavengerStationComms, BuyingAGoodTakesItsCostASlotAndOneOfTheStock) {
  DockedGame game;
  game.talk(game.p(), game.station());
  auto& goods = game.terms().goods;
  ASSERT_FALSE(goods.empty());
  const std::string good = goods.begin()->first;
  goods[good] = {2, 7};
  game.setPoints(20);
  ASSERT_TRUE(game.choose(game.p(), {"Buy, sell, trade"}));
  ASSERT_TRUE(game.choose(game.p(), {"Buy one " + good + " for 7 reputation"}));
  EXPECT_EQ(game.page(game.p()), "Type: " + good + ", Quantity: 2, Rep: 7\npurchased");
  EXPECT_EQ(goods[good].quantity, 1);
  EXPECT_EQ(ZavareDuzaverod::fieldsOf(game.p()).goods[good], 1);
  EXPECT_EQ(ZavareDuzaverod::fieldsOf(game.p()).cargo, 3);
  EXPECT_EQ(game.p().getReputationPoints(), 13);
}

TEST(ScavengerStationComms, TheFirstStationRewardsByTheWavesDestroyed) {
  const struct {
    int destroyed;
    std::vector<std::string> rewards;
  } cases[] = {{0, {}},
               {1, {"Upgrade impulse engines"}},
               {3, {"Upgrade impulse engines", "Add missile tubes", "Upgrade beam damage"}}};
  for (const auto& c : cases) {
    DockedGame game;
    game->plot1_fleets_destroyed = c.destroyed;
    game.talk(game.p(), game.station());
    std::vector<std::string> rewards;
    for (const std::string& reply : game.offered()) {
      if (reply.starts_with("Upgrade") || reply.starts_with("Add ")) rewards.push_back(reply);
    }
    EXPECT_EQ(rewards, c.rewards) << c.destroyed;
  }
}

TEST(ScavengerStationComms, TheBrowserListsOpenContractsAndTheirReplies) {
  DockedGame game;
  game.talk(game.p(), game.station());
  EXPECT_FALSE(game.offers("Browse Contracts"));
  game->contract_eligible = true;
  game.talk(game.p(), game.station());
  ASSERT_TRUE(game.choose(game.p(), {"Browse Contracts"}));
  const std::string page = game.page(game.p());
  EXPECT_TRUE(page.starts_with("Contract report from station " + game.station().getCallSign() + ":\nTo Accept: Deliver three "))
      << page;
  const std::vector<std::string> replies = game.offered();
  ASSERT_EQ(replies.size(), 2U);
  EXPECT_TRUE(replies[0].starts_with("Accept Three ")) << replies[0];
  ASSERT_TRUE(game.choose(game.p(), {replies[0]}));
  EXPECT_TRUE(game.page(game.p()).starts_with("Cargo of three ")) << game.page(game.p());
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
