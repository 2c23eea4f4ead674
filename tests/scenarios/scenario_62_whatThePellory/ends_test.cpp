// Each way the patrol is lost, declared and repeated on every later unpaused tick.
#include <gtest/gtest.h>

#include <functional>

#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

// Tim carried aboard the player ship from Bedlam.
void untilTimIsAboard(PelloryGame& game) {
  game.playUntilTimIsIll();
  game.dockAt(game->stationBedlam);
  game.session.step();
  ASSERT_TRUE(game->timAboard);
}

// Tim handed over to Turkey Surprise, where he heals.
void untilTimHeals(PelloryGame& game) {
  untilTimIsAboard(game);
  game.besides(game->friendTurkeySurprise, 300);
  game.runUntil(&WhatThePellory::timHeal, 5);
}

// The Ghosts fall as they come, so that only the case under test can end the game.
void runBeatingGhosts(PelloryGame& game, double seconds) {
  game.session.runWhile(
      [&] {
        PelloryGame::beat(game->turkeyList);
        return true;
      },
      seconds);
}

struct Loss {
  std::string_view what;
  std::function<void(PelloryGame&)> bring_about;
  std::string_view message;
  std::string_view winner;
};

const Loss kLosses[] = {
    {"Somerset destroyed", [](PelloryGame& game) { game->stationSomerset.destroy(); },
     "Somerset destroyed. ZUR Ereduvi dishonored and meaner. Christmas is ruined", "Radadir"},
    {"Belle destroyed",
     [](PelloryGame& game) {
       game.playOpening();
       game.dockAt(game->stationSomerset);
       game.runUntil(&WhatThePellory::arriveNearMillbank, 5);
       game.besides(game->stationMillbank, -5000);
       game.runUntil(&WhatThePellory::hopArt, 5);
       game->pastArt.setScannedByFaction("Diver Uvud", true);
       game.runUntil(&WhatThePellory::destroyFezFleet, 30);
       PelloryGame::beat(game->fezList);
       game.runUntil(&WhatThePellory::destroyBelleFleet, 20);
       game->friendBelle.destroy();
     },
     "Belle, your dearest love, was destroyed because you did not protect her. The anguish of the crew of ZUR Ereduvi "
     "led to a failure of the environmental systems, and everyone aboard suffocated",
     "Dizede"},
    {"Bedlam lost in the raid",
     [](PelloryGame& game) {
       game.playOpening();
       game.playPast();
       game.dockAt(game->stationSomerset);
       game.runUntil(&WhatThePellory::arriveNearBedlam, 5);
       game.besides(game->stationBedlam, 2000);
       game.runUntil(&WhatThePellory::destroyCratchitFleet, 5);
       game->stationBedlam.destroy();
       PelloryGame::beat(game->cratchitList);
     },
     "Tim perished with station Bedlam. The grieving engineers of ZUR Ereduvi neglected their maintenance and the "
     "engines failed",
     "Ghosts"},
    {"Tim's time runs out",
     [](PelloryGame& game) {
       game.playUntilTimIsIll();
       runBeatingGhosts(game, 479.9);
     },
     "Tim dies. ZUR Ereduvi disabled by a broken heart (engine failure)", "Ghosts"},
    {"Turkey Surprise lost with Tim aboard the ship",
     [](PelloryGame& game) {
       untilTimIsAboard(game);
       game->friendTurkeySurprise.destroy();
     },
     "Tim dies with Turkey Surprise. ZUR Ereduvi disabled by a broken heart (engine failure)", "Ghosts"},
    {"Turkey Surprise lost while Tim heals",
     [](PelloryGame& game) {
       untilTimHeals(game);
       game->friendTurkeySurprise.destroy();
     },
     "Tim dies with Turkey Surprise. ZUR Ereduvi disabled by a broken heart (engine failure)", "Ghosts"},
    {"Turkey Surprise lost before Tim is taken back",
     [](PelloryGame& game) {
       untilTimHeals(game);
       game.session.runWhile(
           [&] {
             PelloryGame::beat(game->turkeyList);
             return game->plot1.step == &WhatThePellory::timHeal;
           },
           60);
       ASSERT_EQ(game->plot1.step, &WhatThePellory::returnTim);
       game->friendTurkeySurprise.destroy();
     },
     "Tim dies with Turkey Surprise. ZUR Ereduvi disabled by a broken heart (engine failure)", "Ghosts"},
};

TEST(PelloryEnds, EachLossIsDeclaredAndRepeatsOnLaterTicks) {
  for (const Loss& loss : kLosses) {
    SCOPED_TRACE(loss.what);
    PelloryGame game;
    ASSERT_NO_FATAL_FAILURE(loss.bring_about(game));
    EXPECT_EQ(game.session.winner(), std::nullopt);
    EXPECT_EQ(game.messagesReading(loss.message), 0);
    runBeatingGhosts(game, 3 * GameSession::kStep);
    EXPECT_EQ(game.session.winner(), loss.winner);
    const int shown = game.messagesReading(loss.message);
    EXPECT_GE(shown, 1);
    runBeatingGhosts(game, 1);
    EXPECT_EQ(game.messagesReading(loss.message), shown + 20);
    // Paused, nothing is declared.
    for (int tick = 0; tick < 5; ++tick) game.session.stepPaused();
    EXPECT_EQ(game.messagesReading(loss.message), shown + 20);
  }
}

TEST(PelloryEnds, TimsTimeEndsJustAfterFourHundredEightySeconds) {
  PelloryGame game;
  game.playUntilTimIsIll();
  EXPECT_DOUBLE_EQ(game->tim_life_time - game.session.time(), 480);
  game.session.runWhile(
      [&] {
        PelloryGame::beat(game->turkeyList);
        return game.session.time() + GameSession::kStep <= game->tim_life_time;
      },
      600);
  EXPECT_EQ(game.session.winner(), std::nullopt) << "the deadline itself, at " << game.session.time();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Ghosts");
}

TEST(PelloryEnds, SomersetLostIsDeclaredBeforeAnyStep) {
  PelloryGame game;
  untilTimIsAboard(game);
  game->friendTurkeySurprise.destroy();
  game->stationSomerset.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Radadir");
}

}  // namespace
}  // namespace tarnholm::testing_pellory
