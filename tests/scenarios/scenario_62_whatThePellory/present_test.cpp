// The present: Tim's boarding words by the time left, the one half-time reminder, and the
// shields request heard once in the whole mission.
#include <gtest/gtest.h>

#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

TEST(PelloryPresent, TimsBoardingWordsFollowTheMinutesLeft) {
  const struct {
    double left;
    std::string_view words;
  } cases[] = {{130, "about 2 minutes to live."}, {119, "about a minute to live."},
               {60.5, "about a minute to live."}, {59.5, "about 59 seconds to live."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    PelloryGame game;
    game.playUntilTimIsIll();
    game.besides(game->stationBedlam, 800);
    game.session.dock(game.player, game->stationBedlam);
    // Tim's deadline kept `left` ahead of the coming tick, the one that takes him aboard.
    game.session.runWhile(
        [&] {
          game->tim_life_time = game.session.time() + GameSession::kStep + c.left;
          game->tim_half_life_time = game->tim_life_time + 1000;
          return !game->timAboard;
        },
        60);
    ASSERT_TRUE(game->timAboard);
    const std::string said = PelloryGame::lastLogEntry(game.player);
    EXPECT_TRUE(said.starts_with("[Ruv Cratchit] Tim is aboard ZUR Ereduvi.")) << said;
    EXPECT_TRUE(said.ends_with(c.words)) << said;
  }
}

TEST(PelloryPresent, OneHalfTimeReminderFromBedlamOrFromTheSickBay) {
  for (const bool aboard : {false, true}) {
    SCOPED_TRACE(aboard);
    PelloryGame game;
    game.playUntilTimIsIll();
    if (aboard) {
      game.dockAt(game->stationBedlam);
      game.session.step();
      game.session.undock(game.player);
    }
    game.session.runWhile(
        [&] {
          PelloryGame::beat(game->turkeyList);
          return !game->halfMsg;
        },
        300);
    const std::string said = PelloryGame::lastLogEntry(game.player);
    const std::string from = aboard ? "[Sick Bay] Tim has less than " : "[Ruv Cratchit] Please hurry! Tim has less than ";
    EXPECT_TRUE(said.starts_with(from)) << said;
    EXPECT_TRUE(said.find(" 239 seconds") != std::string::npos || said.find(" 240 seconds") != std::string::npos)
        << said;
    game.session.runWhile(
        [&] {
          PelloryGame::beat(game->turkeyList);
          return true;
        },
        30);
    EXPECT_EQ(PelloryGame::logEntriesStartingWith(game.player, from), 1);
  }
}

TEST(PelloryPresent, RaisedShieldsHoldTheTransferAndAreAskedDownOnce) {
  PelloryGame game;
  game.playUntilTimIsIll();
  game.dockAt(game->stationBedlam);
  game.session.step();
  game.player.setShieldsActive(true);
  game.besides(game->friendTurkeySurprise, 300);
  game.session.run(1);
  const std::string ask = "[Turkey Surprise] We cannot transport anyone through your shields. Please lower them.";
  EXPECT_EQ(game.logEntriesReading(game.player, ask), 1);
  EXPECT_EQ(game->plot1.step, &WhatThePellory::timIll);
  EXPECT_TRUE(game.played("sa_62_Turkey1.ogg"));
  game.player.setShieldsActive(false);
  game.session.step();
  EXPECT_EQ(game->plot1.step, &WhatThePellory::timHeal);
  EXPECT_EQ(game->secondaryOrders, "Protect Turkey Surprise");
  game.session.runWhile(
      [&] {
        PelloryGame::beat(game->turkeyList);
        return game->plot1.step == &WhatThePellory::timHeal;
      },
      60);
  // On the way back the request is not heard again, and the transfer waits for the shields.
  game.player.setShieldsActive(true);
  game.besides(game->friendTurkeySurprise, 300);
  game.session.run(1);
  EXPECT_EQ(game.logEntriesReading(game.player, ask), 1);
  EXPECT_FALSE(game.played("sa_62_Turkey2.ogg"));
  EXPECT_FALSE(game->timAboard);
  game.player.setShieldsActive(false);
  game.session.step();
  EXPECT_TRUE(game->timAboard);
}

}  // namespace
}  // namespace tarnholm::testing_pellory
