#include <gtest/gtest.h>

#include <string_view>

#include "host/components/enums.h"

namespace tarnholm {
namespace {

TEST(Enums, PhysicsTypeIsTakenInAnyCaseAndReadBackLowerCase) {
  for (const std::string_view written : {"sensor", "Sensor", "SENSOR"}) {
    SCOPED_TRACE(written);
    const auto type = parsePhysicsType(written);
    ASSERT_TRUE(type.has_value());
    EXPECT_EQ(*type, PhysicsType::Sensor);
    EXPECT_EQ(text(*type), "sensor");
  }
  EXPECT_EQ(parsePhysicsType("Static"), PhysicsType::Static);
  EXPECT_EQ(parsePhysicsType("dynamic"), PhysicsType::Dynamic);
  EXPECT_FALSE(parsePhysicsType("solid").has_value());
}

TEST(Enums, ScanStatesReadBackInTheShortForm) {
  struct Case {
    std::string_view written;
    std::string_view read_back;
  };
  for (const Case& c : {Case{"none", "none"}, Case{"notscanned", "none"}, Case{"simple", "simple"},
                        Case{"simplescan", "simple"}, Case{"full", "full"}, Case{"fullscan", "full"}}) {
    SCOPED_TRACE(c.written);
    const auto state = parseScanState(c.written);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(text(*state), c.read_back);
  }
  EXPECT_FALSE(parseScanState("scanned").has_value());
}

TEST(Enums, FriendOrFoeReadBackIsDistinctAndAcceptedAgain) {
  const auto identified = parseScanState("friendorfoeidentified");
  ASSERT_TRUE(identified.has_value());
  const std::string_view read_back = text(*identified);
  for (const std::string_view other : {"none", "simple", "full"}) EXPECT_NE(read_back, other);
  EXPECT_EQ(parseScanState(read_back), identified);
}

}  // namespace
}  // namespace tarnholm
