// The countdown's cues and log lines, the shared-out goods of the station pairs, and the Timer's
// terms for its two services.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/components/placement.h"
#include "host/log_colour.h"
#include "host/ship_log_book.h"
#include "libs/comms_data.h"
#include "scenarios/scenario_58_race/race_game.h"

namespace tarnholm::testing_race {
namespace {

Color colourOf(Entity zone) { return zone.get<ZoneRecord>()->color; }

TEST(RaceCountdown, ThreeBeepsFlashTheStartZoneOnceEachAndTheShipsGetReadyAndSet) {
  RaceGame game;
  const Entity ship = registeredShip(game);
  firstTick(game);
  game->raceStartDelay = 3.2;
  const auto beeps = [&game] {
    const auto& sounds = game.host().game().soundsPlayed();
    return std::count(sounds.begin(), sounds.end(), "audio/scenario/58/sa_58_beep.ogg");
  };
  std::vector<long> counted;
  std::vector<bool> red;
  while (game->raceStartDelay > 0) {
    game.session.step();
    counted.push_back(beeps());
    red.push_back(colourOf(game->start_zone).r == 255);
  }
  EXPECT_EQ(beeps(), 3);
  // The zone turns red at each beep and back to its dim green half a second later.
  int flashes = 0;
  int dimmed = 0;
  for (std::size_t i = 1; i < red.size(); ++i) {
    flashes += red[i] && !red[i - 1];
    dimmed += !red[i] && red[i - 1];
  }
  EXPECT_EQ(flashes, 3) << ::testing::PrintToString(red);
  EXPECT_EQ(dimmed, 3) << ::testing::PrintToString(red);
  EXPECT_EQ(counted.front(), 0);
  EXPECT_EQ(RaceGame::logEntriesReading(ship, "Ready..."), 1);
  EXPECT_EQ(RaceGame::logEntriesReading(ship, "Set..."), 1);
  EXPECT_EQ(ship.getWaypointCount(), 4);
  game.session.step();
  EXPECT_EQ(colourOf(game->point_3_zone).g, 128);
  EXPECT_EQ(game.host().game().soundsPlayed().back(), "audio/scenario/58/sa_58_start.ogg");
}

// Each line comes in the tick that takes the delay below its threshold, not the tick before,
// and in its own colour.
TEST(RaceCountdown, ReadyIsLoggedInBlueBelowTwoSecondsAndSetInMagentaBelowOne) {
  const struct {
    const char* text;
    const char* colour;
    double below;
  } cases[] = {{"Ready...", "Blue", 2}, {"Set...", "Magenta", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RaceGame game;
    const Entity ship = registeredShip(game);
    firstTick(game);
    game->raceStartDelay = c.below + 0.01 + GameSession::kStep;
    game.session.step();
    EXPECT_EQ(RaceGame::logEntriesReading(ship, c.text), 0) << "the delay is still above " << c.below;
    game.session.step();
    ASSERT_EQ(RaceGame::logEntriesReading(ship, c.text), 1);
    for (const ShipLogBook::Entry& entry : ship.getChecked<ShipLogBook>().entries) {
      if (entry.text != c.text) continue;
      EXPECT_EQ(entry.rgba, parseLogColour(c.colour).value()) << "written as " << entry.colour;
    }
  }
}

TEST(RaceMap, OneRollSharesOutTheGoodsOfEachStationPair) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    RaceGame game({}, seed);
    registeredShip(game);
    firstTick(game);
    const auto has = [&game](std::string_view name, std::string_view good) {
      return game->stationByName.at(std::string(name)).get<CommsData>()->goods.contains(good);
    };
    EXPECT_NE(has("Outpost-15", "gold"), has("Outpost-21", "gold")) << seed;
    EXPECT_NE(has("Outpost-15", "cobalt"), has("Outpost-21", "cobalt")) << seed;
    EXPECT_NE(has("Outpost-15", "gold"), has("Outpost-15", "cobalt")) << seed;
    EXPECT_NE(has("Grap", "platinum"), has("Grup", "platinum")) << seed;
    EXPECT_EQ(has("Grap", "platinum"), has("Grap", "dilithium")) << seed;
  }
}

TEST(RaceServices, TheTimerAsksTheDefaultPricesForADropAndReinforcements) {
  RaceGame game;
  const Entity ship = registeredShip(game);
  firstTick(game);
  game.talk(ship, *game->stationTimer);
  const std::vector<std::string> replies = game.session.replies(ship);
  for (const char* reply : {"Can you send a supply drop? (100 rep)", "Please send reinforcements! (150 rep)"}) {
    EXPECT_NE(std::find(replies.begin(), replies.end(), reply), replies.end()) << ::testing::PrintToString(replies);
  }
  game.choose(ship, {"Can you send a supply drop? (100 rep)"});
  EXPECT_EQ(game.page(ship), "To which waypoint should we deliver your supplies?");
}

}  // namespace
}  // namespace tarnholm::testing_race
