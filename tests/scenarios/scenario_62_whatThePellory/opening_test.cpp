// The opening's triggers and the size of every fleet by difficulty.
#include <gtest/gtest.h>

#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

TEST(PelloryOpening, TheBriefingWaitsFiveSecondsAndTheDockingWaitsForIt) {
  PelloryGame game;
  const Entity somerset = game->stationSomerset;
  game.besides(somerset, somerset.getSize() + game.player.getSize() + 20);
  game.session.dock(game.player, somerset);
  game.session.runWhile([&] { return !game.player.isDocked(somerset); }, 4);
  ASSERT_TRUE(game.player.isDocked(somerset));
  EXPECT_EQ(game->plot1.step, &WhatThePellory::missionMessage);
  game.session.runWhile([&] { return game.session.time() + GameSession::kStep <= 5; }, 10);
  EXPECT_EQ(game.logEntriesStartingWith(game.player, "Your duty this Christmas"), 0);
  game.session.step();
  EXPECT_EQ(game.logEntriesStartingWith(game.player, "Your duty this Christmas"), 1);
  EXPECT_EQ(game->secondaryOrders, "Dock with Somerset");
  game.session.step();
  EXPECT_EQ(game->plot1.step, &WhatThePellory::arriveA2);
  EXPECT_EQ(game->secondaryOrders, "Investigate near station Camden in " + game->getSectorName(-51273, -88975));
  EXPECT_TRUE(game.played("sa_62_London1.ogg"));
}

TEST(PelloryOpening, TheReadingsBoxCountsOnlyStrictlyInside) {
  const struct {
    Vec2 at;
    bool inside;
  } cases[] = {{{-60000, -90000}, false}, {{-59999, -90000}, true}, {{-40000, -90000}, false},
               {{-50000, -80000}, false}, {{-50000, -80001}, true}, {{-50000, -100000}, false},
               {{-50000, -99999}, true}};
  for (const auto& c : cases) {
    PelloryGame game;
    game.runUntil(&WhatThePellory::camdenSensorReading, 10);
    game.dockAt(game->stationSomerset);
    game.runUntil(&WhatThePellory::arriveA2, 5);
    game.place(c.at);
    game.player.setImpulseMaxSpeed(0);
    game.session.step();
    EXPECT_EQ(game->plot1.step != &WhatThePellory::arriveA2, c.inside) << c.at.x << ", " << c.at.y;
    if (!c.inside) continue;
    const Entity link = game->marley_artifact;
    const Vec2 offset{link.getPosition()->x - c.at.x, link.getPosition()->y - c.at.y};
    EXPECT_GE(std::hypot(offset.x, offset.y), 10000 - 1e-6);
    EXPECT_LE(std::hypot(offset.x, offset.y), 12000 + 1e-6);
    EXPECT_NEAR(offset.x, -offset.y, 1e-6) << "north-east";
    EXPECT_GT(offset.x, 0);
    EXPECT_FALSE(link.isScannedByFaction("Diver Uvud"));
  }
}

TEST(PelloryOpening, EveryFleetHasItsSizeByDifficulty) {
  const struct {
    std::string_view enemies;
    std::size_t ambush, dizede, belle, raid;
    std::size_t graveyard, cemetery, necropolis;
  } cases[] = {{"Easy", 3, 2, 2, 1, 1, 1, 1}, {"Normal", 4, 4, 3, 3, 3, 3, 2}, {"Hard", 6, 7, 5, 5, 4, 4, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enemies);
    PelloryGame game({{"Enemies", std::string(c.enemies)}});
    game.playOpening();
    game.playPast();
    game.playPresent();
    game.playFuture();
    EXPECT_EQ(game->marley_mob.size(), c.ambush);
    EXPECT_EQ(game->fezList.size(), c.dizede);
    EXPECT_EQ(game->belleList.size(), c.belle);
    EXPECT_EQ(game->cratchitList.size(), c.raid);
    EXPECT_EQ(game->graveyardList.size(), c.graveyard);
    EXPECT_EQ(game->cemeteryList.size(), c.cemetery);
    EXPECT_EQ(game->necropolisList.size(), c.necropolis);
  }
}

}  // namespace
}  // namespace tarnholm::testing_pellory
