// The goal test: which minefields close a gap on each Murphy level, the two checks in a row that
// meet it, and the ends that the checks decide.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "scenarios/scenario_50_gaps/gaps_game.h"

namespace tarnholm::testing_gaps {
namespace {

struct MinePlace {
  double t;
  double r;
};

// Twelve mines on a circle of 1400 about the centre, none on the centre line.
std::vector<MinePlace> spreadOut() {
  std::vector<MinePlace> places;
  for (int n = 0; n < 12; ++n) {
    const double angle = (15 + 30 * n) * 3.14159265358979 / 180;
    places.push_back({1400 * std::cos(angle), 1400 * std::sin(angle)});
  }
  return places;
}
std::vector<MinePlace> repeated(MinePlace place, int count) { return std::vector<MinePlace>(static_cast<std::size_t>(count), place); }
std::vector<MinePlace> joined(std::vector<MinePlace> a, const std::vector<MinePlace>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Three mines in each Hard section: t from 0 to 750, -750 to 0, below -750 and above 750.
std::vector<MinePlace> threePerSection(double r = 0) {
  std::vector<MinePlace> places;
  for (const double t : {100.0, 400.0, 700.0, 800.0, 1000.0, 1300.0}) {
    places.push_back({t, r});
    places.push_back({-t, r});
  }
  return places;
}

TEST(GapsChecks, EachLevelsRuleClosesAGapOrNot) {
  const struct {
    const char* murphy;
    const char* what;
    std::vector<MinePlace> mines;
    bool closed;
    int total;
  } cases[] = {
      {"Easy", "twelve piled on the centre", repeated({0, 0}, 12), true, 12},
      {"Easy", "twelve spread over the circle", spreadOut(), true, 12},
      {"Easy", "eleven", repeated({300, 0}, 11), false, 11},
      {"Easy", "eleven inside, one just outside", joined(repeated({300, 0}, 11), {{1501, 0}}), false, 11},
      {"Normal", "six and six", joined(repeated({200, 0}, 6), repeated({-200, 0}, 6)), true, 12},
      {"Normal", "eleven and one", joined(repeated({200, 0}, 11), {{-200, 0}}), false, 12},
      {"Normal", "six and five, one on the line",
       joined(joined(repeated({200, 0}, 6), repeated({-200, 0}, 5)), {{0, 300}}), false, 12},
      {"Normal", "six and six across the band", joined(repeated({200, 1000}, 6), repeated({-200, -1000}, 6)), true,
       12},
      {"Hard", "three in each section", threePerSection(), true, 12},
      {"Hard", "three in each section, 370 off the line", threePerSection(370), true, 12},
      {"Hard", "three in each section, 400 off the line", threePerSection(400), false, 12},
      {"Hard", "six and six in the middle sections only", joined(repeated({300, 0}, 6), repeated({-300, 0}, 6)),
       false, 12},
      {"Hard", "sections at exactly 750",
       joined(joined(repeated({750, 0}, 3), repeated({-750, 0}, 3)),
              joined(repeated({-1000, 0}, 3), repeated({1000, 0}, 3))),
       true, 12},
  };
  for (const auto& c : cases) {
    for (const Gap gap : kAllGaps) {
      GapsGame game({{"Murphy", c.murphy}});
      for (const MinePlace& place : c.mines) mineAt(game, gap, place.t, place.r);
      EXPECT_EQ(game->checkGap(gap), c.closed) << c.murphy << ": " << c.what << " at gap " << static_cast<int>(gap);
      EXPECT_EQ(game->gapState(gap).ObjCount, c.total) << c.murphy << ": " << c.what;
    }
  }
}

TEST(GapsChecks, TheCountsLandInTheirSidesAndSections) {
  GapsGame normal({{"Murphy", "Normal"}});
  for (const MinePlace place : {MinePlace{0, 100}, MinePlace{10, 0}, MinePlace{-10, 0}, MinePlace{-20, 0}}) {
    mineAt(normal, Gap::east, place.t, place.r);
  }
  normal->checkGap(Gap::east);
  EXPECT_EQ(normal->gapState(Gap::east).ObjCount, 4);
  EXPECT_EQ(normal->gapState(Gap::east).div1, (std::array<int, 2>{1, 2}));
  EXPECT_EQ(normal->gapState(Gap::east).div2, (std::array<int, 4>{}));

  GapsGame hard({{"Murphy", "Hard"}});
  const MinePlace places[] = {{750, 0}, {-750, 0}, {751, 0}, {751, 0}, {-751, 0}, {0, 0}, {100, 374}, {100, -375}};
  for (const MinePlace place : places) mineAt(hard, Gap::north, place.t, place.r);
  hard->checkGap(Gap::north);
  EXPECT_EQ(hard->gapState(Gap::north).ObjCount, 8);
  EXPECT_EQ(hard->gapState(Gap::north).div2, (std::array<int, 4>{2, 1, 1, 2}));
  EXPECT_EQ(hard->gapState(Gap::north).div1, (std::array<int, 2>{}));
}

TEST(GapsChecks, MinesOfAnyOwnerCount) {
  GapsGame game({{"Murphy", "Easy"}});
  const Entity enemy = game->CpuShip().setFaction("Radadir").setTemplate("Adder MK5").setPosition(0, 80000);
  const Entity owners[] = {Entity(), game->player, enemy};
  for (int n = 0; n < 12; ++n) {
    const Entity mine = mineAt(game, Gap::west, 100.0 * n - 600);
    mine.getOrCreate<DelayedExplodeOnTouch>()->owner = owners[n % 3];
  }
  EXPECT_TRUE(game->checkGap(Gap::west));
}

TEST(GapsChecks, AGapIsMetAtTheSecondTrueCheckInARow) {
  GapsGame game;
  playToOrders(game);
  closeSides(game, Gap::north);
  playToRefresh(game);
  EXPECT_TRUE(game->gapState(Gap::north).Closed);
  EXPECT_FALSE(game->gapState(Gap::north).Met);
  EXPECT_EQ(game->gapState(Gap::south).ObjCount, 0);
  const std::string home = game->homeStation.getCallSign();
  playToRefresh(game);
  EXPECT_TRUE(game->gapState(Gap::north).Met);
  EXPECT_EQ(GapsGame::lastLogEntry(game->player),
            "Congratulations, You've closed the gap at heading 0 from " + home);
  EXPECT_EQ(game->primaryOrders, "Lay minefield across each gap in surrounding asteroids. North gap closed.");
  // Met is final: the mines can go.
  for (const Entity mine : game.all("Mine")) mine.destroy();
  playToRefresh(game);
  EXPECT_TRUE(game->gapState(Gap::north).Met);
  EXPECT_EQ(game->gapState(Gap::north).ObjCount, 12);
}

TEST(GapsChecks, AMineLostBetweenTheTwoChecksSendsTheGapBackToOpen) {
  GapsGame game;
  playToOrders(game);
  closeSides(game, Gap::south);
  playToRefresh(game);
  ASSERT_TRUE(game->gapState(Gap::south).Closed);
  game.all("Mine").front().destroy();
  playToRefresh(game);
  EXPECT_FALSE(game->gapState(Gap::south).Closed);
  EXPECT_FALSE(game->gapState(Gap::south).Met);
  mineAt(game, Gap::south, 1000);
  playToRefresh(game);
  EXPECT_FALSE(game->gapState(Gap::south).Met);
  playToRefresh(game);
  EXPECT_TRUE(game->gapState(Gap::south).Met);
}

TEST(GapsChecks, AllFourMetWithoutATimeLimitWinsWithTheLinesSouthNorthWestEast) {
  GapsGame game;
  playToOrders(game);
  const double reputation = *game->player.getReputationPoints();
  for (const Gap gap : kAllGaps) closeSides(game, gap);
  playToRefresh(game);
  EXPECT_FALSE(game.session.winner());
  playToRefresh(game);
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  const std::string home = game->homeStation.getCallSign();
  const std::vector<std::string> log = GameSession::shipLog(game->player);
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
            (std::vector<std::string>{"Congratulations, You've closed the gap at heading 180 from " + home,
                                      "Congratulations, You've closed the gap at heading 0 from " + home,
                                      "Congratulations, You've closed the gap at heading 270 from " + home,
                                      "Congratulations, You've closed the gap at heading 90 from " + home}));
  EXPECT_EQ(game->primaryOrders,
            "Lay minefield across each gap in surrounding asteroids. South gap closed. North gap closed. West gap "
            "closed. East gap closed.");
  EXPECT_DOUBLE_EQ(*game->player.getReputationPoints(), reputation + 4 * 14);
}

TEST(GapsChecks, AMetGapPaysLessReputationTheHarderMurphyIs) {
  const struct {
    const char* murphy;
    double reward;
  } cases[] = {{"Easy", 17}, {"Normal", 14}, {"Hard", 8}};
  for (const auto& c : cases) {
    GapsGame game({{"Murphy", c.murphy}});
    playToOrders(game);
    closeSections(game, Gap::east);
    const double before = *game->player.getReputationPoints();
    playToRefresh(game);
    playToRefresh(game);
    ASSERT_TRUE(game->gapState(Gap::east).Met) << c.murphy;
    EXPECT_DOUBLE_EQ(*game->player.getReputationPoints(), before + c.reward) << c.murphy;
  }
}

TEST(GapsChecks, WithATimeLimitTheFourthGapOpensTheBasesPhase) {
  GapsGame game({{"Timed", "30"}});
  const Entity second = game->PlayerSpaceship().setTemplate("Atlantis").setPosition(0, 3000);
  game.session.stepPaused();
  playToOrders(game);
  for (const Gap gap : kAllGaps) closeSides(game, gap);
  playToRefresh(game);
  const double first_before = *game->player.getReputationPoints();
  playToRefresh(game);
  EXPECT_FALSE(game.session.winner());
  EXPECT_EQ(game->plot1, &RingGaps::destroyEnemyBases);
  EXPECT_EQ(game->plot1name, "destroyEnemyBases");
  // Both ships share the faction's points: 4 gaps for the mine layer, then 100 for each ship.
  EXPECT_DOUBLE_EQ(*game->player.getReputationPoints(), first_before + 4 * 14 + 2 * 100);
  const std::string home = game->homeStation.getCallSign();
  const std::string order = "You've closed the gaps. Now for the Quixotic part: go destroy the enemy bases surrounding "
                            "us while keeping " + home + " alive. You'll find them straight out from the gaps";
  EXPECT_EQ(GapsGame::lastLogEntry(game->player), order);
  EXPECT_EQ(GapsGame::lastLogEntry(second), order);
  EXPECT_EQ(game->primaryOrders, "Protect " + home + ". Destroy enemy bases straight out from gaps");
}

class GapsBasesPhase : public testing::Test {
 protected:
  GapsBasesPhase() : game({{"Timed", "30"}}) {
    game->plot1 = &RingGaps::destroyEnemyBases;
    game->plot2 = nullptr;
  }
  GapsGame game;
};

TEST_F(GapsBasesPhase, AllFourBasesDestroyedWin) {
  for (std::size_t n = 0; n + 1 < game->enemyStationList.size(); ++n) game->enemyStationList[n].destroy();
  game.session.run(1);
  EXPECT_FALSE(game.session.winner());
  game->enemyStationList.back().destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

TEST_F(GapsBasesPhase, TheHomeStationLostLosesWhateverMinesAreAboard) {
  ASSERT_GT(game->player.getWeaponStorage("Mine"), 0);
  game->homeStation.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Radadir");
}

TEST(GapsChecks, TheHomeStationLostWithNoMineAboardLosesAtTheNextCheck) {
  GapsGame game;
  playToOrders(game);
  game->homeStation.destroy();
  playToRefresh(game);
  EXPECT_FALSE(game.session.winner());
  game->player.setWeaponStorage("Mine", 0);
  playToRefresh(game);
  EXPECT_EQ(game.session.winner(), "Radadir");
}

TEST(GapsChecks, BeforeTheFirstRefreshNoGapHasCounts) {
  GapsGame game;
  playToOrders(game);
  game.session.run(game->gapCheckInterval - 0.5);
  for (const Gap gap : kAllGaps) {
    EXPECT_EQ(game->gapState(gap).ObjCount, -1);
    EXPECT_EQ(game->gapState(gap).div1, (std::array<int, 2>{}));
  }
  game.session.run(1);
  for (const Gap gap : kAllGaps) EXPECT_EQ(game->gapState(gap).ObjCount, 0);
}

}  // namespace
}  // namespace tarnholm::testing_gaps
