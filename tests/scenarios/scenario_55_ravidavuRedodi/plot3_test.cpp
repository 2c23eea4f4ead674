// Plot 3: seven transitions, each an intelligence interval after the loss of the fleet before,
// their messages, orders and fleets, and the rewards of the first two waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_55_ravidavuRedodi/plot_stations.h"

namespace tarnholm::ravidavu_test {
namespace {

using R = RavidavuRedodi;

// The transition's wait is run down from just above 0, so that it fires on the third tick.
void runTransitionDown(RavidavuGame& game) {
  game->hunterTransitionTimer = 0.12;
  game.session.step();
  game.session.step();
  ASSERT_EQ(game->plot3name.rfind("hunterTransition", 0), 0U) << "still waiting";
  game.session.step();
}

constexpr R::Step kTransitions[] = {&R::hunterTransition<1>, &R::hunterTransition<2>, &R::hunterTransition<3>,
                                    &R::hunterTransition<4>, &R::hunterTransition<5>, &R::hunterTransition<6>,
                                    &R::hunterTransition<7>};

struct Expected {
  std::string message;
  std::string orders;
};

TEST(RavidavuPlot3, SevenTransitionsEachAfterItsFleetIsGoneAndOnlyTwoPay) {
  RavidavuGame game;
  standStill(game);
  RavidavuRedodi& s = game.scenario();
  const Entity ship = shipAt(game, "Atlantis", kPlot4X, kPlot4Y);
  ship.setReputationPoints(0);
  s.dangerValue = 1.44;
  s.ef3 = R::Fleet{};
  s.plot3 = &R::destroyef3;
  const std::vector<Entity>& enemies = s.enemyStationList;
  ASSERT_GE(enemies.size(), 7U);
  const std::string base4 = enemies[3].getSectorName();
  const std::string base5 = enemies[4].getSectorName();
  const std::string base6 = enemies[5].getSectorName();
  const std::string target = s.targetEnemyStation.getSectorName();
  const std::string target_name = s.targetEnemyStation.getCallSign();
  const Expected expected[] = {
      {"The enemy activity has been traced back to enemy bases nearby. Find these bases and stop these incursions. "
       "Threat Assessment: 1.4",
       "Find enemy bases. Stop enemy incursions. TA:1.4"},
      {"Radadir prefect Ghalontor has moved to one of the enemy stations. Destroy that station and the Radadir "
       "incursion will crumble. Threat Assessment: 1.4",
       "Destroy enemy base with Prefect Ghalontor aboard. TA:1.4"},
      {"Enemy base located in " + base4 + ". Others expected nearby. Threat Assessment: 1.4",
       "Destroy enemy base possibly near " + base4 + " with Prefect Ghalontor aboard. TA:1.4"},
      {"Another enemy base located in " + base5 + ". Others expected nearby. Threat Assessment: 1.4",
       "Destroy enemy base possibly near " + base4 + " or " + base5 + " with Prefect Ghalontor aboard. TA:1.4"},
      {"Another enemy base located in " + base6 + ". Others expected nearby. Threat Assessment: 1.4",
       "Destroy enemy base possibly near " + base4 + ", " + base5 + " or " + base6 +
           " with Prefect Ghalontor aboard. TA:1.4"},
      {"Another enemy base located in " + target + ". Others expected nearby: Threat Assessment: 1.4",
       "Destroy enemy base possibly near " + target + ", " + base4 + ", " + base5 + " or " + base6 +
           " with Prefect Ghalontor aboard. TA:1.4"},
      {"We confirmed Prefect Ghalontor is aboard enemy station " + target_name + " in " + target +
           ". Threat Assessment: 1.4",
       "Destroy enemy base " + target_name + " in " + target + ". TA:1.4"},
  };
  const Vec2 home = *s.homeStation.getPosition();
  for (int n = 1; n <= 7; ++n) {
    const double paid = ship.getReputationPoints().value_or(0);
    destroyAll(s.ef3);
    game.session.step();
    EXPECT_EQ(s.plot3name, n == 1 ? std::string("destroyef3") : "destroyef3v" + std::to_string(n));
    EXPECT_EQ(s.plot3, kTransitions[n - 1]);
    EXPECT_EQ(s.hunterTransitionTimer, 300) << "the interval begins when the fleet is gone";
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0) - paid, n <= 2 ? 20 : 0) << n;
    runTransitionDown(game);
    const Expected& e = expected[n - 1];
    EXPECT_EQ(RavidavuGame::lastLogEntry(ship), e.message) << n;
    EXPECT_EQ(s.secondaryOrders, e.orders) << n;
    EXPECT_EQ(s.plot3name, "hunterTransition" + std::to_string(n));
    game.session.step();
    EXPECT_EQ(s.plot3name, "destroyef3v" + std::to_string(n + 1));
    ASSERT_TRUE(s.ef3 && !s.ef3->empty());
    for (const Entity pursuer : *s.ef3) {
      EXPECT_EQ(pursuer.getFaction(), "Dizede");
      EXPECT_EQ(RavidavuGame::orderOf(pursuer), AiOrder::FlyTowards);
    }
    const Vec2 aim = s.ef3->front().get<AiController>()->order_target_location;
    EXPECT_NEAR(aim.x, home.x, 1);
    EXPECT_NEAR(aim.y, home.y, 1);
  }
  destroyAll(s.ef3);
  game.session.step();
  EXPECT_EQ(s.plot3, nullptr);
  EXPECT_EQ(s.secondaryOrders, expected[6].orders) << "the last orders stay";
}

struct IntervalCase {
  std::string_view time;
  double interval;
};

TEST(RavidavuPlot3, TheIntervalFollowsTheTimeSetting) {
  for (const IntervalCase& c : {IntervalCase{"Unlimited", 300}, IntervalCase{"30min", 200}}) {
    RavidavuGame game({{"Time", std::string(c.time)}});
    standStill(game);
    RavidavuRedodi& s = game.scenario();
    s.plot6 = nullptr;
    shipAt(game, "Atlantis", kPlot4X, kPlot4Y);
    s.ef3 = R::Fleet{};
    s.plot3 = &R::destroyef3;
    game.session.step();
    const int ticks = static_cast<int>(c.interval / GameSession::kStep);
    for (int i = 0; i < ticks - 2; ++i) game.session.step();
    EXPECT_EQ(s.secondaryOrders, "") << c.time << ": not before the interval is over";
    game.session.step();
    game.session.step();
    game.session.step();
    EXPECT_NE(s.secondaryOrders, "") << c.time;
  }
}

TEST(RavidavuPlot3, ABaseGoneBeforeItsRevealGivesWayToTheNextOrTheTarget) {
  RavidavuGame game;
  standStill(game);
  RavidavuRedodi& s = game.scenario();
  shipAt(game, "Atlantis", kPlot4X, kPlot4Y);
  std::vector<Entity>& enemies = s.enemyStationList;
  ASSERT_GE(enemies.size(), 7U);
  enemies[3].destroy();
  s.plot3 = &R::hunterTransition<3>;
  runTransitionDown(game);
  EXPECT_EQ(s.enemyInt4, enemies[4]);
  s.plot3 = &R::hunterTransition<4>;
  runTransitionDown(game);
  EXPECT_EQ(s.enemyInt5, enemies[4]) << "the fifth can be named twice";
  const std::string sector = enemies[4].getSectorName();
  EXPECT_NE(s.secondaryOrders.find(sector + " or " + sector), std::string::npos) << s.secondaryOrders;
  for (std::size_t i = 5; i < enemies.size(); ++i) {
    if (enemies[i] != s.targetEnemyStation) enemies[i].destroy();
  }
  s.plot3 = &R::hunterTransition<5>;
  runTransitionDown(game);
  EXPECT_EQ(s.enemyInt6, s.targetEnemyStation);
  // A revealed base that is gone is named where it stood.
  enemies[4].destroy();
  s.plot3 = &R::hunterTransition<6>;
  runTransitionDown(game);
  EXPECT_NE(s.secondaryOrders.find(", " + sector + ", " + sector + " or "), std::string::npos) << s.secondaryOrders;
}

TEST(RavidavuPlot3, DestroyingTheTargetBeforeItIsRevealedStillWins) {
  RavidavuGame game;
  standStill(game);
  RavidavuRedodi& s = game.scenario();
  shipAt(game, "Atlantis", kPlot4X, kPlot4Y);
  s.plot3 = &R::hunterTransition<1>;
  s.hunterTransitionTimer = 300;
  s.plot1 = &R::pressureWaves;
  s.waveTimer = 1000;
  s.targetEnemyStation.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(s.secondaryOrders, "");
}

TEST(RavidavuPlot3, WithoutTheHomeStationATransitionStillTellsButSendsNoFleet) {
  RavidavuGame game;
  standStill(game);
  RavidavuRedodi& s = game.scenario();
  const Entity ship = shipAt(game, "Atlantis", kPlot4X, kPlot4Y);
  game.session.step();  // the first tick places the target's platforms
  s.homeStation.destroy();
  const std::size_t before = game.all("CpuShip").size();
  s.plot3 = &R::hunterTransition<2>;
  runTransitionDown(game);
  EXPECT_EQ(s.secondaryOrders.rfind("Destroy enemy base with Prefect Ghalontor aboard.", 0), 0U);
  EXPECT_EQ(RavidavuGame::logEntriesStartingWith(ship, "Radadir prefect Ghalontor"), 1);
  EXPECT_EQ(game.all("CpuShip").size(), before);
  EXPECT_EQ(s.plot3, &R::destroyef3v<3>);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
