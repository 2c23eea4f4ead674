// The whole story played by a crew to the final dock, and the GM's skips.
#include <gtest/gtest.h>

#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

TEST(PelloryStory, ACrewPlaysTheStoryToMerryChristmas) {
  for (const std::string_view enemies : {"Easy", "Normal", "Hard"}) {
    SCOPED_TRACE(enemies);
    PelloryGame game({{"Enemies", std::string(enemies)}});
    game.playOpening();
    game.playPast();
    game.playPresent();
    game.playFuture();
    EXPECT_EQ(game.session.winner(), std::nullopt);
    game.dockAt(game->stationSomerset);
    ASSERT_TRUE(game.session.runUntilVictory(120));
    EXPECT_EQ(game.session.winner(), "Diver Uvud");
    EXPECT_EQ(game.messagesReading("Merry Christmas!"), 1);
    EXPECT_EQ(game->plot1.step, &WhatThePellory::finalDock);
    // The step stays: the message comes again on every tick while the ship stays docked.
    game.session.run(1);
    EXPECT_EQ(game.messagesReading("Merry Christmas!"), 21);
    EXPECT_EQ(game.played("sa_62_Tim2.ogg"), enemies == "Hard");
  }
}

}  // namespace
}  // namespace tarnholm::testing_pellory
