#include <gtest/gtest.h>

#include <memory>

#include "api/environment.h"
#include "api/script.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

// A separate script that counts down its variable and ends itself.
class Countdown : public SeparateScript {
 public:
  using SeparateScript::SeparateScript;
  static inline int updates = 0;
  void init() override { left = variable<double>("ticks").value_or(0.0); }
  void update(double) override {
    ++updates;
    if (--left <= 0) destroyScript();
  }
  double left = 0;
};

TEST(SeparateScript, GetsItsVariablesAndEndsItself) {
  TestHost host{HostOptions{.seed = 1, .storage_path = ":memory:"}, {.stock_data = false}};
  Environment env{host};
  Countdown::updates = 0;
  ScriptRegistry::of(host).registerScript("countdown", [](Host& h) { return std::make_unique<Countdown>(h); });
  ASSERT_TRUE(env.Script().setVariable("ticks", 3).run("countdown"));
  for (int i = 0; i < 10; ++i) host.tick(0.1);
  EXPECT_EQ(Countdown::updates, 3);
  EXPECT_FALSE(env.Script().run("no_such_script"));
  EXPECT_TRUE(host.log().contains("Failed to find script: no_such_script"));
}

}  // namespace
}  // namespace tarnholm
