#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "host/host.h"
#include "host/rng.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

// Interleaved draws of both kinds, as a game makes them.
std::vector<double> transcript(Rng& rng) {
  std::vector<double> out;
  for (int i = 0; i < 200; ++i) {
    out.push_back(rng.random(-50.0, 50.0));
    out.push_back(rng.irandom(1, 6));
  }
  return out;
}

TEST(Rng, SameSeedSameDrawsOtherSeedOtherDraws) {
  Rng a(42);
  Rng b(42);
  Rng c(43);
  const auto first = transcript(a);
  EXPECT_EQ(first, transcript(b));
  EXPECT_NE(first, transcript(c));

  TestHost one(HostOptions{.seed = 7});
  TestHost two(HostOptions{.seed = 7});
  TestHost three(HostOptions{.seed = 8});
  const auto game = transcript(one.rng());
  EXPECT_EQ(game, transcript(two.rng()));
  EXPECT_NE(game, transcript(three.rng()));
  // The script generator is a stream of its own, not a copy of the game's.
  EXPECT_NE(transcript(one.scriptRng()), transcript(two.rng()));
}

TEST(Rng, SeedOneGivesTheRecordedDraws) {
  // Replays depend on these exact values on every compiler and standard library.
  Rng rng(1);
  std::uint64_t hash = 1469598103934665603ULL;
  for (int i = 0; i < 1000; ++i) {
    const auto whole = static_cast<std::uint64_t>(rng.irandom(0, 1'000'000));
    const auto real = static_cast<std::uint64_t>(rng.random(0.0, 1e9));
    for (const std::uint64_t v : {whole, real}) hash = (hash ^ v) * 1099511628211ULL;
  }
  EXPECT_EQ(hash, 471494013103705534ULL) << "actual: " << hash;
}

TEST(Rng, IrandomReachesBothEndsAndNothingOutside) {
  struct Case {
    int a, b;
  };
  for (const Case& c : {Case{1, 6}, Case{6, 1}, Case{-3, 3}, Case{0, 0}, Case{-1, 0}, Case{INT_MIN, INT_MIN + 2},
                        Case{INT_MAX - 2, INT_MAX}}) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
    Rng rng(9);
    const int lo = std::min(c.a, c.b);
    const int hi = std::max(c.a, c.b);
    bool saw_lo = false;
    bool saw_hi = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = rng.irandom(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      saw_lo = saw_lo || v == lo;
      saw_hi = saw_hi || v == hi;
    }
    EXPECT_TRUE(saw_lo);
    EXPECT_TRUE(saw_hi);
  }
  Rng rng(10);
  for (int i = 0; i < 1000; ++i) {
    const int v = rng.irandom(INT_MIN, INT_MAX);
    (void)v;  // the whole range is valid; the draw must not trap on overflow
  }
}

TEST(Rng, RandomStaysBetweenItsBoundsInEitherOrder) {
  struct Case {
    double a, b;
  };
  for (const Case& c : {Case{0.0, 10.0}, Case{10.0, 0.0}, Case{0.0, -5.0}, Case{-1e6, -2e6}, Case{3.0, 3.0},
                        Case{1e300, -1e300}}) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    Rng rng(11);
    const double lo = std::min(c.a, c.b);
    const double hi = std::max(c.a, c.b);
    double least = hi;
    double most = lo;
    for (int i = 0; i < 5000; ++i) {
      const double v = rng.random(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      least = std::min(least, v);
      most = std::max(most, v);
    }
    // The draws spread over the whole interval rather than clinging to one end.
    EXPECT_LE(least, lo + (hi - lo) / 100);
    EXPECT_GE(most, hi - (hi - lo) / 100);
  }
}

TEST(Rng, QueuedTestDrawsGoToTheCallsWithTheirBoundsInOrder) {
  Rng chosen(12);
  Rng plain(12);
  chosen.queueTestDraw(1, 100, 40);
  chosen.queueTestDraw(2, 8, 5);
  chosen.queueTestDraw(1, 100, 100);

  // A call with other bounds leaves the queue alone and draws what it would have drawn.
  const double angle = chosen.random(0, 360);
  EXPECT_EQ(angle, plain.random(0, 360));
  // The second value cannot be taken before the first.
  const int early = chosen.irandom(2, 8);
  EXPECT_EQ(early, plain.irandom(2, 8));
  EXPECT_EQ(chosen.random(1, 100), 40);
  EXPECT_EQ(chosen.irandom(2, 8), 5);
  EXPECT_EQ(chosen.pendingTestDraws(), 1U);
  EXPECT_EQ(chosen.random(1, 100), 100);
  EXPECT_EQ(chosen.pendingTestDraws(), 0U);
  // Taken values consumed nothing of the generator's stream.
  const double after = chosen.random(1, 100);
  EXPECT_EQ(after, plain.random(1, 100));
}

}  // namespace
}  // namespace tarnholm
