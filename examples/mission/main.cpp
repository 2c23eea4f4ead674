// A mission of one's own: a scenario registered beside the built-in ones and played through the
// runner's command line, so that `mission list`, `mission run example_duel ...` and every input
// of the runner work for it as they do for `tarnholm`.
#include <iostream>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "cli/runner.h"
#include "game/builtin_modules.h"
#include "scenarios/scenario.h"

namespace {

/// A raider waits near the player ship; the crew wins once it is destroyed.
class Duel : public tarnholm::Scenario {
 public:
  static constexpr std::string_view kModule = "example_duel";
  static constexpr std::string_view kHeader = R"(-- Name: Duel
-- Description: A raider waits 2U east of your ship. Destroy it.
-- Type: Mission

)";

  using Scenario::Scenario;

  void init() override {
    PlayerSpaceship().setFaction("Diver Uvud").setTemplate("Atlantis").setCallSign("Hawk").setPosition(0, 0);
    raider_ = CpuShip().setFaction("Radadir").setTemplate("Adder MK5").setCallSign("Raider").setPosition(2000, 0);
    raider_.orderIdle();
  }

  void update(double /*delta*/) override {
    if (!raider_.isValid()) victory("Diver Uvud");
  }

 private:
  tarnholm::Entity raider_;
};

}  // namespace

int main(int argc, char** argv) {
  tarnholm::ScenarioRegistry scenarios;
  tarnholm::registerBuiltinScenarios(scenarios);
  scenarios.add<Duel>();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return tarnholm::runCli(args, std::cout, std::cerr, scenarios);
}
