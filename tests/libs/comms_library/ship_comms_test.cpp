#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/cpu_ship_fields.h"
#include "libs/comms_library/ship_world.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

using testing_world::anyHolds;
using testing_world::isOneOf;
using testing_world::ShipCommsTest;

constexpr std::string_view kFreighterGreetings[] = {"Yes?", "What?", "Hmm?", "State your business."};

bool freighterGreeting(const std::string& text) {
  return std::ranges::find(kFreighterGreetings, text) != std::end(kFreighterGreetings);
}

// ---- the entry ---------------------------------------------------------------------------------

TEST_F(ShipCommsTest, TheMoodIsDrawnOncePerShip) {
  const Entity crew = ship();
  const Entity other = cpuShip("Adder MK5", "Diver Uvud", 0, 2000);
  ASSERT_TRUE(game.hail(crew, other));
  const std::optional<double> mood = record(other).friendlyness;
  ASSERT_TRUE(mood);
  EXPECT_GE(*mood, 0);
  EXPECT_LE(*mood, 100);
  game.closeComms(crew);
  ASSERT_TRUE(game.hail(crew, other));
  EXPECT_EQ(record(other).friendlyness, mood);

  const Entity given = cpuShip("Adder MK5", "Diver Uvud", 0, 2000, 12.5);
  ASSERT_TRUE(game.hail(crew, given));
  EXPECT_EQ(record(given).friendlyness, 12.5);
}

TEST_F(ShipCommsTest, AGoodsFreighterCarriesThreeGoodsAnyOtherShipOne) {
  configure([&](CommsConfig& config) { config.stations_sell_goods = true; });
  const Entity crew = ship();
  struct Case {
    std::string_view ship_template;
    std::size_t goods;
  };
  for (const Case c : {Case{"Goods Freighter 3", 3}, Case{"Personnel Freighter 1", 1}, Case{"Adder MK5", 1}}) {
    SCOPED_TRACE(c.ship_template);
    const Entity freighter = cpuShip(c.ship_template, "Diver Uvud", 0, 2000);
    ASSERT_TRUE(game.hail(crew, freighter));
    const CommsData::Map<GoodStock> goods = record(freighter).goods;
    EXPECT_EQ(goods.size(), c.goods);
    for (const auto& [good, stock] : goods) {
      EXPECT_EQ(stock.quantity, 1) << good;
      EXPECT_GE(stock.cost, 20) << good;
      EXPECT_LE(stock.cost, 80) << good;
      EXPECT_EQ(stock.cost, std::floor(stock.cost)) << good;
    }
    // A second hail keeps them.
    ASSERT_TRUE(game.hail(crew, freighter));
    EXPECT_EQ(record(freighter).goods, goods);
  }
  EXPECT_TRUE(comms().config().good_desc);
}

TEST_F(ShipCommsTest, NoGoodsWhileStationsSellNone) {
  const Entity crew = ship();
  const Entity freighter = cpuShip("Goods Freighter 3", "Diver Uvud", 0, 2000);
  ASSERT_TRUE(game.hail(crew, freighter));
  EXPECT_TRUE(record(freighter).goods.empty());
  EXPECT_FALSE(comms().config().good_desc);
}

TEST_F(ShipCommsTest, AScenariosStockingReplacesTheLibrarys) {
  configure([&](CommsConfig& config) {
    config.stations_sell_goods = true;
    config.goodsOnShip = [](Entity, CommsData& r) { r.goods = {{"gold", {5, 10}}}; };
  });
  const Entity crew = ship();
  const Entity freighter = cpuShip("Goods Freighter 3", "Diver Uvud", 0, 2000);
  ASSERT_TRUE(game.hail(crew, freighter));
  EXPECT_EQ(record(freighter).goods, (CommsData::Map<GoodStock>{{"gold", {5, 10}}}));
}

TEST_F(ShipCommsTest, AnEnemyAnswersAsANeutralUntilIdentified) {
  configure([&](CommsConfig& config) { config.stations_sell_goods = true; });
  const Entity crew = ship();
  const Entity freighter = cpuShip("Goods Freighter 3", "Radadir", 0, 2000, 50);
  fields(crew).cargo = 3;
  ASSERT_TRUE(game.hail(crew, freighter));
  EXPECT_TRUE(freighterGreeting(message(crew))) << message(crew);
  EXPECT_EQ(replies(crew).size(), 3U);  // one purchase per good, at twice the cost

  freighter.setScanStateByFaction("Diver Uvud", "friendorfoeidentified");
  ASSERT_TRUE(game.hail(crew, freighter));
  EXPECT_TRUE(isOneOf(message(crew), {"Ktzzzsss.\nYou will DIEEee weaklingsss!", "Prepare to suffer at our handssss!"}))
      << message(crew);
}

// ---- friendly ships ----------------------------------------------------------------------------

TEST_F(ShipCommsTest, AFriendlyShipGreetsByMoodAndAssistsAboveAFifth) {
  const Entity crew = ship();
  const std::string name = crew.getCallSign();
  const std::set<std::string> bad{"What do you want?", "Why did you contact us?", "What is it?", "Yeah?"};
  const std::set<std::string> average{"What can I do for you?", "What's on your mind?",
                                      "What can we do for you, " + name + "?", "What brings you to us?"};
  const std::set<std::string> good{"Sir, how can we assist?", "Sir, what can we do to help you?",
                                   "Greetings " + name + ", how can we assist?", "How can we help you, " + name + "?"};
  struct Case {
    double mood;
    const std::set<std::string>* greetings;
    std::size_t replies;
  };
  // Defend, assist while above 0.2, report.
  const Case cases[] = {{0.2, &bad, 2}, {0.3, &bad, 3}, {19.9, &bad, 3}, {20, &average, 3}, {69.9, &average, 3},
                        {70, &good, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mood);
    const Entity other = cpuShip("Adder MK5", "Diver Uvud", 30000, 0, c.mood);
    ASSERT_TRUE(game.hail(crew, other));
    EXPECT_TRUE(c.greetings->contains(message(crew))) << message(crew);
    EXPECT_EQ(replies(crew).size(), c.replies);
  }
}

TEST_F(ShipCommsTest, AFriendlyShipDocksOnlyAtStationsNearItThatAreNoEnemies) {
  const Entity crew = ship();
  const Entity other = cpuShip("Adder MK5", "Diver Uvud", 20000, 0, 50);
  const Entity near_friend = station("Diver Uvud", 24000, 0);
  const Entity near_neutral = station("Independent", 20000, 3000);
  station("Radadir", 22000, 0);
  station("Diver Uvud", 26000, 0);
  other.setPosition(20000, 0);
  ASSERT_TRUE(game.hail(crew, other));
  const std::vector<std::string> page = replies(crew);
  ASSERT_EQ(page.size(), 5U);  // defend, assist, report and the two docks
  EXPECT_TRUE(anyHolds({page[3], page[4]}, near_friend.getCallSign()));
  EXPECT_TRUE(anyHolds({page[3], page[4]}, near_neutral.getCallSign()));
  chooseAt(crew, 3);
  EXPECT_EQ(other.getOrder(), "Dock");
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(ShipCommsTest, AFriendlyShipDefendsTheWaypointThatHoldsThePositionChosen) {
  const Entity crew = ship();
  const Entity other = cpuShip("Adder MK5", "Diver Uvud", 0, 3000, 50);
  ASSERT_TRUE(game.hail(crew, other));
  chooseAt(crew, 0);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});

  crew.commandAddWaypoint(5000, 5000).commandAddWaypoint(-7000, 2000);
  ASSERT_TRUE(game.hail(crew, other));
  chooseAt(crew, 0);
  ASSERT_EQ(replies(crew), (std::vector<std::string>{"Defend waypoint 1", "Defend waypoint 2", "Back"}));
  choose(crew, "Defend waypoint 2");
  EXPECT_EQ(other.getOrder(), "Defend Location");
  const Vec2 target = other.getOrderTargetLocation().value_or(Vec2{});
  EXPECT_EQ(target.x, -7000);
  EXPECT_EQ(target.y, 2000);
}

TEST_F(ShipCommsTest, AFriendlyFreighterTradesOnlyInsideFiveThousand) {
  configure([&](CommsConfig& config) { config.stations_sell_goods = true; });
  const Entity crew = ship("Atlantis", 0, 1000);
  fields(crew).cargo = 2;
  const Entity freighter = cpuShip("Goods Freighter 3", "Diver Uvud", 0, 6000, 50);
  ASSERT_TRUE(game.hail(crew, freighter));
  // Defend, assist, report, and the cargo query.
  std::vector<std::string> page = replies(crew);
  ASSERT_EQ(page.size(), 4U);
  chooseAt(crew, 3);
  EXPECT_TRUE(message(crew).starts_with("We've got ")) << message(crew);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});

  freighter.setPosition(0, 5999);
  ASSERT_TRUE(game.hail(crew, freighter));
  EXPECT_EQ(replies(crew).size(), 6U);  // the three goods at their cost
}

TEST_F(ShipCommsTest, AFreighterPurchaseTakesThePriceExactly) {
  configure([&](CommsConfig& config) {
    config.stations_sell_goods = true;
    config.update_ship_manifest = true;
  });
  const Entity crew = ship("Atlantis", 0, 1000, 75);
  fields(crew).cargo = 1;
  const Entity freighter = cpuShip("Personnel Freighter 1", "Independent", 0, 2000, 50);
  record(freighter).goods = {{"gold", {1, 25.5}}};
  ASSERT_TRUE(game.hail(crew, freighter));
  // A personnel freighter in a middling mood asks three times the cost, fraction dropped.
  ASSERT_EQ(replies(crew).size(), 1U);
  EXPECT_TRUE(anyHolds(replies(crew), "76")) << replies(crew)[0];

  record(freighter).goods = {{"gold", {1, 25}}};
  ASSERT_TRUE(game.hail(crew, freighter));
  ASSERT_TRUE(anyHolds(replies(crew), "75")) << replies(crew)[0];
  chooseAt(crew, 0);
  EXPECT_EQ(crew.getReputationPoints(), 0);
  EXPECT_EQ(fields(crew).goods["gold"], 1);
  EXPECT_EQ(fields(crew).cargo, 0);
  EXPECT_EQ(record(freighter).goods["gold"].quantity, 0);
  EXPECT_EQ(freighter.getDescription("fullscan"), "Manifest: empty");
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(ShipCommsTest, AFriendlyFreighterBartersLuxuryAboveSixtySix) {
  configure([&](CommsConfig& config) { config.stations_sell_goods = true; });
  const Entity crew = ship();
  fields(crew).goods = {{"luxury", 1}};
  fields(crew).cargo = 0;
  const Entity freighter = cpuShip("Goods Freighter 3", "Diver Uvud", 0, 2000, 66.5);
  record(freighter).goods = {{"gold", {2, 30}}, {"luxury", {1, 30}}};
  ASSERT_TRUE(game.hail(crew, freighter));
  ASSERT_EQ(replies(crew).size(), 5U);  // defend, assist, report, jettison, one barter (no room to buy)
  choose(crew, "Trade luxury for gold");
  EXPECT_EQ(fields(crew).goods, (PlayerShipFields::Map<int>{{"gold", 1}, {"luxury", 0}}));
  EXPECT_EQ(fields(crew).cargo, 0);
  EXPECT_EQ(record(freighter).goods["gold"].quantity, 1);
  EXPECT_GE(*record(freighter).friendlyness, 68.5);
  EXPECT_LE(*record(freighter).friendlyness, 71.5);
}

// ---- neutral ships -----------------------------------------------------------------------------

TEST_F(ShipCommsTest, ANeutralFreighterSellsDearerByKindAndMood) {
  configure([&](CommsConfig& config) { config.stations_sell_goods = true; });
  const Entity crew = ship("Atlantis", 0, 1000);
  fields(crew).cargo = 1;
  struct Case {
    std::string_view ship_template;
    double mood;
    std::optional<int> price;
  };
  const Case cases[] = {{"Personnel Freighter 1", 50, 30}, {"Goods Freighter 3", 50, 20}, {"Goods Freighter 3", 66, 20},
                        {"Goods Freighter 3", 33, 30},    {"Personnel Freighter 1", 33, std::nullopt},
                        {"Personnel Freighter 1", 66.1, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ship_template << " " << c.mood);
    // Exactly 5000 away still trades.
    const Entity freighter = cpuShip(c.ship_template, "Independent", 0, 6000, c.mood);
    record(freighter).goods = {{"gold", {1, 10}}};
    ASSERT_TRUE(game.hail(crew, freighter));
    EXPECT_TRUE(freighterGreeting(message(crew))) << message(crew);
    if (!c.price) {
      EXPECT_TRUE(replies(crew).empty());
      continue;
    }
    ASSERT_EQ(replies(crew).size(), 1U);
    EXPECT_TRUE(anyHolds(replies(crew), std::to_string(*c.price))) << replies(crew)[0];
  }
}

TEST_F(ShipCommsTest, ANeutralShipThatIsNoFreighterBrushesTheCrewOff) {
  const Entity crew = ship();
  const Entity other = cpuShip("Adder MK5", "Independent", 0, 2000, 50);
  ASSERT_TRUE(game.hail(crew, other));
  EXPECT_TRUE(isOneOf(message(crew), {"We have nothing for you.\nGood day.", "We have nothing to say to you.\nGood bye.",
                                      "No communication for you.\nGood day.", "We have nothing for you.\nFare well."}))
      << message(crew);
  EXPECT_TRUE(replies(crew).empty());

  // A hook that presents its own page keeps it.
  configure([this](CommsConfig& config) {
    config.scenarioShipMissions = [this] {
      scenario->setCommsMessage("Mission talk");
      scenario->addCommsReply("Accept", [] {});
      return true;
    };
  });
  ASSERT_TRUE(game.hail(crew, other));
  EXPECT_EQ(message(crew), "Mission talk");
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Accept"});
}

// ---- enemies -----------------------------------------------------------------------------------

class EnemyComms : public ShipCommsTest {
 protected:
  Entity enemy(double mood) {
    const Entity e = cpuShip("Adder MK5", "Radadir", 0, 3000, mood);
    e.setScanStateByFaction("Diver Uvud", "friendorfoeidentified");
    return e;
  }
  /// Damages the ship until its weighted health is below one half.
  static void cripple(Entity e) {
    e.setHull(e.getHullMax() * 0.1);
    std::vector<double> empty(static_cast<std::size_t>(e.getShieldCount()), 0.0);
    e.setShields(empty);
  }
  Entity crew = ship();
};

TEST_F(EnemyComms, AFullyHealthyEnemyBelowThirtyThreeRefuses) {
  EXPECT_FALSE(game.hail(crew, enemy(32.9)));
  EXPECT_EQ(game.commsPage(crew), nullptr);
}

TEST_F(EnemyComms, ATauntRollAtTheThresholdSucceeds) {
  struct Case {
    double roll;
    bool attacks;
  };
  for (const Case c : {Case{35, true}, Case{35.01, false}}) {
    SCOPED_TRACE(c.roll);
    const Entity e = enemy(50);
    ASSERT_TRUE(game.hail(crew, e));
    ASSERT_EQ(replies(crew).size(), 1U);  // the taunt; no plea at full health
    EXPECT_LT(*record(e).friendlyness, 50.0 + 1e-9);
    EXPECT_GE(*record(e).friendlyness, 40.0);
    nextDraw(0, 100, c.roll);
    chooseAt(crew, 0);
    EXPECT_EQ(e.getOrder() == "Attack", c.attacks) << *e.getOrder();
    EXPECT_TRUE(replies(crew).empty());
  }
}

TEST_F(EnemyComms, APleaSucceedsBelowTheAmenability) {
  for (const bool succeeds : {false, true}) {
    SCOPED_TRACE(succeeds);
    const Entity e = enemy(30);
    cripple(e);
    const double health = comms().getEnemyHealth(e);
    ASSERT_LT(health, 0.5);
    const double amenability = 30.0 / 3 + (1 - health) * 30;
    ASSERT_TRUE(game.hail(crew, e));
    // No taunt below 33: the page holds only the plea, without a message.
    EXPECT_EQ(message(crew), "");
    ASSERT_EQ(replies(crew), std::vector<std::string>{"Stop your actions"});
    nextDraw(1, 100, succeeds ? amenability - 0.01 : amenability);
    chooseAt(crew, 0);
    EXPECT_EQ(message(crew), succeeds ? "Just this once, we'll take your advice" : "No");
    EXPECT_EQ(e.getFaction(), succeeds ? "Independent" : "Radadir");
  }
}

TEST_F(EnemyComms, HealthWeighsEachPartByFaction) {
  const Entity e = enemy(50);
  // The stock ship has no reactor, whose health then counts 0: a Radadir's tenth.
  EXPECT_FALSE(e.hasSystem("reactor"));
  EXPECT_NEAR(comms().getEnemyHealth(e), 0.9, 1e-9);
  // The hull is 40 of a Radadir's hundredths; a ship without hull counts it whole.
  e.setHull(e.getHullMax() / 2);
  EXPECT_NEAR(comms().getEnemyHealth(e), 0.7, 1e-9);
  e.setHullMax(0);
  EXPECT_NEAR(comms().getEnemyHealth(e), 0.9, 1e-9);
  // Another faction weighs by the other row: the reactor counts 6 hundredths there.
  e.setFaction("Independent");
  EXPECT_NEAR(comms().getEnemyHealth(e), 0.94, 1e-9);
}

TEST_F(EnemyComms, AFailedTauntMayAuthoriseADisruption) {
  configure([&](CommsConfig& config) { config.ship_immolation = true; });
  scenario->mission.difficulty = 2;
  int checks = 0;
  configure([&](CommsConfig& config) { config.checkContinuum = [&checks](double) { ++checks; }; });
  struct Case {
    double roll;
    bool disrupts;
  };
  for (const Case c : {Case{8, false}, Case{7.99, true}}) {
    SCOPED_TRACE(c.roll);
    const Entity e = enemy(50);
    ASSERT_TRUE(game.hail(crew, e));
    nextDraw(0, 100, 90);
    nextDraw(1, 100, c.roll);
    chooseAt(crew, 0);
    EXPECT_EQ(message(crew) == "Subspace and time continuum disruption authorized", c.disrupts) << message(crew);
    EXPECT_EQ(fields(crew).continuum_target.has_value(), c.disrupts);
    EXPECT_EQ(static_cast<bool>(comms().plotContinuum()), c.disrupts);
  }
  EXPECT_EQ(fields(crew).continuum_initiator.has_value(), true);
  comms().plotContinuum()(0.05);
  EXPECT_EQ(checks, 1);
}

TEST_F(EnemyComms, SuccessesRecordTheOrdersOnce) {
  configure([&](CommsConfig& config) { config.ship_reversion = true; });
  const Entity e = enemy(50);
  e.orderDefendLocation(100, 200);
  ASSERT_TRUE(game.hail(crew, e));
  nextDraw(0, 100, 0);
  chooseAt(crew, 0);
  const CpuShipFields& kept = *e.getOrCreate<CpuShipFields>();
  EXPECT_EQ(kept.original_order, "Defend Location");
  EXPECT_EQ(kept.original_faction, "Radadir");
  EXPECT_EQ(kept.original_target_x, 100);
  EXPECT_EQ(kept.original_target_y, 200);
  EXPECT_EQ(kept.taunt_may_expire, true);

  // A later plea keeps the first record and marks it.
  record(e).friendlyness = 80;
  ASSERT_TRUE(game.hail(crew, e));
  nextDraw(1, 100, 1);
  choose(crew, "Stop your actions");
  EXPECT_EQ(kept.original_order, "Defend Location");
  EXPECT_EQ(kept.amenability_may_expire, true);
  EXPECT_EQ(comms().enemy_reverts(), std::vector<Entity>{e});
}

}  // namespace
}  // namespace tarnholm
