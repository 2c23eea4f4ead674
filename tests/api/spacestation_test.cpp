#include <gtest/gtest.h>

#include <string>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

TEST(SpaceStation, HasADeepSpaceCallSignTheDefaultFactionAndNoHull) {
  TestHost host(HostOptions{.seed = 1}, {.stock_data = false});
  Environment env(host);
  env.FactionInfo().setName("Independent");
  const Entity station = env.SpaceStation();
  const std::string callsign = station.getCallSign();
  ASSERT_GT(callsign.size(), 2U);
  EXPECT_EQ(callsign.substr(0, 2), "DS");
  EXPECT_EQ(callsign.find_first_not_of("0123456789", 2), std::string::npos);
  EXPECT_EQ(station.getFaction(), "Independent");
  EXPECT_EQ(station.getHull(), 0.0);
  EXPECT_FALSE(station.has<Physics>());
  ASSERT_TRUE(station.getRotation());
  EXPECT_GE(*station.getRotation(), 0.0);
  EXPECT_LE(*station.getRotation(), 360.0);
}

}  // namespace
}  // namespace tarnholm
