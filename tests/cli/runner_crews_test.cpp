// Crews at their consoles and at the radar, on the scenarios of the product.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/inputs.h"
#include "cli/runner.h"
#include "cli/session_transcript.h"
#include "game/game_session.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {
namespace {

std::string runTarnholm(std::vector<std::string_view> args) {
  args.insert(args.end(), {"--storage", ":memory:"});
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runCli(args, out, err), 0) << err.str();
  return out.str();
}

// The crew docks at Somerset, which sends it to the readings near Camden, and jumps there; the
// chain link appears beside the ship.
std::vector<std::string_view> toTheChainLink() {
  return {"run",      "scenario_62_whatThePellory",
          "--input",  "6:dock:#1:Somerset",
          "--input",  "174:undock:#1",
          "--input",  "175:course:#1:-50000,-90000",
          "--input",  "200:jump:#1:47000",
          "--input",  "280:jump:#1:45000",
          "--input",  "300:radar:#1"};
}

// What the radar shows of the chain link, which has no call sign, names it for a scan.
TEST(RunnerCrews, TheRadarShowsWhereTheChainLinkLies) {
  std::vector<std::string_view> args = toTheChainLink();
  args.insert(args.end(), {"--time", "301"});
  const std::string first = runTarnholm(args);
  std::smatch found;
  const std::regex artifact(R"(\n {9}artifact \(no call sign\) at \((-?\d+), (-?\d+)\)\n)");
  ASSERT_TRUE(std::regex_search(first, found, artifact)) << first;
  const std::string scan = "301:scan:#1:@" + found[1].str() + "," + found[2].str();

  args = toTheChainLink();
  args.insert(args.end(), {"--time", "320", "--input", scan});
  const std::string scanned = runTarnholm(args);
  EXPECT_NE(scanned.find("] input: " + scan + " (scans an object without a call sign at (" + found[1].str() + ", " +
                         found[2].str() + "))\n"),
            std::string::npos)
      << scanned;
  EXPECT_NE(scanned.find("science reads: Translucent but glowing rusty chain link\n"), std::string::npos) << scanned;
  EXPECT_NE(scanned.find("[Jacob Marley] Do you remember me, partner?"), std::string::npos) << scanned;
}

// The Horizon mission on the shoreline: once the ship that brought Emory its goods is near the
// black hole, the button that starts the scan shows on a staffed Science console, and nowhere
// without a crew there.
class ShorelineScience : public testing::TestWithParam<bool> {
 protected:
  std::string apply(std::string_view text) { return testing_inputs::appliedText(game, text); }
  std::string run(double seconds) { return testing_inputs::ranText(game, seconds); }
  std::string taken() { return testing_inputs::takenText(game); }

  GameSession game{{.seed = 1}};
};

TEST_P(ShorelineScience, ScansTheBlackHoleFromAStaffedConsoleOnly) {
  const bool seated = GetParam();
  ASSERT_TRUE(game.start("scenario_57_shoreline"));
  auto* shoreline = game.scenarioAs<Shoreline>();
  apply("0:spawn:Maverick");
  apply("0:pause");
  const Entity ship = *game.host().players().getPlayerShip(1);
  if (seated) {
    EXPECT_EQ(apply("0:crew:#1:Science"), "[   0.0] input: 0:crew:#1:Science\n");
  }

  // The GM starts the mission; the goods are handed over as the docked menu hands them.
  apply("0:gm-button:+Required Missions");
  apply("0:gm-button:Req Horizon");
  run(1);
  Shoreline::fieldsOf(ship).horizonComponents = "provided";
  ASSERT_TRUE(game.dockAt(ship, shoreline->stationEmory));
  const std::string instructed = run(25);
  EXPECT_EQ(instructed.find("message appears on Science: Once the ship is close enough to the black hole") !=
                std::string::npos,
            seated)
      << instructed;

  game.undock(ship);
  taken();
  const Vec2 hole = *shoreline->grawp.getPosition();
  ship.setPosition(hole.x + 2500, hole.y);
  const std::string near = run(0.05);
  const std::string button = "] console (" + ship.getCallSign() + "): button appears on Science: Scan black hole\n";
  EXPECT_EQ(near.find(button) != std::string::npos, seated) << near;

  const std::string pressed = apply("0:button:#1:Scan black hole");
  EXPECT_EQ(pressed.find("[Scan technician] Black hole scan started") != std::string::npos, seated) << pressed;
  EXPECT_EQ(pressed.find("(not applied: no console button or message \"Scan black hole\"") != std::string::npos,
            !seated)
      << pressed;
}

INSTANTIATE_TEST_SUITE_P(RunnerCrews, ShorelineScience, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& seated) {
                           return seated.param ? "Seated" : "Unseated";
                         });

}  // namespace
}  // namespace tarnholm
