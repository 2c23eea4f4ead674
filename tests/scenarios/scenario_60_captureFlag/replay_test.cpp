// The same seed and the same inputs give the same game, on every terrain.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

// A short game: two pairs sign up, slot 1 marks its flag and launches drones, the hunt begins,
// marauders come, slot 2 takes the Diver Uvud flag and is tagged on its way home.
std::string playedTranscript(const std::string& terrain, std::uint64_t seed) {
  CaptureFlagGame game({{"Terrain", terrain}, {"Enemies", "Normal"}}, seed);
  game.signUpPairs(2, "Phobos M3P");
  for (int i = 0; i < 20; ++i) game.session.step();
  const Entity flagger = game.ship(1);
  flagger.setPosition(-20000, 4000);
  game.session.pressButton(flagger, "p1FlagButton");
  game.session.pressButton(flagger, flagger.getCallSign() + "deploy10weapons");
  game.startHunt();
  game->wave_time = game->getScenarioTime();
  for (int i = 0; i < 40; ++i) game.session.step();
  game->pFlag[0]->setScannedByFaction("Radadir", true);
  game.ship(2).setPosition(-20000, 4300);
  game.ship(3).setPosition(-20000, 4800);
  for (int i = 0; i < 40; ++i) game.session.step();
  game.session.pressGM("Current Stats");
  return game.session.transcript() + game->getScriptStorage().call("stats")->toJson();
}

TEST(CaptureFlagReplay, SameSeedSameTranscriptOnEveryTerrain) {
  for (const std::string terrain : {"Empty", "Asymmetric", "Symmetric", "Passing", "Rabbit"}) {
    const std::string first = playedTranscript(terrain, 7);
    EXPECT_EQ(first, playedTranscript(terrain, 7)) << terrain;
    EXPECT_NE(first.find("Radadir obtained Diver Uvud flag"), std::string::npos) << terrain;
    EXPECT_NE(first.find("\"tagged_count\":1"), std::string::npos) << terrain;
  }
}

}  // namespace
}  // namespace tarnholm
