// Plot 2: the easy delivery once the first pursuit fleet is gone, the choice its reward opens,
// the spin base and its good, and the scout's two stations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_55_ravidavuRedodi/plot_stations.h"

namespace tarnholm::ravidavu_test {
namespace {

using R = RavidavuRedodi;
using Goods = std::vector<std::string_view>;

// A station of the faction with the goods of a case.
Entity stocked(RavidavuGame& game, std::string_view faction, const Goods& wares) {
  const Entity station = stationWithGoods(game, faction, {});
  for (const std::string_view good : wares) station.getOrCreate<CommsData>()->goods[std::string(good)] = GoodStock{5, 10};
  return station;
}

// Independent stations with the goods at places 13 on of a station list whose home station
// comes first and whose Diver Uvud places are empty.
std::vector<Entity> independentsAt(RavidavuGame& game, const std::vector<Goods>& goods) {
  RavidavuRedodi& s = game.scenario();
  std::vector<Entity> made;
  s.stationList.assign(12, Entity());
  s.stationList[0] = s.homeStation;
  for (const Goods& wares : goods) {
    const Entity station = stocked(game, "Independent", wares);
    s.stationList.push_back(station);
    made.push_back(station);
  }
  return made;
}

struct EasyCase {
  std::vector<Goods> others;
  std::string good;
  std::size_t source;  // place in the list, 0 for none
};

TEST(RavidavuPlot2, TheEasyGoodIsTheFirstTheHomeStationLacksFromTheSecondStationOn) {
  const EasyCase cases[] = {
      {{{"optic"}, {"warp"}}, "optic", 1},
      {{{"food", "gold", "luxury", "medicine"}, {"warp"}}, "warp", 2},
      {{{}, {"gold"}, {"tritanium"}}, "tritanium", 3},
      {{{"luxury", "food"}, {"gold"}}, "", 0},
  };
  for (const EasyCase& c : cases) {
    RavidavuGame game;
    standStill(game);
    RavidavuRedodi& s = game.scenario();
    const Entity home = stationWithGoods(game, "Diver Uvud", {"gold"});
    s.homeStation = home;
    s.stationList = {home};
    for (const Goods& wares : c.others) s.stationList.push_back(stocked(game, "Diver Uvud", wares));
    const Entity ship = shipAt(game, "Atlantis", kPlot4X, kPlot4Y + 5000);
    ship.setReputationPoints(0);
    s.ef2 = RavidavuRedodi::Fleet{};
    s.plot2 = &R::destroyef2;
    game.session.step();
    EXPECT_EQ(s.plot2, &R::easyDelivery);
    EXPECT_TRUE(s.homeDelivery);
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 20);
    for (int i = 0; i < 299; ++i) game.session.step();
    EXPECT_FALSE(s.plot2reminder) << "the request waits its 15 seconds";
    EXPECT_EQ(s.plot2, &R::easyDelivery);
    game.session.step();
    game.session.step();
    EXPECT_EQ(s.easyDeliverGood.value_or(""), c.good);
    if (c.good.empty()) {
      EXPECT_EQ(s.plot2, nullptr) << "no good ends plot 2";
      EXPECT_FALSE(s.plot2reminder);
      EXPECT_EQ(s.plot2name, "easyDelivery");
      continue;
    }
    const std::string source = s.stationList[c.source].getCallSign();
    EXPECT_EQ(s.easyStation, s.stationList[c.source]);
    EXPECT_EQ(s.plot2reminder, "Bring " + c.good + " to " + home.getCallSign() + ". Possible source: " + source);
    EXPECT_EQ(RavidavuGame::lastLogEntry(ship), "[" + home.getCallSign() + "] We need some goods of type " + c.good +
                                                    ". Can you help? I hear " + source + " has some");
    game.session.run(5);
    EXPECT_EQ(RavidavuGame::logEntriesStartingWith(ship, "[" + home.getCallSign() + "] We need"), 1) << "asked once";
    EXPECT_EQ(s.plot2, &R::easyDelivery) << "the request has no time-out";
  }
}

// The home station, asking for optic, and a crew ship docked there with one optic aboard.
std::pair<Entity, Entity> askedForOptic(RavidavuGame& game) {
  standStill(game);
  RavidavuRedodi& s = game.scenario();
  const Entity home = stationWithGoods(game, "Diver Uvud", {});
  s.homeStation = home;
  s.homeDelivery = true;
  s.easyDeliverGood = "optic";
  s.plot2 = &R::easyDelivery;
  s.easyDeliveryTimer = 1e9;
  const Entity ship = dockedAt(game, home);
  ship.setReputationPoints(0);
  load(ship, "optic");
  return {home, ship};
}

struct ChoiceCase {
  std::string_view caption;
  R::Step step;
};

TEST(RavidavuPlot2, TheEasyDeliveryPaysAndOpensTheChosenLine) {
  for (const ChoiceCase& c : {ChoiceCase{"Ship maneuver upgrade", &R::spinUpgradeStart},
                              ChoiceCase{"Intelligence", &R::enemyBaseInfoStart}}) {
    RavidavuGame game;
    RavidavuRedodi& s = game.scenario();
    const auto [home, ship] = askedForOptic(game);
    RavidavuRedodi::fieldsOf(ship).cargo = 3;
    s.homeDelivery = false;
    game.talk(ship, home);
    EXPECT_FALSE(game.session.replies(ship).empty());
    for (const std::string& reply : game.session.replies(ship)) EXPECT_NE(reply, "Provide cargo") << "not yet open";
    s.homeDelivery = true;
    EXPECT_EQ(game.talk(ship, home, {"Provide cargo"}), "Do you have something for us?");
    EXPECT_EQ(game.session.replies(ship), std::vector<std::string>{"Provide optic as requested"});
    EXPECT_EQ(game.talk(ship, home, {"Provide cargo", "Provide optic as requested"}),
              "Thanks, we really needed that.\n\nI have some information for you. Decide which one you want");
    EXPECT_EQ(aboard(ship, "optic"), 0);
    EXPECT_EQ(RavidavuRedodi::fieldsOf(ship).cargo, 4);
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 30);
    EXPECT_EQ(game.session.replies(ship), (std::vector<std::string>{"Ship maneuver upgrade", "Intelligence"}));
    ASSERT_TRUE(game.choose(ship, {c.caption}));
    EXPECT_EQ(game.page(ship), "Check back shortly and I'll tell you all about it");
    EXPECT_TRUE(game.session.replies(ship).empty());
    EXPECT_EQ(s.plot2, c.step);
    // With the good handed over the offer is gone.
    game.talk(ship, home);
    for (const std::string& reply : game.session.replies(ship)) EXPECT_NE(reply, "Provide cargo");
  }
}

// The caption of a plot-4 line's choice; the empty text for the rotation, which names the home station.
struct RandomChoiceCase {
  std::string caption;
  R::Step step;
};

TEST(RavidavuPlot2, TheRandomDeliveryPaysMoreAndOpensAPlotFourLine) {
  const RandomChoiceCase cases[] = {{"", &R::rotateUpgradeStart},
                                    {"Upgrade beam weapon cycle time", &R::beamTimeUpgradeStart},
                                    {"Upgrade hull damage capacity", &R::hullUpgradeStart}};
  for (const RandomChoiceCase& c : cases) {
    RavidavuGame game;
    RavidavuRedodi& s = game.scenario();
    const auto [home, ship] = askedForOptic(game);
    s.easyDeliverGood.reset();
    s.plot2 = nullptr;
    s.randomDeliverGood = "optic";
    s.plot4 = &R::randomDelivery;
    s.randomDeliveryTimer = 1e9;
    game.talk(ship, home, {"Provide cargo"});
    EXPECT_EQ(game.session.replies(ship), std::vector<std::string>{"Give optic as requested"});
    EXPECT_EQ(game.talk(ship, home, {"Provide cargo", "Give optic as requested"}),
              "Thanks, we needed that optic.\n\nI have information for you. Decide which one you want");
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 35);
    EXPECT_EQ(aboard(ship, "optic"), 0);
    const std::string rotate = "Upgrade " + home.getCallSign() + " to auto-rotate";
    EXPECT_EQ(game.session.replies(ship),
              (std::vector<std::string>{rotate, "Upgrade beam weapon cycle time", "Upgrade hull damage capacity"}));
    ASSERT_TRUE(game.choose(ship, {c.caption.empty() ? rotate : c.caption}));
    EXPECT_EQ(game.page(ship), "Check back in a bit and I'll tell you all about it");
    EXPECT_EQ(s.plot4, c.step);
  }
}

TEST(RavidavuPlot2, BothDeliveriesStandOnTheCargoPageWhicheverStepAsks) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  const auto [home, ship] = askedForOptic(game);
  s.randomDeliverGood = "warp";
  load(ship, "warp");
  EXPECT_EQ(game.talk(ship, home, {"Provide cargo"}), "Do you have something for us?");
  EXPECT_EQ(game.session.replies(ship),
            (std::vector<std::string>{"Provide optic as requested", "Give warp as requested"}))
      << "only plot 2 asks, yet the random good aboard is taken too";
  s.plot2 = nullptr;
  game.talk(ship, home);
  EXPECT_FALSE(game.offers(ship, "Provide cargo")) << "no step asks";
}

TEST(RavidavuPlot2, ADeliveryChosenAfterTheGoodIsGoneGivesNothing) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  const auto [home, ship] = askedForOptic(game);
  game.talk(ship, home, {"Provide cargo"});
  RavidavuRedodi::fieldsOf(ship).goods_aboard["optic"] = 0;
  ASSERT_TRUE(game.choose(ship, {"Provide optic as requested"}));
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 0);
  EXPECT_EQ(s.plot2, &R::easyDelivery);
  // The station gone before the choice: nothing given, nothing taken.
  load(ship, "optic");
  game.talk(ship, home, {"Provide cargo"});
  home.destroy();
  game.choose(ship, {"Provide optic as requested"});
  EXPECT_EQ(aboard(ship, "optic"), 1);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 0);
}

// Two crews hand the good over before either chooses: the later choice starts its own line too,
// as its page promises.
TEST(RavidavuPlot2, TwoCrewsChoosingAfterTheirHandOversEachStartTheirLine) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  const auto [home, first] = askedForOptic(game);
  const Entity second = dockedAt(game, home);
  load(second, "optic");
  game.talk(first, home, {"Provide cargo", "Provide optic as requested"});
  game.talk(second, home, {"Provide cargo", "Provide optic as requested"});
  ASSERT_TRUE(game.choose(first, {"Ship maneuver upgrade"}));
  EXPECT_EQ(s.plot2, &R::spinUpgradeStart);
  ASSERT_TRUE(game.choose(second, {"Intelligence"}));
  EXPECT_EQ(game.page(second), "Check back shortly and I'll tell you all about it");
  EXPECT_EQ(s.plot2, &R::enemyBaseInfoStart);
}

struct SpinCase {
  std::vector<Goods> independents;
  std::size_t base;
  std::string good;
  std::size_t source;
};

TEST(RavidavuPlot2, TheSpinBaseIsTheLastQualifyingIndependentStation) {
  const SpinCase cases[] = {
      {{{"gold"}, {"food", "luxury"}, {"medicine"}}, 1, "gold", 0},
      {{{"luxury"}, {"dilithium"}, {"food"}}, 1, "luxury", 0},
      {{{"optic"}, {"food", "warp"}, {"tritanium"}}, 2, "warp", 1},
  };
  for (const SpinCase& c : cases) {
    RavidavuGame game;
    standStill(game);
    RavidavuRedodi& s = game.scenario();
    const std::vector<Entity> independents = independentsAt(game, c.independents);
    s.plot2 = &R::spinUpgradeStart;
    game.session.step();
    EXPECT_TRUE(s.infoPromised);
    EXPECT_EQ(s.plot2reminder, "Get ship maneuver upgrade");
    EXPECT_EQ(s.spinBase, independents[c.base]);
    EXPECT_EQ(s.plot2, &R::pickSpinGood);
    EXPECT_FALSE(s.spinUpgradeAvailable) << "not before the good is chosen";
    s.spinReveal = 3;
    game.session.step();
    EXPECT_EQ(s.spinGood, c.good);
    EXPECT_EQ(s.spinGoodBase, independents[c.source]);
    EXPECT_EQ(s.spinReveal, 0);
    EXPECT_TRUE(s.spinUpgradeAvailable);
    EXPECT_EQ(s.plot2, &R::cleanupSpinners);
  }
}

// The maneuver line's two choosing steps run over the independent stations.
std::vector<Entity> chooseSpinLine(RavidavuGame& game, const std::vector<Goods>& goods) {
  standStill(game);
  const std::vector<Entity> independents = independentsAt(game, goods);
  game->plot2 = &R::spinUpgradeStart;
  game.session.step();
  game.session.step();
  return independents;
}

TEST(RavidavuPlot2, ChoosingTheManeuverUpgradeAgainKeepsTheBaseAndStays) {
  RavidavuGame game;
  const std::vector<Entity> independents = chooseSpinLine(game, {{"gold"}, {"optic"}});
  RavidavuRedodi& s = game.scenario();
  ASSERT_EQ(s.plot2, &R::cleanupSpinners);
  s.plot2 = &R::spinUpgradeStart;
  game.session.step();
  game.session.step();
  EXPECT_EQ(s.plot2, &R::spinUpgradeStart);
  EXPECT_FALSE(s.spinUpgradeAvailable);
  EXPECT_EQ(s.spinBase, independents[1]);
}

TEST(RavidavuPlot2, WithoutASpinBaseTheLineGoesOnToTheCarriers) {
  RavidavuGame game;
  chooseSpinLine(game, {{"food"}, {"medicine"}});
  EXPECT_FALSE(game->spinUpgradeAvailable);
  EXPECT_FALSE(game->plot2reminder);
  EXPECT_EQ(game->plot2, &R::warpJamLineStart);
}

TEST(RavidavuPlot2, TheManeuverUpgradeIsBoughtShipByShipAndClosesTheLine) {
  RavidavuGame game;
  standStill(game);
  RavidavuRedodi& s = game.scenario();
  const Entity base = stationWithGoods(game, "Independent", {"optic"});
  s.spinBase = base;
  s.spinGood = "gold";
  s.spinUpgradeAvailable = true;
  s.plot2reminder = "Get ship maneuver upgrade";
  s.plot2 = &R::cleanupSpinners;
  const Entity first = dockedAt(game, base);
  const Entity second = dockedAt(game, base);
  first.setReputationPoints(0);
  const double turn = first.getRotationMaxSpeed();
  EXPECT_EQ(game.talk(first, base, {"Upgrade maneuverability"}), "You need to bring some gold for the upgrade");
  EXPECT_EQ(first.getRotationMaxSpeed(), turn);
  load(first, "gold", 2);
  RavidavuRedodi::fieldsOf(first).cargo = 0;
  EXPECT_EQ(game.talk(first, base, {"Upgrade maneuverability"}), "Upgraded maneuverability");
  EXPECT_DOUBLE_EQ(first.getRotationMaxSpeed(), turn * 1.5);
  EXPECT_TRUE(RavidavuRedodi::fieldsOf(first).spinUpgrade);
  EXPECT_EQ(aboard(first, "gold"), 1);
  EXPECT_EQ(RavidavuRedodi::fieldsOf(first).cargo, 1);
  game.talk(first, base);
  for (const std::string& reply : game.session.replies(first)) EXPECT_NE(reply, "Upgrade maneuverability");
  game.session.step();
  EXPECT_EQ(s.plot2, &R::cleanupSpinners) << "the second ship has not taken it";
  load(second, "gold");
  game.talk(second, base, {"Upgrade maneuverability"});
  game.session.step();
  EXPECT_EQ(s.plot2, &R::warpJamLineStart);
  EXPECT_FALSE(s.plot2reminder);
  EXPECT_EQ(s.warpJamLineTimer, 300);
  EXPECT_DOUBLE_EQ(first.getReputationPoints().value_or(0), 20) << "the crews' faction is paid once";
  EXPECT_TRUE(s.spinUpgradeAvailable) << "a ship that joins later can still buy it";
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
