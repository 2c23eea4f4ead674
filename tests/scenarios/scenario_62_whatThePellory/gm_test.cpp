// The GM's skips: each button puts its stage's first step in the main slot and goes; the story
// takes the buttons away as it reaches their stages.
#include <gtest/gtest.h>

#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

TEST(PelloryGM, EachButtonStartsItsStageAndGoes) {
  const struct {
    std::string_view caption;
    WhatThePellory::Step first;
    std::string_view name;
  } cases[] = {{"Christmas Past", &WhatThePellory::startChristmasPast, "startChristmasPast"},
               {"Christmas Present", &WhatThePellory::startChristmasPresent, "startChristmasPresent"},
               {"Christmas Future", &WhatThePellory::startChristmasFuture, "startChristmasFuture"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    PelloryGame game;
    ASSERT_TRUE(game.session.pressGM(c.caption));
    EXPECT_EQ(game->plot1.step, c.first);
    EXPECT_EQ(game->plot1.name, c.name);
    const std::vector<std::string> buttons = game.session.gmButtons();
    EXPECT_EQ(buttons.size(), 2u);
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), c.caption), buttons.end());
    // The skipped briefing never comes; the stage waits for the docking at Somerset.
    game.session.run(10);
    EXPECT_EQ(game->plot1.step, c.first);
    EXPECT_EQ(game.logEntriesStartingWith(game.player, "Your duty this Christmas"), 0);
  }
}

TEST(PelloryGM, ASkipLeavesTheStageInProgressRunning) {
  PelloryGame game;
  game.runUntil(&WhatThePellory::camdenSensorReading, 10);
  game.dockAt(game->stationSomerset);
  game.runUntil(&WhatThePellory::arriveA2, 5);
  game.place({-50000, -90000});
  game.runUntil(&WhatThePellory::scanMarleyArtifact, 5);
  game->marley_artifact.setScannedByFaction("Diver Uvud", true);
  game.runUntil(&WhatThePellory::destroyMarleyMob, 40);
  ASSERT_TRUE(game.session.pressGM("Christmas Future"));
  PelloryGame::beat(game->marley_mob);
  game.session.run(1);
  // The ambush's end is no longer watched: no reward, and the past's button stays.
  EXPECT_EQ(game->plot1.step, &WhatThePellory::startChristmasFuture);
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Christmas Past", "Christmas Present"}));
  EXPECT_EQ(game->secondaryOrders, "Dock with Somerset");
}

TEST(PelloryGM, TheStoryTakesEachButtonAwayAtItsStage) {
  PelloryGame game;
  game.playOpening();
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Christmas Present", "Christmas Future"}));
  game.playPast();
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Christmas Future"}));
  game.playPresent();
  EXPECT_TRUE(game.session.gmButtons().empty());
}

}  // namespace
}  // namespace tarnholm::testing_pellory
