// The river: one system of the player ship worn by 1% on each unpaused tick in it off the
// bridges, the warning once, and nobody else harmed.
#include <gtest/gtest.h>

#include <array>

#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

constexpr std::array<std::string_view, 9> kSystems{"reactor", "beamweapons", "maneuver",    "missilesystem", "warp",
                                                   "jumpdrive", "frontshield", "rearshield", "impulse"};
constexpr std::string_view kWarning =
    "Reminder to all newcomers to the London area: the river area damages ship systems. Jump the river or use the "
    "provided bridges";
// In the river between the Waterloo and Blackfriars bridges.
constexpr Vec2 kInTheRiver{20000, -3000};

std::array<double, 9> healthOf(Entity ship) {
  std::array<double, 9> health{};
  for (std::size_t i = 0; i < kSystems.size(); ++i) health[i] = ship.getSystemHealth(kSystems[i]);
  return health;
}

TEST(PelloryRiver, OffTheBridgesOneSystemLosesOnePercentEachTick) {
  PelloryGame game;
  // Without repair crews only the river changes the systems' health.
  game.player.setRepairCrewCount(0);
  game.place(kInTheRiver);
  ASSERT_TRUE(game->riverZone.isInside(game.player));
  std::array<int, 9> hits{};
  for (int tick = 0; tick < 200; ++tick) {
    const std::array<double, 9> before = healthOf(game.player);
    game.session.step();
    const std::array<double, 9> after = healthOf(game.player);
    int hit = 0;
    for (std::size_t i = 0; i < kSystems.size(); ++i) {
      if (after[i] == before[i]) continue;
      ++hit;
      ++hits[i];
      EXPECT_DOUBLE_EQ(after[i], before[i] * 0.99) << kSystems[i];
    }
    EXPECT_LE(hit, 1) << "tick " << tick;
  }
  // Every system the river names is hit in time, but one the ship lacks, and never the impulse drive.
  for (std::size_t i = 0; i < kSystems.size(); ++i) {
    const bool named = kSystems[i] != "impulse" && game.player.hasSystem(kSystems[i]);
    EXPECT_EQ(hits[i] > 0, named) << kSystems[i];
  }
  EXPECT_EQ(game.logEntriesReading(game.player, kWarning), 1);
  EXPECT_EQ(game->riverZoneWarningMessage, "sent");
  EXPECT_EQ(game.player.getHull(), game.player.getHullMax());
}

TEST(PelloryRiver, TheWarningComesBeforeTheFirstHitAndNeverAgain) {
  PelloryGame game;
  game.place(kInTheRiver);
  game.session.step();
  const std::vector<std::string> log = GameSession::shipLog(game.player);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), kWarning);
  game.place({-30000, -20000});
  game.session.run(1);
  game.place(kInTheRiver);
  game.session.run(1);
  EXPECT_EQ(game.logEntriesReading(game.player, kWarning), 1);
}

TEST(PelloryRiver, NothingIsHitOnABridgeOnTheBankOrWhilePaused) {
  PelloryGame game;
  const std::array<double, 9> start = healthOf(game.player);
  // The origin is on Waterloo bridge; each bridge's own centre is on it.
  game.session.run(2);
  EXPECT_EQ(healthOf(game.player), start);
  for (Entity WhatThePellory::*bridge :
       {&WhatThePellory::blackFriarZone, &WhatThePellory::southwarkZone, &WhatThePellory::londonZone,
        &WhatThePellory::westMinsterZone, &WhatThePellory::vauxHallZone}) {
    game.place(*(game.scenario().*bridge).getPosition());
    game.session.step();
  }
  game.place({-30000, -20000});
  game.session.step();
  EXPECT_EQ(healthOf(game.player), start);
  game.place(kInTheRiver);
  for (int tick = 0; tick < 5; ++tick) game.session.stepPaused();
  EXPECT_EQ(healthOf(game.player), start);
  EXPECT_EQ(game.logEntriesReading(game.player, kWarning), 0);
}

TEST(PelloryRiver, OtherShipsCrossUnharmed) {
  PelloryGame game;
  const Entity freighter = game->CpuShip().setTemplate("Goods Freighter 3").setPosition(kInTheRiver.x, kInTheRiver.y);
  const std::array<double, 9> start = healthOf(freighter);
  game.session.run(2);
  EXPECT_EQ(healthOf(freighter), start);
}

}  // namespace
}  // namespace tarnholm::testing_pellory
