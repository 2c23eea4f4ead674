// The past: the hopping pod, where Fezziwig forms, and how Belle's stage ends.
#include <gtest/gtest.h>

#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

// The opening done, docked at Somerset and sent near Millbank `reach` west of it.
void nearMillbank(PelloryGame& game, double reach) {
  game.playOpening();
  game.dockAt(game->stationSomerset);
  game.runUntil(&WhatThePellory::arriveNearMillbank, 5);
  game.besides(game->stationMillbank, -reach);
  game.player.setImpulseMaxSpeed(0);
  game.runUntil(&WhatThePellory::hopArt, 5);
}

double fromMillbank(PelloryGame& game, Entity object) {
  return distance(object, game->stationMillbank);
}

TEST(PelloryPast, ThePodHopsAroundMillbankEverySecondUntilScanned) {
  PelloryGame game;
  nearMillbank(game, 5000);
  EXPECT_EQ(game->plot2.step, &WhatThePellory::pastArtScan);
  const Entity pod = game->pastArt;
  EXPECT_NEAR(fromMillbank(game, pod), 2500, 1e-6);
  EXPECT_FALSE(pod.isScannedByFaction("Diver Uvud"));
  std::vector<Vec2> spots{*pod.getPosition()};
  for (int hop = 0; hop < 3; ++hop) {
    game.session.run(1.05);
    spots.push_back(*pod.getPosition());
    EXPECT_NE(spots.back(), spots[spots.size() - 2]);
    EXPECT_NEAR(fromMillbank(game, pod), 2500, 1e-6);
  }
  pod.setScannedByFaction("Diver Uvud", true);
  game.session.step();
  EXPECT_EQ(game->plot1.step, &WhatThePellory::fezEffect);
  EXPECT_EQ(game->plot2.step, &WhatThePellory::podToFez);
}

TEST(PelloryPast, FezziwigFormsMidwayOrOffsetWhenTheScanIsCloseToMillbank) {
  const struct {
    double reach;
    bool offset;
  } cases[] = {{5000, false}, {2100, false}, {1900, true}, {500, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reach);
    PelloryGame game;
    nearMillbank(game, c.reach);
    const Vec2 ship = *game.player.getPosition();
    game->pastArt.setScannedByFaction("Diver Uvud", true);
    game.session.step();
    const Vec2 millbank = *game->stationMillbank.getPosition();
    const double shift = c.offset ? 3000 : 0;
    EXPECT_NEAR(game->fezx, (ship.x + millbank.x) / 2 + shift, 1e-6);
    EXPECT_NEAR(game->fezy, (ship.y + millbank.y) / 2 + shift, 1e-6);
    EXPECT_EQ(game->wfv, c.offset ? "alternate fez" : "end of init");
    // The nebulae, then the station, 3 and 3 and 5 s apart; the pod goes into it.
    game.runUntil(&WhatThePellory::fezWelcomeMessage, 8);
    EXPECT_EQ(game->fez_nebulae.size(), 5u);
    EXPECT_EQ(game->stationFezziwig.getPosition(), (Vec2{game->fezx, game->fezy}));
    game.session.run(8);
    EXPECT_FALSE(game->pastArt.isValid());
    EXPECT_EQ(game->plot2.step, nullptr);
    EXPECT_EQ(game->plot2.name, "");
  }
}

// The Dizede beaten and Belle's attackers out.
void untilBelleSails(PelloryGame& game) {
  nearMillbank(game, 5000);
  game->pastArt.setScannedByFaction("Diver Uvud", true);
  game.runUntil(&WhatThePellory::destroyFezFleet, 30);
  PelloryGame::beat(game->fezList);
  game.runUntil(&WhatThePellory::destroyBelleFleet, 20);
}

TEST(PelloryPast, BelleDockedAtFezziwigEndsTheStageWhileAttackersRoam) {
  PelloryGame game;
  untilBelleSails(game);
  const double points = *game.player.getReputationPoints();
  const Entity belle = game->friendBelle;
  const Entity fezziwig = game->stationFezziwig;
  const Vec2 fez = *fezziwig.getPosition();
  belle.setPosition(fez.x + 1500, fez.y);
  game.session.step();
  EXPECT_EQ(game->plot1.step, &WhatThePellory::destroyBelleFleet);
  game.session.runWhile([&] { return game->plot1.step == &WhatThePellory::destroyBelleFleet; }, 30);
  EXPECT_EQ(game->plot1.step, &WhatThePellory::startChristmasPresent);
  EXPECT_EQ(*game.player.getReputationPoints(), points + 50);
  EXPECT_FALSE(fezziwig.isValid());
  EXPECT_FALSE(belle.isValid());
  for (const Entity nebula : game->fez_nebulae) EXPECT_FALSE(nebula.isValid());
  for (const Entity attacker : game->belleList) EXPECT_TRUE(attacker.isValid());
  EXPECT_EQ(game->secondaryOrders, "Dock with Somerset");
  EXPECT_TRUE(game.played("sa_62_Child3.ogg"));
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Christmas Future"}));
}

TEST(PelloryPast, BelleLostInTheTickHerLastAttackerFallsIsADefeat) {
  PelloryGame game;
  untilBelleSails(game);
  PelloryGame::beat(game->belleList);
  game->friendBelle.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(game->plot1.step, &WhatThePellory::destroyBelleFleet);
}

}  // namespace
}  // namespace tarnholm::testing_pellory
