#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "host/sectors.h"

namespace tarnholm {
namespace {

TEST(Sectors, NamesAroundTheOrigin) {
  struct Case {
    double x, y;
    const char* name;
  };
  const double s = kSectorSize;
  for (const Case& c : {
           Case{0.0, 0.0, "F5"},
           Case{s - 1.0, s - 1.0, "F5"},
           Case{s, 0.0, "F6"},
           Case{-1.0, 0.0, "F4"},
           Case{0.0, s, "G5"},
           Case{0.0, -1.0, "E5"},
           Case{-5.0 * s, -5.0 * s, "A0"},
           Case{-6.0 * s, 0.0, "F-1"},
           Case{0.0, -6.0 * s, "a5"},
           Case{0.0, -7.0 * s, "b5"},
           Case{0.0, 21.0 * s, "AA5"},
           Case{95.5 * s, 20.5 * s, "Z100"},
       }) {
    EXPECT_EQ(sectorName(c.x, c.y), c.name) << "(" << c.x << ", " << c.y << ")";
  }
}

TEST(Sectors, CentreOfANamedSectorLiesInIt) {
  std::vector<std::pair<double, double>> points{
      {0.0, 0.0}, {-1.0, -1.0}, {19'999.9, -0.1}, {-120'000.0, 120'000.0}, {5e6, -5e6}, {-5e6, 5e6}, {-3e8, -7e8}};
  std::mt19937_64 draw(3);
  std::uniform_real_distribution<double> coordinate(-2e7, 2e7);
  for (int i = 0; i < 500; ++i) points.emplace_back(coordinate(draw), coordinate(draw));
  for (const auto& [x, y] : points) {
    const std::string name = sectorName(x, y);
    const auto centre = sectorCenter(name);
    ASSERT_TRUE(centre.has_value()) << name;
    EXPECT_EQ(sectorName(centre->x, centre->y), name) << "(" << x << ", " << y << ")";
    EXPECT_LE(std::abs(centre->x - x), kSectorSize / 2) << name;
    EXPECT_LE(std::abs(centre->y - y), kSectorSize / 2) << name;
  }
}

TEST(Sectors, CentreOfNoSectorIsNothing) {
  EXPECT_EQ(sectorCenter("F5"), (Vec2{kSectorSize / 2, kSectorSize / 2}));
  for (const char* name : {"", "F", "5", "Fa5", "F5x", "F-", "?5"}) {
    EXPECT_FALSE(sectorCenter(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace tarnholm
