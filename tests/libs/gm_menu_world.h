#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "support/test_host.h"
#include "libs/mission_state.h"
#include "scenarios/scenario.h"

namespace tarnholm::testing_libs {

/// A scenario whose main GM set holds a marker button and the button that opens the menu under
/// test, as `mainGMButtons` builds it; `press` and `buttons` act as the GM.
struct GmMenuWorld {
  /// Points `mainGMButtons` at a main set of `marker` and `entry` → `open`; builds nothing.
  void useMainSet(std::string marker, std::string entry, std::function<void()> open) {
    mission.mainGMButtons = [this, marker, entry, open] {
      scenario.clearGMFunctions();
      scenario.addGMFunction(marker, [] {});
      scenario.addGMFunction(entry, open);
    };
  }
  void press(std::string_view caption) { ASSERT_TRUE(host.pressGMFunction(caption)) << caption; }
  std::vector<std::string> buttons() {
    std::vector<std::string> out;
    for (const auto& b : host.gm().buttons()) out.push_back(b.caption);
    return out;
  }
  std::string lastMessage() { return host.gm().messages().empty() ? "" : host.gm().messages().back(); }

  TestHost host{{.seed = 1}};
  Scenario scenario{host};
  MissionState mission;
};

}  // namespace tarnholm::testing_libs
