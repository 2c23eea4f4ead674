#include "host/game_state.h"

#include <gtest/gtest.h>

namespace tarnholm {
namespace {

// The clock counts ticks of one length: after n ticks it reads n of them exactly, where a sum of
// steps would have drifted off the grid.
TEST(GameClock, TicksOfOneLengthKeepToTheirGrid) {
  struct Case {
    const char* name;
    double step;
    int ticks;
    double expected;
  };
  const Case cases[] = {
      {"the runner's step, five minutes", 1.0 / 20, 6000, 300.0},
      {"the runner's step, three ticks", 1.0 / 20, 3, 0.15},
      {"the runner's step, a day", 1.0 / 20, 20 * 86400, 86400.0},
      {"a sixtieth, one second", 1.0 / 60, 60, 1.0},
      {"a tenth, seven ticks", 0.1, 7, 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState clock;
    for (int i = 0; i < c.ticks; ++i) clock.advance(c.step);
    EXPECT_EQ(clock.time(), c.expected);
  }
}

TEST(GameClock, APausedTickLeavesItAndANewLengthGoesOnFromWhereItStands) {
  GameState clock;
  for (int i = 0; i < 20; ++i) clock.advance(1.0 / 20);
  clock.advance(0.0);
  EXPECT_EQ(clock.time(), 1.0);
  for (int i = 0; i < 10; ++i) clock.advance(0.1);
  EXPECT_EQ(clock.time(), 2.0);
  for (int i = 0; i < 20; ++i) clock.advance(1.0 / 20);
  EXPECT_EQ(clock.time(), 3.0);
}

}  // namespace
}  // namespace tarnholm
