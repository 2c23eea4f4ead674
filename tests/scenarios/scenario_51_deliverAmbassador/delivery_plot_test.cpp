// The delivery plot along its whole path, from the chase to the welcome at Goltin 7, and the
// revolution that loses the ambassador when the ship comes too late.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_51_deliverAmbassador/ambassador_game.h"

namespace tarnholm::testing_ambassador {
namespace {

using ambassador::Playback;

bool buttonShown(AmbassadorGame& game, std::string_view key) { return widget(game->player, key) != nullptr; }

TEST(AmbassadorPlot, TheChaseEndsOnlyBeyond6000) {
  for (const double gap : {6000.0, 6001.0}) {
    AmbassadorGame game;
    for (const Entity chaser : game->radadirChaserList) {
      chaser.orderIdle();
      placeBeside(chaser, game->player, gap);
    }
    game.session.step();
    EXPECT_EQ(game->askForOrders, "orders");
    EXPECT_EQ(game->radadirChaserCount, 2u);
    EXPECT_EQ(game->plot1 == &DeliverAmbassador::getAmbassador, gap > 6000) << gap;
  }
}

TEST(AmbassadorPlot, TheCommanderSendsTheShipToBalindorPrime) {
  AmbassadorGame game;
  shakeOffChasers(game);
  const Entity player = game->player;
  EXPECT_EQ(AmbassadorGame::logEntriesReading(
                player, "Audio message received. Auto-transcribed into log. Stored for playback: CMDMICHL012"),
            1);
  EXPECT_EQ(AmbassadorGame::logEntriesReading(player, "[CMDMICHL012](Commander Michael) Damocles, avoid contact where "
                                                      "possible. Get ambassador Gremus at Balindor Prime"),
            1);
  const ConsoleWidget* button = widget(player, "play_msg_michael_button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->caption, "|> CMDMICHL012");
  EXPECT_EQ(game->balindorPrime.getCallSign(), "Balindor Prime");
  EXPECT_EQ(game->balindorPrime.getPosition(), (Vec2{-50500, 84000}));
  EXPECT_EQ(game->plot2, &DeliverAmbassador::revolutionFomenting);
  EXPECT_EQ(game->plot3, &DeliverAmbassador::balindorInterceptor);
  EXPECT_EQ(game->playerFields().location_help.at("askForBalindorLocation"), "ready");
  const auto relay = *game->bpcommnex.get<ambassador::RelayFields>();
  EXPECT_DOUBLE_EQ(relay.bp_angle, 270 + 0.25 * GameSession::kStep);
  EXPECT_DOUBLE_EQ(relay.bp_distance, 3000);
}

TEST(AmbassadorPlot, TheAmbassadorComesAboardWithin3300) {
  for (const double gap : {3299.0, 3301.0}) {
    AmbassadorGame game;
    shakeOffChasers(game);
    placeBeside(game->player, game->balindorPrime, gap);
    const double before = game->player.getReputationPoints().value_or(0);
    game.session.step();
    const bool aboard = gap < 3300;
    EXPECT_EQ(game->ambassadorEscapedBalindor, aboard) << gap;
    EXPECT_EQ(game->ningling.isValid(), aboard) << gap;
    if (!aboard) continue;
    EXPECT_EQ(game->plot1, &DeliverAmbassador::gotoNingling);
    EXPECT_EQ(game->plot3, &DeliverAmbassador::ningAttack);
    EXPECT_DOUBLE_EQ(game->player.getReputationPoints().value_or(0) - before, 50);
    EXPECT_EQ(game->stationList.back(), game->ningling);
    EXPECT_EQ(game->ningling.getPosition(), (Vec2{12200, -62600}));
  }
}

TEST(AmbassadorPlot, TheWholePathEndsInTheDiverUvudVictory) {
  AmbassadorGame game;
  collectFromNingling(game);
  const Entity player = game->player;
  EXPECT_EQ(player.getTypeName(), "Flavia P. Falcon MK2");
  EXPECT_EQ(AmbassadorGame::logEntriesReading(
                player, "Reconfigured beam weapons: pointed one forward and increased its range and narrowed its focus"),
            1);
  EXPECT_DOUBLE_EQ(player.getBeamWeaponRange(1), 1600);
  EXPECT_DOUBLE_EQ(player.getBeamWeaponDirection(0), 180);
  EXPECT_DOUBLE_EQ(player.getImpulseMaxSpeed().forward, 75);
  EXPECT_DOUBLE_EQ(player.getImpulseMaxSpeed().reverse, 75);
  EXPECT_EQ(game->goltin.getCallSign(), "Goltin 7");
  EXPECT_EQ(game->plot2, &DeliverAmbassador::lastSabotage);
  EXPECT_EQ(game->plot3, &DeliverAmbassador::artifactResearch);

  // First arrival without research: the ambassador asks for it.
  game.session.undock(player);
  game.session.step();
  placeBeside(player, game->goltin, 3200);
  game.session.step();
  EXPECT_EQ(game->plot1, &DeliverAmbassador::departForResearch);
  EXPECT_EQ(game.session.winner(), std::nullopt);
  // Away past 30000, research done at Pangora, and back.
  ASSERT_TRUE(game.session.dockAt(player, game->stationPangora));
  game.session.step();
  EXPECT_EQ(game->plot1, &DeliverAmbassador::goltinAndResearch);
  ASSERT_TRUE(game->nPangora.isValid());
  game->nPangora.setScannedByFaction("Diver Uvud", true);
  game.session.step();
  EXPECT_EQ(game->artifact_research_count, 1);
  game.session.undock(player);
  game.session.step();
  placeBeside(player, game->goltin, 3200);
  game.session.step();
  EXPECT_EQ(game->plot1, &DeliverAmbassador::finalMessage);
  EXPECT_EQ(game.lastMessage(), "Goltin 7 welcomes ambassador Gremus");
  const double welcome = game.session.time();
  ASSERT_TRUE(game.session.runUntilVictory(30));
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_GT(game.session.time() - welcome, 20);
  EXPECT_LT(game.session.time() - welcome, 20.5);
}

TEST(AmbassadorPlot, AShipThatStaysDockedHearsTheAmbassadorOnlyAfterUndocking) {
  AmbassadorGame game;
  pickUpAmbassador(game);
  ASSERT_TRUE(game.session.dockAt(game->player, game->ningling));
  game.session.run(320);
  EXPECT_EQ(game->plot1, &DeliverAmbassador::waitForAmbassador);
  game.session.undock(game->player);
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot1 == &DeliverAmbassador::waitForAmbassador; }, 10));
  EXPECT_EQ(game->plot1, &DeliverAmbassador::getFromNingling);
  EXPECT_TRUE(buttonShown(game, "play_msg_gremus_3_button"));
}

TEST(AmbassadorPlot, OnHardTheRefitLeavesTheImpulseAlone) {
  AmbassadorGame game({{"Difficulty", "Hard"}});
  const double before = game->player.getImpulseMaxSpeed().forward;
  collectFromNingling(game);
  EXPECT_DOUBLE_EQ(game->player.getImpulseMaxSpeed().forward, before);
  EXPECT_EQ(game->player.getTypeName(), "Flavia P. Falcon MK2");
}

TEST(AmbassadorPlot, ComingLateLosesTheAmbassadorAndTheGame) {
  AmbassadorGame game;
  shakeOffChasers(game);
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot2 == &DeliverAmbassador::revolutionFomenting; }, 62));
  EXPECT_TRUE(buttonShown(game, "play_msg_gremus_1_button"));
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot2 == &DeliverAmbassador::revolutionOccurs; }, 302));
  EXPECT_EQ(game.lastMessage(), "Ambassador lost to hostile mob. The Radadirs are victorious");
  const double loss = game.session.time();
  EXPECT_EQ(game.session.winner(), std::nullopt);
  ASSERT_TRUE(game.session.runUntilVictory(20));
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_GT(game.session.time() - loss, 15);
}

TEST(AmbassadorPlot, APickUpOnTheTickOfTheBreakoutSavesTheAmbassador) {
  AmbassadorGame game;
  shakeOffChasers(game);
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot2 == &DeliverAmbassador::revolutionFomenting; }, 62));
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() < game->breakout_time; }, 302));
  placeBeside(game->player, game->balindorPrime, 3000);
  game.session.step();
  EXPECT_TRUE(game->ambassadorEscapedBalindor);
  EXPECT_EQ(game->plot2, nullptr);
  EXPECT_EQ(AmbassadorGame::logEntriesStartingWith(game->player, "[GREMUSGRD003](Compound Sentry)"), 1);
}

TEST(AmbassadorPlot, APickUpAfterTheLossStillEndsInDefeat) {
  AmbassadorGame game;
  shakeOffChasers(game);
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot2 != &DeliverAmbassador::defeatMessage; }, 370));
  placeBeside(game->player, game->balindorPrime, 3000);
  game.session.step();
  EXPECT_TRUE(game->ningling.isValid());
  EXPECT_EQ(game->plot1, &DeliverAmbassador::gotoNingling);
  ASSERT_TRUE(game.session.runUntilVictory(20));
  EXPECT_EQ(game.session.winner(), "Radadir");
}

TEST(AmbassadorPlot, ThePickUpBeforeTheBreakoutSavesTheAmbassador) {
  AmbassadorGame game;
  pickUpAmbassador(game);
  game.session.run(370);
  EXPECT_EQ(game->plot2, nullptr);
  EXPECT_EQ(game.session.winner(), std::nullopt);
  EXPECT_EQ(AmbassadorGame::logEntriesStartingWith(game->player, "[GREMUSGRD003](Compound Sentry)"), 1);
}

TEST(AmbassadorPlot, NinglingLostInAnyOfItsStepsLosesOnEveryTick) {
  const DeliverAmbassador::Step steps[] = {&DeliverAmbassador::gotoNingling, &DeliverAmbassador::waitForAmbassador,
                                           &DeliverAmbassador::getFromNingling};
  for (const DeliverAmbassador::Step step : steps) {
    AmbassadorGame game;
    pickUpAmbassador(game);
    game->plot1 = step;
    game->ningling.destroy();
    game.session.step();
    game.session.step();
    EXPECT_EQ(game.session.winner(), "Radadir");
    int lines = 0;
    for (const std::string& message : game.session.messages()) {
      lines += message == "Ningling destroyed.\nCritical information fails to reach Ambassador Gremus.\nMission fails." ? 1
                                                                                                              : 0;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(game->plot1, step);
  }
}

TEST(AmbassadorPlot, TheMeetingLasts300Seconds) {
  AmbassadorGame game;
  pickUpAmbassador(game);
  ASSERT_TRUE(game.session.dockAt(game->player, game->ningling));
  game.session.step();
  for (const Entity raider : game->waitNingList) raider.destroy();
  for (const Entity raider : game->radadirNingList) raider.destroy();
  game.session.undock(game->player);
  game.session.run(game->meeting_time - game.session.time() - 0.1);
  EXPECT_EQ(game->plot1, &DeliverAmbassador::waitForAmbassador);
  game.session.run(0.2);
  EXPECT_EQ(game->plot1, &DeliverAmbassador::getFromNingling);
  EXPECT_EQ(AmbassadorGame::logEntriesStartingWith(game->player, "[AMBGREMUS007](Ambassador Gremus) Damocles, I am ready"),
            1);
}

TEST(AmbassadorPlot, APausedTickLeavesTheRelayStationWhereItIs) {
  AmbassadorGame game;
  shakeOffChasers(game);
  const Vec2 before = game->bpcommnex.getPosition().value_or(Vec2{});
  const double angle = game->bpcommnex.get<ambassador::RelayFields>()->bp_angle;
  game.session.stepPaused();
  EXPECT_EQ(game->bpcommnex.getPosition(), before);
  EXPECT_DOUBLE_EQ(game->bpcommnex.get<ambassador::RelayFields>()->bp_angle, angle);
  game.session.run(10);
  EXPECT_NEAR(game->bpcommnex.get<ambassador::RelayFields>()->bp_angle, angle + 2.5, 1e-6);
  EXPECT_NEAR(distance(game->bpcommnex, game->balindorPrime), 3000, 1e-6);
}

TEST(AmbassadorPlot, TheCountdownShowsMinutesAndTwoDigitSeconds) {
  AmbassadorGame game;
  ASSERT_TRUE(game.host().players().seatCrew(game->player, "Relay"));
  shakeOffChasers(game);
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot2 == &DeliverAmbassador::revolutionFomenting; }, 62));
  game.session.run(game->breakout_time - game.session.time() - 245.5);
  const ConsoleWidget* line = widget(game->player, "mob_timer");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->caption, "Mob Action 4:05");
  EXPECT_EQ(widget(game->player, "mob_timer_ops"), nullptr);
  game.session.run(game->breakout_time - game.session.time() - 30.5);
  EXPECT_EQ(widget(game->player, "mob_timer")->caption, "Mob Action 30");
}

}  // namespace
}  // namespace tarnholm::testing_ambassador
