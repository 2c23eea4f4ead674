// Patrol legs, their side-plot triggers, the status lines and the mission's ends.
#include <gtest/gtest.h>

#include "scenarios/scenario_54_patrol/patrol_game.h"

namespace tarnholm {
namespace {

using Legs = std::array<int, 3>;

TEST(PatrolLegs, CountOnlyTheStationsBehindOrLevel) {
  PatrolGame game;
  PatrolDuty& s = game.scenario();
  const double start = *game.player.getReputationPoints();
  game.dockAt(game.player, s.stationVelmora);
  EXPECT_EQ(game.legs(game.player), (Legs{1, 0, 0}));
  game.session.run(5);
  game.dockAt(game.player, s.stationVelmora);
  EXPECT_EQ(game.legs(game.player), (Legs{1, 0, 0})) << "re-docking adds nothing";
  game.dockAt(game.player, s.stationUtopiaPlanitia);
  EXPECT_EQ(game.legs(game.player), (Legs{1, 1, 0}));
  game.dockAt(game.player, s.stationTesquith);
  EXPECT_EQ(game.legs(game.player), (Legs{1, 1, 2}));
  EXPECT_EQ(*game.player.getReputationPoints(), start + 4);
  EXPECT_EQ(s.highestPatrolLeg, 2);
  EXPECT_EQ(s.plot2, &PatrolDuty::nuisance) << "leg 2 starts the nuisance raid";
  game.dockAt(game.player, s.stationVelmora);
  EXPECT_EQ(game.legs(game.player), (Legs{2, 1, 2}));
}

TEST(PatrolLegs, TriggerTheirSidePlotsByLength) {
  struct Case {
    std::string_view length;
    int leg;
    PatrolDuty::Step PatrolDuty::*slot;
    bool starts;
  };
  for (const Case& c : {Case{"Normal", 3, &PatrolDuty::plot8, true}, Case{"Short", 3, &PatrolDuty::plot8, false},
                        Case{"Normal", 4, &PatrolDuty::plot9, true}, Case{"Short", 4, &PatrolDuty::plot9, false},
                        Case{"Short", 5, &PatrolDuty::plot3, true}, Case{"Normal", 6, &PatrolDuty::plot10, true},
                        Case{"Short", 6, &PatrolDuty::plot10, false}, Case{"Normal", 7, &PatrolDuty::plot4, true},
                        Case{"Normal", 8, &PatrolDuty::plot5, true}}) {
    PatrolGame game({{"Length", std::string(c.length)}});
    game->highestPatrolLeg = c.leg;
    game->legTriggers();
    EXPECT_EQ(game.scenario().*c.slot != nullptr, c.starts) << c.length << " leg " << c.leg;
  }
}

TEST(PatrolLegs, GmStartPreventsASecondStart) {
  PatrolGame game;
  ASSERT_TRUE(game.session.pressGM("Start plot 9 ambush"));
  EXPECT_EQ(game->plot9, &PatrolDuty::attack4);
  game.session.step();
  const std::size_t ships = game->attack4list.size();
  EXPECT_GT(ships, 0u);
  game->highestPatrolLeg = 4;
  game->legTriggers();
  EXPECT_EQ(game->attack4list.size(), ships);
  EXPECT_NE(game->plot9, &PatrolDuty::attack4);
}

TEST(PatrolStatus, ShowsProgressAndTimer) {
  PatrolGame game;
  game.host().players().seatCrew(game.player, {"Relay"});
  patrol::PatrolShipFields& f = game->fieldsOf(game.player);
  f.patrolLegVelmora = 1;
  f.patrolLegUtopiaPlanitia = 1;
  f.patrolLegTesquith = 2;
  game.session.step();
  EXPECT_EQ(PatrolGame::widget(game.player, "mission_status"), "14% Complete +Tesquith");
  EXPECT_EQ(PatrolGame::widget(game.player, "mission_status_ops"), "") << "nobody at Operations";

  PatrolGame timed({{"Timed", "15"}});
  timed.host().players().seatCrew(timed.player, {"Relay"});
  EXPECT_EQ(timed->patrolGoal, 6);
  EXPECT_EQ(timed->ambushTime, 450);
  timed->gameTimeLimit = 845.05;
  timed.session.step();
  EXPECT_EQ(PatrolGame::widget(timed.player, "limit_status"), "Game Timer 14:05");
}

TEST(PatrolEnds, LosingAPatrolStationLosesFifteenSecondsLater) {
  PatrolGame game;
  game.session.destroy(game->stationTesquith);
  game.session.step();
  EXPECT_EQ(game->plot1, &PatrolDuty::defeated);
  EXPECT_TRUE(game.session.transcript().find("Tesquith station destroyed") != std::string::npos);
  game.session.run(14.5);
  EXPECT_FALSE(game.session.winner());
  game.session.run(1);
  EXPECT_EQ(game.session.winner(), "Radadir");
}

TEST(PatrolEnds, LosingEveryShipLosesAtOnceOnlyDuringThePatrol) {
  PatrolGame game;
  game.session.destroy(game.player);
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Radadir");

  PatrolGame later;
  later->plot1 = &PatrolDuty::afterPatrol;
  later->nuisanceList = later->spawnEnemies(900000, 900000, 1);
  later.session.destroy(later.player);
  later.session.run(2);
  EXPECT_FALSE(later.session.winner());
}

TEST(PatrolEnds, TheCleanUpWinsUnlessExtended) {
  PatrolGame game;
  game->patrolComplete = true;
  game->plot1 = &PatrolDuty::afterPatrol;
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_TRUE(game.played("audio/scenario/54/sa_54_AuthMBVictory.ogg"));

  PatrolGame extended({{"Length", "Extended"}});
  extended->plot1 = &PatrolDuty::afterPatrol;
  extended.session.step();
  EXPECT_FALSE(extended.session.winner());
  EXPECT_EQ(extended->plot1, &PatrolDuty::defendUtopia);
  EXPECT_EQ(extended->primaryOrders, "Defend Utopia Planitia");
}

// Destroys every ship of a wave once it has come.
void clearWave(PatrolGame& game, std::size_t wave) {
  for (const Entity ship : game->longWaveLists[wave]) game.session.destroy(ship);
}

TEST(PatrolEnds, TheDefenceHasFiveWavesTheThirdAfterTheFirstTwo) {
  PatrolGame game({{"Length", "Extended"}});
  game.session.pressGM("Skip to defend U.P.");
  game.session.run(121);
  EXPECT_EQ(game->longWave, 1);
  game.session.run(120);
  EXPECT_EQ(game->longWave, 2);
  game.session.run(300);
  EXPECT_EQ(game->longWave, 2) << "waves 1 and 2 still stand";
  clearWave(game, 0);
  clearWave(game, 1);
  game.session.run(121);
  EXPECT_EQ(game->longWave, 3);
  game.session.run(120);
  EXPECT_EQ(game->longWave, 4);
  game.session.run(120);
  EXPECT_EQ(game->longWave, 5);
  game.session.run(300);
  EXPECT_EQ(game->longWave, 6);
  for (std::size_t wave = 2; wave < 5; ++wave) clearWave(game, wave);
  game.session.run(121);
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

TEST(PatrolEnds, TheStrongholdGetsElevenReinforcements) {
  PatrolGame game({{"Length", "Extended"}, {"Murphy", "Hard"}});
  game.session.pressGM("Skip to destroy S.C.");
  game.session.step();
  ASSERT_TRUE(game->stationScarletCitadel.isValid());
  // Each reinforcement comes 300 s after the last and lowers the danger of the next by 0.1. The
  // countdown is brought close to its end, then stepped over it.
  int reinforcements = 0;
  for (int turn = 0; turn < 14; ++turn) {
    const double danger = game->scarletDanger;
    game->scarletTimer = 0.5;
    game.session.run(0.4);
    EXPECT_EQ(game->scarletDanger, danger) << "before the countdown ends";
    game.session.run(0.2);
    if (game->scarletDanger < danger) ++reinforcements;
    for (const Entity ship : game.all("CpuShip")) {
      if (ship.getTypeName() != "Defense platform") game.session.destroy(ship);
    }
  }
  EXPECT_EQ(reinforcements, 11);
  game.session.destroy(game->stationScarletCitadel);
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

TEST(PatrolEnds, ATimedGameAmbushesAtHalfTimeAndWinsAtTheEnd) {
  PatrolGame game({{"Timed", "15"}, {"Murphy", "Easy"}});
  game.player.setCanBeDestroyed(false);
  const double left = game->gameTimeLimit;
  for (int i = 0; i < 100; ++i) game.session.stepPaused();
  EXPECT_DOUBLE_EQ(game->gameTimeLimit, left) << "paused ticks advance nothing";
  game.session.run(449);
  EXPECT_EQ(game->plot7, &PatrolDuty::beforeAmbush);
  game.session.run(2);
  EXPECT_EQ(game->plot7, &PatrolDuty::afterAmbush);
  game.session.run(440);
  EXPECT_FALSE(game.session.winner());
  game.session.run(20);
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

}  // namespace
}  // namespace tarnholm

namespace tarnholm {
namespace {

TEST(PatrolAudio, UnpressedPlayButtonsGoAfterThreeMinutes) {
  PatrolGame game;
  game->setHolder(patrol::Audio::velmoraSensor, game.player);
  game->sendAudio(game->stationVelmora, game.player, patrol::Audio::velmoraSensor, "transcript");
  EXPECT_EQ(PatrolGame::widget(game.player, "playMsgFromVelmoraButton"), "|> VLMRSNSR003");
  game.session.run(179);
  EXPECT_EQ(PatrolGame::widget(game.player, "playMsgFromVelmoraButtonOps"), "|> VLMRSNSR003");
  game.session.run(2);
  EXPECT_EQ(PatrolGame::widget(game.player, "playMsgFromVelmoraButton"), "");
  EXPECT_EQ(PatrolGame::widget(game.player, "playMsgFromVelmoraButtonOps"), "");
}

}  // namespace
}  // namespace tarnholm
