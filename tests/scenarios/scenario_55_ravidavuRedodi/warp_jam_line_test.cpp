// The end of plot 2: the carrier line between the target and the crews, what springs it, and the
// jammers and fleets it releases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenarios/scenario_55_ravidavuRedodi/plot_stations.h"

namespace tarnholm::ravidavu_test {
namespace {

using R = RavidavuRedodi;

// The warp jammers of the world, in creation order.
std::vector<Entity> jammersOf(RavidavuGame& game) {
  std::vector<Entity> found;
  for (const Entity& e : game.host().getAllObjects<Entity>()) {
    if (e.get<WarpJammerRecord>()) found.push_back(e);
  }
  return found;
}

// The carrier line launched at the ship, which stands far off the map; `before` gets the number
// of CPU ships before the launch.
Entity launchedLine(RavidavuGame& game, std::size_t* before = nullptr) {
  standStill(game);
  RavidavuRedodi& s = game.scenario();
  const Entity ship = shipAt(game, "Atlantis", kPlot4X, kPlot4Y);
  game.session.step();  // the first tick places the target's platforms
  if (before) *before = game.all("CpuShip").size();
  s.plot2 = &R::warpJamLineStart;
  s.warpJamLineTimer = 0.12;
  game.session.step();
  game.session.step();
  EXPECT_EQ(s.plot2, &R::warpJamLineStart) << "the wait is not over";
  game.session.step();
  EXPECT_EQ(s.plot2, &R::warpJamLineSpring);
  return ship;
}

TEST(RavidavuWarpJamLine, FiveCarriersWithFourEscortsEachFlyAtTheShip) {
  RavidavuGame game;
  std::size_t before = 0;
  launchedLine(game, &before);
  RavidavuRedodi& s = game.scenario();
  EXPECT_EQ(game.all("CpuShip").size() - before, 25U);
  const Vec2 target = *s.targetEnemyStation.getPosition();
  const Vec2 mid{(target.x + kPlot4X) / 2, (target.y + kPlot4Y) / 2};
  struct Row {
    Entity carrier;
    double dx, dy;
  };
  for (const Row& row : {Row{s.wjCenter, 0, 0}, Row{s.wjP1, 20000, 20000}, Row{s.wjP2, -20000, -20000},
                         Row{s.wjP3, 20000, -20000}, Row{s.wjP4, -20000, 20000}}) {
    EXPECT_EQ(row.carrier.getTypeName(), "Phobos M3");
    EXPECT_EQ(row.carrier.getFaction(), "Radadir");
    EXPECT_EQ(RavidavuGame::orderOf(row.carrier), AiOrder::FlyTowardsBlind);
    const Vec2 aim = row.carrier.get<AiController>()->order_target_location;
    EXPECT_NEAR(aim.x, kPlot4X + row.dx, 1);
    EXPECT_NEAR(aim.y, kPlot4Y + row.dy, 1);
    EXPECT_LT(std::hypot(row.carrier.getPosition()->x - mid.x - row.dx, row.carrier.getPosition()->y - mid.y - row.dy), 500);
  }
  int escorts = 0;
  for (const Entity escort : game.all("CpuShip")) {
    if (orderTarget(escort) != s.wjP3) continue;
    ++escorts;
    EXPECT_EQ(RavidavuGame::orderOf(escort), AiOrder::DefendTarget);
    EXPECT_EQ(escort.getFaction(), "Radadir");
  }
  EXPECT_EQ(escorts, 4);
}

struct SpringCase {
  double ship_off;
  double home_off;
  bool springs;
};

TEST(RavidavuWarpJamLine, TheLineSpringsStrictlyWithinTenThousand) {
  const SpringCase cases[] = {
      {10000, 50000, false},
      {9999, 50000, true},
      {50000, 10000, false},
      {50000, 9999, true},
  };
  for (const SpringCase& c : cases) {
    RavidavuGame game;
    const Entity ship = launchedLine(game);
    RavidavuRedodi& s = game.scenario();
    const Entity home = stationWithGoods(game, "Diver Uvud", {});
    s.homeStation = home;
    const Vec2 centre{-500000, -500000};
    s.wjCenter.setPosition(centre.x, centre.y).orderIdle();
    ship.setPosition(centre.x + c.ship_off, centre.y);
    home.setPosition(centre.x, centre.y + c.home_off);
    game.session.step();
    EXPECT_EQ(s.plot2 == &R::warpJamLineRelease, c.springs) << c.ship_off << " " << c.home_off;
  }
}

TEST(RavidavuWarpJamLine, TheLossOfTheCentreCarrierSpringsTheLine) {
  RavidavuGame game;
  launchedLine(game);
  game->wjCenter.destroy();
  game.session.step();
  EXPECT_EQ(game->plot2, &R::warpJamLineRelease);
}

TEST(RavidavuWarpJamLine, TheReleaseJamsAtEachCarrierAndSendsThreeFleets) {
  RavidavuGame game;
  launchedLine(game);
  RavidavuRedodi& s = game.scenario();
  s.wjP2.destroy();
  const Vec2 home = *s.homeStation.getPosition();
  const std::size_t before = game.all("CpuShip").size();
  s.plot2 = &R::warpJamLineRelease;
  game.session.step();
  const std::vector<Entity> jammers = jammersOf(game);
  ASSERT_EQ(jammers.size(), 4U) << "a lost carrier leaves no jammer";
  for (const Entity jammer : jammers) {
    EXPECT_EQ(jammer.getFaction(), "Radadir");
    EXPECT_EQ(jammer.getRange(), 20000);
  }
  EXPECT_EQ(*jammers[0].getPosition(), *s.wjCenter.getPosition());
  EXPECT_EQ(RavidavuGame::orderOf(s.wjP4), AiOrder::StandGround);
  EXPECT_EQ(s.plot2, nullptr);
  EXPECT_EQ(s.plot2name, "");
  std::vector<Entity> fleets = game.all("CpuShip");
  fleets.erase(fleets.begin(), fleets.begin() + static_cast<std::ptrdiff_t>(before));
  ASSERT_FALSE(fleets.empty());
  int attacking = 0;
  int closing = 0;
  int roaming = 0;
  for (const Entity ship : fleets) {
    EXPECT_EQ(ship.getFaction(), "Dizede");
    const double off = std::hypot(ship.getPosition()->x - home.x, ship.getPosition()->y - home.y);
    EXPECT_GT(off, 24000);
    EXPECT_LT(off, 41000);
    const AiOrder order = RavidavuGame::orderOf(ship);
    attacking += order == AiOrder::Attack && orderTarget(ship) == s.homeStation;
    closing += order == AiOrder::FlyTowards;
    roaming += order == AiOrder::Roaming;
  }
  EXPECT_GT(attacking, 0);
  EXPECT_GT(closing, 0);
  EXPECT_GT(roaming, 0);
  EXPECT_EQ(attacking + closing + roaming, static_cast<int>(fleets.size()));
}

TEST(RavidavuWarpJamLine, WithoutTheHomeStationTheReleaseOnlyJams) {
  RavidavuGame game;
  launchedLine(game);
  RavidavuRedodi& s = game.scenario();
  s.homeStation.destroy();
  s.plot1 = nullptr;
  const std::size_t before = game.all("CpuShip").size();
  s.plot2 = &R::warpJamLineRelease;
  game.session.step();
  EXPECT_EQ(jammersOf(game).size(), 5U);
  EXPECT_EQ(game.all("CpuShip").size(), before);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
