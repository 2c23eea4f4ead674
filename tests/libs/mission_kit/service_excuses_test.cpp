#include "libs/mission_kit/service_excuses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class ServiceExcusesTest : public testing::Test, protected testing_kit::KitWorld {};

TEST_F(ServiceExcusesTest, OnlyTheUndockedHullRepairExcuseIsSpelledItsOwnWay) {
  for (const DockedService service : {DockedService::scan_probes, DockedService::hull_repair, DockedService::energy}) {
    const auto docked = serviceExcuses(service);
    const auto undocked = serviceExcuses(service, true);
    ASSERT_EQ(docked.size(), 3U);
    ASSERT_EQ(undocked.size(), 3U);
    const bool same = std::equal(docked.begin(), docked.end(), undocked.begin());
    EXPECT_EQ(same, service != DockedService::hull_repair) << static_cast<int>(service);
  }
  EXPECT_EQ(serviceExcuses(DockedService::hull_repair, true)[1],
            "Hull repair automation unavailable whie it is undergoing maintenance.");
  EXPECT_EQ(serviceExcuses(DockedService::hull_repair)[1],
            "Hull repair automation unavailable while it is undergoing maintenance.");
}

TEST_F(ServiceExcusesTest, TheFirstExcuseDrawnIsKeptWhicheverPageAsksNext) {
  std::optional<std::string> kept;
  const std::string first = keptServiceExcuse(env, kept, DockedService::energy);
  const auto excuses = serviceExcuses(DockedService::energy);
  EXPECT_NE(std::find(excuses.begin(), excuses.end(), first), excuses.end()) << first;
  for (int n = 0; n < 20; ++n) EXPECT_EQ(keptServiceExcuse(env, kept, DockedService::energy, n % 2 == 0), first);
}

}  // namespace
}  // namespace tarnholm
