// The same seed and inputs play the same patrol; the runner refuses what the header does not offer.
#include <gtest/gtest.h>

#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

std::string playedFor(std::uint64_t seed) {
  PelloryGame game({}, seed);
  game.runUntil(&WhatThePellory::camdenSensorReading, 10);
  game.dockAt(game->stationSomerset);
  game.runUntil(&WhatThePellory::arriveA2, 5);
  game.place({-50000, -90000});
  game.runUntil(&WhatThePellory::scanMarleyArtifact, 5);
  game.session.scan(game.player, game->marley_artifact);
  // The ambush fights it out with the ship, unhelped.
  game.runUntil(&WhatThePellory::destroyMarleyMob, 120);
  game.session.run(60);
  game.session.noteFates();
  return game.session.transcript();
}

TEST(PelloryTranscript, TheSameSeedPlaysTheSameGame) {
  const std::string first = playedFor(3);
  EXPECT_NE(first.find("fate: ZUR Ereduvi"), std::string::npos);
  EXPECT_EQ(first, playedFor(3));
}

TEST(PelloryTranscript, TheRunnerRefusesAnEnemiesValueTheHeaderLacks) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"run", "scenario_62_whatThePellory", "--set", "Enemies=Brutal",
                                           "--storage", ":memory:"};
  EXPECT_NE(runCli(args, out, err), 0);
  EXPECT_NE(err.str().find("Brutal"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace tarnholm::testing_pellory
