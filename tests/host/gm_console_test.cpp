#include "host/gm_console.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

TEST(GmConsole, MapClickCallsTheHandlerWhichMayClearItself) {
  TestHost host({.storage_path = ":memory:"}, {.stock_data = false});
  EXPECT_FALSE(host.clickGMMap(1, 2));

  std::vector<double> clicks;
  host.gm().onClick([&](double x, double y) {
    host.gm().onClick({});
    clicks.insert(clicks.end(), {x, y});
  });
  EXPECT_TRUE(host.clickGMMap(100, -200));
  EXPECT_FALSE(host.clickGMMap(5, 5));
  EXPECT_EQ(clicks, (std::vector<double>{100, -200}));
}

TEST(GmConsole, AnErrorInTheClickHandlerIsLogged) {
  TestHost host({.storage_path = ":memory:"}, {.stock_data = false});
  host.gm().onClick([](double, double) { throw ScriptError("no wave here"); });
  EXPECT_TRUE(host.clickGMMap(0, 0));
  EXPECT_TRUE(host.log().contains("ERROR: GM map click: no wave here"));
}

}  // namespace
}  // namespace tarnholm
