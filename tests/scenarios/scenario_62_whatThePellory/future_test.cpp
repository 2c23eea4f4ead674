// The future's fleets by docking, its hint, a second pass, and the greetings of the way home.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

// The future's stations in orbit, by the GM's skip.
void untilTheStationsOrbit(PelloryGame& game) {
  game.session.pressGM("Christmas Future");
  game.dockAt(game->stationSomerset);
  game.runUntil(&WhatThePellory::futureEffect1, 5);
  game.runUntil(&WhatThePellory::futureCheck, 60);
}

TEST(PelloryFuture, ItFormsAroundTheCityAndSetsEverythingCircling) {
  PelloryGame game;
  untilTheStationsOrbit(game);
  EXPECT_EQ(game->futx, 82889 + 5000);
  EXPECT_EQ(game->futy, -10444 - 5000);
  EXPECT_EQ(game->future_grid.size(), 9u);
  ASSERT_EQ(game->movingNebula.size(), 12u);
  EXPECT_EQ(game->plot2.step, &WhatThePellory::moveNebula);
  EXPECT_EQ(game->plot3.step, &WhatThePellory::orbitStations);
  EXPECT_EQ(PelloryGame::lastLogEntry(game.player), "Face your future");
  const double ring = game->movingNebula[3].get<WhatThePellory::CircleAngle>()->angle;
  const double orbit = game->stationCemetery.get<WhatThePellory::CircleAngle>()->angle;
  game.session.step();
  EXPECT_NEAR(game->movingNebula[3].get<WhatThePellory::CircleAngle>()->angle, ring + 0.1, 1e-9);
  EXPECT_NEAR(game->stationCemetery.get<WhatThePellory::CircleAngle>()->angle, orbit - 0.1, 1e-9);
  EXPECT_NEAR(distance(game->stationCemetery, game->futx, game->futy), 2500, 1e-6);
  EXPECT_NEAR(distance(game->movingNebula[3], game->futx, game->futy), 40000, 1e-6);
  // Paused, nothing moves.
  const Vec2 at = *game->stationCemetery.getPosition();
  game.session.stepPaused();
  EXPECT_EQ(game->stationCemetery.getPosition(), at);
}

TEST(PelloryFuture, StayingDockedCallsUpAFreshFleetTwoTicksAfterEachIsBeaten) {
  PelloryGame game;
  untilTheStationsOrbit(game);
  game.dockAhead(game->stationGraveyard);
  game.session.step();
  ASSERT_EQ(game->graveyardList.size(), 3u);
  EXPECT_TRUE(game->graveyardSpawned);
  for (const Entity ship : game->graveyardList) {
    EXPECT_EQ(ship.getFaction(), "Vedodoza");
    EXPECT_EQ(PelloryGame::orderOf(ship), AiOrder::Attack);
  }
  PelloryGame::beat(game->graveyardList);
  game.session.step();
  EXPECT_FALSE(game->graveyardSpawned);
  EXPECT_EQ(game->graveyardList.size(), 3u);
  game.session.step();
  EXPECT_TRUE(game->graveyardSpawned);
  EXPECT_EQ(game->graveyardList.size(), 6u);
  EXPECT_EQ(game->plot1.step, &WhatThePellory::futureCheck);
}

// The stations circle faster than the Repulse flies: a dock begun beside one, off its path, holds
// as the station sweeps on, and the docking calls up its fleet.
TEST(PelloryFuture, ADockBegunBesideAStationOffItsPathCallsUpTheFleet) {
  PelloryGame game;
  untilTheStationsOrbit(game);
  const Entity graveyard = game->stationGraveyard;
  const double station_speed = 2500 * (0.1 * std::numbers::pi / 180) / GameSession::kStep;
  ASSERT_LT(game.player.getImpulseMaxSpeed().forward, station_speed);
  const double angle = graveyard.get<WhatThePellory::CircleAngle>()->angle;
  const double beside = game.player.getSize() + graveyard.getSize() + 400;
  game.place(Vec2{game->futx, game->futy} + vectorFromAngle(angle, 2500 + beside));
  game.session.dock(game.player, graveyard);
  ASSERT_TRUE(game.session.runWhile([&] { return !game.player.isDocked(graveyard); }, 60));
  EXPECT_GT(std::abs(angle - graveyard.get<WhatThePellory::CircleAngle>()->angle), 1.0);
  game.session.step();
  ASSERT_EQ(game->graveyardList.size(), 3u);
  for (const Entity ship : game->graveyardList) EXPECT_EQ(ship.getFaction(), "Vedodoza");
}

TEST(PelloryFuture, TheHintComesOnceTwoMinutesAfterTheStationsAppear) {
  PelloryGame game;
  untilTheStationsOrbit(game);
  const std::string hint = "Dock with Graveyard, Cemetery and Necropolis.";
  game.session.runWhile([&] { return game.session.time() + GameSession::kStep <= game->ghostly_hint_time; }, 200);
  EXPECT_EQ(game.logEntriesReading(game.player, hint), 0);
  game.session.run(5);
  EXPECT_EQ(game.logEntriesReading(game.player, hint), 1);
}

TEST(PelloryFuture, ASecondPassCountsTheDockingsOfTheFirst) {
  PelloryGame game;
  game.session.pressGM("Christmas Future");
  game.playFuture();
  ASSERT_TRUE(game->graveyardDocked && game->cemeteryDocked && game->necropolisDocked);
  EXPECT_EQ(game.all("Nebula").size(), 37u);
  // The story sent back to the future: the new stations need no docking.
  game->plot1 = {&WhatThePellory::startChristmasFuture, "startChristmasFuture"};
  game.dockAt(game->stationSomerset);
  game.runUntil(&WhatThePellory::futureEffect1, 5);
  game.runUntil(&WhatThePellory::futureCheck, 60);
  game.session.step();
  EXPECT_EQ(game->plot1.step, &WhatThePellory::cleanFuture);
}

TEST(PelloryReturn, GreetingsWaitForTheirDistanceAndComeOneATick) {
  PelloryGame game;
  game.session.pressGM("Christmas Future");
  game.playFuture();
  // Far out, only the first entry.
  game.place({100000, -10000});
  game.player.setImpulseMaxSpeed(0);
  game.session.run(30);
  EXPECT_EQ(PelloryGame::lastLogEntry(game.player), "Dock at Somerset for a well deserved Christmas break");
  EXPECT_EQ(game->plot1.name, "returnMsg2");
  // Inside every distance, the deadlines alone pace them.
  game.place({-5000, -10000});
  game.session.step();
  EXPECT_EQ(game->plot1.name, "returnMsg3");
  EXPECT_TRUE(game.played("sa_62_Marley4.ogg"));
  game.session.step();
  EXPECT_EQ(game->plot1.name, "returnMsg3");
  EXPECT_TRUE(game.session.runWhile([&] { return game->plot1.step != &WhatThePellory::finalDock; }, 60));
  EXPECT_EQ(game.logEntriesStartingWith(game.player, "[Tim on Cratchit Cruiser] God bless"), 1);
  EXPECT_EQ(game.logEntriesStartingWith(game.player, "[Tim on Cratchit Cruiser] And now"), 0);
  EXPECT_EQ(game.session.winner(), std::nullopt);
  game.player.setImpulseMaxSpeed(55);
  game.dockAt(game->stationSomerset);
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

}  // namespace
}  // namespace tarnholm::testing_pellory
