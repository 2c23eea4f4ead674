#include "data/perlin_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace tarnholm {
namespace {

TEST(PerlinNoise, TableIsTheReferencePermutationTwice) {
  std::array<int, 256> sorted = PerlinNoise::permutation;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 256; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
  const auto& perm = PerlinNoise::permutation;
  EXPECT_EQ((std::array{perm[0], perm[1], perm[2], perm[3], perm[4], perm[5]}),
            (std::array{151, 160, 137, 91, 90, 15}));
  EXPECT_EQ((std::array{perm[253], perm[254], perm[255]}), (std::array{61, 156, 180}));

  PerlinNoise perlin;
  EXPECT_TRUE(perlin.p.empty());
  EXPECT_FALSE(perlin.loaded);
  perlin.load();
  perlin.load();
  ASSERT_EQ(perlin.p.size(), 512U);
  for (std::size_t i = 0; i < 256; ++i) {
    ASSERT_EQ(perlin.p[i], perm[i]);
    ASSERT_EQ(perlin.p[256 + i], perm[i]);
  }
}

TEST(PerlinNoise, ReferenceValues) {
  PerlinNoise perlin;
  perlin.load();
  struct Case {
    double x, y, z, expected;
  };
  const Case cases[] = {
      {3.14, 42, 7, 0.13691995878400012},  // the value the published algorithm is checked by
      {0, 0, 0, 0},
      {3, -7, 12, 0},
      {-256, 511, 1000, 0},
      // Cell 255 with offset 0.5: the same as the point one period on.
      {-0.5, 0.5, 0.5, perlin.noise(255.5, 0.5, 0.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
    EXPECT_DOUBLE_EQ(perlin.noise(c.x, c.y, c.z), c.expected);
  }
  EXPECT_DOUBLE_EQ(perlin.noise(-0.5, 0.5, 0.5), -0.25);
}

TEST(PerlinNoise, RepeatsEvery256UnitsOnEachAxis) {
  PerlinNoise perlin;
  const double base = perlin.noise(0.5, 0.25, 0.75);
  EXPECT_NE(base, 0.0);
  EXPECT_DOUBLE_EQ(perlin.noise(256.5, 0.25, 0.75), base);
  EXPECT_DOUBLE_EQ(perlin.noise(0.5, 256.25, 0.75), base);
  EXPECT_DOUBLE_EQ(perlin.noise(0.5, 0.25, 256.75), base);
  EXPECT_DOUBLE_EQ(perlin.noise(-255.5, -255.75, -255.25), base);
}

TEST(PerlinNoise, StaysInRangeAndJoinsAcrossCellBorders) {
  PerlinNoise perlin;
  for (double x = -2; x < 2; x += 0.0625) {
    for (double y = -2; y < 2; y += 0.125) {
      const double n = perlin.noise(x, y, 0.3);
      ASSERT_LE(std::abs(n), 1.0364);
    }
  }
  for (const double border : {1.0, 2.0, -3.0}) {
    EXPECT_NEAR(perlin.noise(border - 1e-9, 0.4, 0.6), perlin.noise(border + 1e-9, 0.4, 0.6), 1e-7);
  }
}

TEST(PerlinNoise, CoordinatesThatAreNoNumberStayInsideTheTable) {
  PerlinNoise perlin;
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_TRUE(std::isnan(perlin.noise(bad, 0.5, 0.5)));
    EXPECT_TRUE(std::isnan(perlin.noise(0.5, -bad, 0.5)));
  }
}

TEST(PerlinNoise, GradientPicksOneOfTwelveDirectionsByTheLowFourBits) {
  // With x, y, z of 1, 10 and 100 every sum of two signed terms is distinct.
  const double expected[16] = {11, 9, -9, -11, 101, 99, -99, -101, 110, 90, -90, -110, 11, 90, 9, -110};
  for (int hash = 0; hash < 16; ++hash) {
    SCOPED_TRACE(hash);
    EXPECT_EQ(grad(hash, 1, 10, 100), expected[hash]);
    EXPECT_EQ(grad(hash + 16 * 7, 1, 10, 100), expected[hash]);
  }
}

}  // namespace
}  // namespace tarnholm
