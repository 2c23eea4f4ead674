#include "libs/mission_kit/station_sizes.h"

#include <gtest/gtest.h>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class StationSizesTest : public testing::Test, protected testing_kit::KitWorld {};

// Each threshold is a strict "below": a roll of exactly 8 is no longer huge.
TEST_F(StationSizesTest, TheRollPicksTheSizeBelowEachThreshold) {
  const struct {
    double roll;
    const char* size;
  } cases[] = {{1, "Huge Station"},     {7.99, "Huge Station"},    {8, "Large Station"}, {23.9, "Large Station"},
               {24, "Medium Station"},  {49.9, "Medium Station"},  {50, "Small Station"}, {100, "Small Station"}};
  for (const auto& c : cases) {
    host.rng().queueTestDraw(1, 100, c.roll);
    EXPECT_EQ(drawStationSize(env), c.size) << c.roll;
  }
  EXPECT_EQ(stationTemplates().size(), 4U);
}

}  // namespace
}  // namespace tarnholm
