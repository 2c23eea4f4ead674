#include <gtest/gtest.h>

#include <cmath>

#include "game/game_session.h"

namespace tarnholm {
namespace {

// A rule "still there at exactly T, gone once later", with T set as a scenario sets a timer: the
// time when it is set and a delay. The tick meant to land on T reads T, the one before it less
// and the one after it more; a paused tick at T keeps it there.
TEST(GameSessionClock, ATimerOnTheTickGridLandsOnItsTick) {
  struct Case {
    const char* name;
    int ticks_before;
    double delay;
  };
  const Case cases[] = {
      {"a tick from the start", 0, 0.05},
      {"five minutes from the start", 0, 300},
      {"fifteen seconds, set three ticks in", 3, 15},
      {"an hour, set after the first minute", 1200, 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSession game;
    ASSERT_TRUE(game.start("scenario_10_empty"));
    for (int i = 0; i < c.ticks_before; ++i) game.step();
    const double due = game.time() + c.delay;
    const auto there = [&] { return game.time() <= due; };
    const long long ticks = std::llround(c.delay / GameSession::kStep);
    for (long long i = 1; i < ticks; ++i) game.step();
    EXPECT_LT(game.time(), due);
    game.step();
    EXPECT_EQ(game.time(), due);
    EXPECT_TRUE(there());
    game.stepPaused();
    EXPECT_TRUE(there());
    game.step();
    EXPECT_FALSE(there());
  }
}

}  // namespace
}  // namespace tarnholm
