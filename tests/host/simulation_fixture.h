#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "api/entity.h"
#include "api/environment.h"
#include "data/faction_info.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {

/// A host with the stock templates and factions, and ways to run its clock.
class SimulationTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  SimulationTest() { loadFactionDefinitions(env); }

  /// A CPU ship of the template at (x, y), pointing east and standing still.
  Entity cpu(std::string_view template_name, double x, double y) {
    return env.CpuShip().setTemplate(template_name).setPosition(x, y).setRotation(0).orderIdle();
  }

  /// Ticks at `step` for `seconds` of game time.
  void runFor(double seconds, double step = kFrame) {
    for (double t = 0.0; t < seconds - step / 2.0; t += step) host.tick(step);
  }

  /// Ticks at `step` until `done()` holds, for at most `seconds`; true when it came to hold.
  template <class F>
  bool runUntil(double seconds, F&& done, double step = kFrame) {
    for (double t = 0.0; t < seconds; t += step) {
      if (done()) return true;
      host.tick(step);
    }
    return done();
  }

  static double distanceBetween(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  static double distanceBetween(Entity a, Entity b) { return distanceBetween(*a.getPosition(), *b.getPosition()); }

  TestHost host;
  Environment env{host};
};

}  // namespace tarnholm
