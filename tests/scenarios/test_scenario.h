#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "scenarios/scenario.h"

namespace tarnholm::testing_scenarios {

/// A small scenario for the frame's and the runner's tests: two settings, a GM button that ends
/// the game, a countdown to victory, a new-player-ship hook and a published function.
class Countdown : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_99_countdown";
  static constexpr std::string_view kHeader = R"(-- Name: Countdown: a test
-- Description: Counts down, then a faction wins.
---The GM can end it at once.
-- Type: Development
-- Setting[Length]: Seconds until the end
-- Length[Short|Default]: 1 second
-- Length[Long]: 3 seconds
-- Setting[Winner]: Who wins
-- Winner[Diver Uvud|Default]: the crews
-- Winner[Radadir]: the enemy

-- Length[Forever]: a note below the header, never offered
)";

  explicit Countdown(Host& host) : Scenario(host) {
    print("top level; Radadir defined:", getFactionInfo("Radadir").isValid() ? "yes" : "no");
    onNewPlayerShip([](Entity ship) { ship.setCallSign("Hawk").addToShipLog("Welcome aboard", "green"); });
    getScriptStorage().setFunction("progress", [this] { return StorageRecord().set("updates", updates); });
  }

  void init() override {
    print("init", setting("Length"), setting("Winner"), irandom(1, 1000000));
    remaining = settingIs("Length", "Long") ? 3.0 : 1.0;
    addGMFunction("Win", [this] {
      victory(setting("Winner"));
      clearGMFunctions();
      addGMMessage("The GM ended the game.\nWell played.");
    });
  }

  void update(double delta) override {
    ++updates;
    remaining -= delta;
    if (remaining > 1e-9) return;
    victory(setting("Winner"));
    // After the victory: the call goes on.
    globalMessage("Game over");
    setBanner("The end");
  }

  double remaining = 0.0;
  int updates = 0;
};

/// A scenario whose top level fails.
class Broken : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_98_broken";
  static constexpr std::string_view kHeader = R"(-- Name: Broken
-- Description: Its top level raises an error.
-- Type: Development
)";
  explicit Broken(Host& host) : Scenario(host) { throw ScriptError("no such module: utils"); }
};

/// The test scenarios, and a module with a library's header (no type), which is no scenario.
inline ScenarioRegistry testScenarios() {
  ScenarioRegistry registry;
  registry.add<Countdown>();
  registry.add<Broken>();
  registry.add("comms_test_utility", "-- Name: Comms test utility\n-- Description: A library.\n-- Author: Nobody\n",
               [](Host& host) -> std::unique_ptr<Scenario> { return std::make_unique<Scenario>(host); });
  return registry;
}

}  // namespace tarnholm::testing_scenarios
