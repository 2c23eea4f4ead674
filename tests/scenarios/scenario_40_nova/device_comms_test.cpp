// The second device's control panel, and the code that pauses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/comms.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

constexpr std::string_view kPaused = "You stopped the Dizede fireworks display (nova)";

/// A crew in comms with the second device, soon after it left the base.
struct DeviceTalk {
  DeviceTalk() : game(6, {{"First", "Seconds"}, {"Second", "Seconds"}, {"Third", "Ten"}}) {
    ship = game.session.spawnPlayerShip("Atlantis");
    game.session.run(21);
    device = game->final_nova_artifact;
  }
  GameSession& s() { return game.session; }
  bool has(std::string_view caption) {
    const std::vector<std::string> replies = s().replies(ship);
    return std::ranges::find(replies, caption) != replies.end();
  }
  std::string message() { return s().commsPage(ship) ? s().commsPage(ship)->message : ""; }
  void enter(std::string_view code) {
    ASSERT_TRUE(s().reply(ship, "Control Panel"));
    ASSERT_TRUE(s().reply(ship, "Pause Nova Fireworks"));
    const char* positions[] = {"First", "Second", "Third", "Fourth"};
    for (std::size_t i = 0; i < code.size(); ++i) {
      ASSERT_TRUE(s().reply(ship, std::string(positions[i]) + " digit is " + code[i])) << message();
    }
  }

  Game game;
  Entity ship;
  Entity device;
};

TEST(NovaDeviceComms, TheControlPanelOpensOnlyOnTheSecondDeviceOnceBothPagesAreRead) {
  DeviceTalk talk;
  ASSERT_TRUE(talk.device.isValid());
  ASSERT_TRUE(talk.s().hail(talk.ship, talk.device));
  EXPECT_EQ(talk.message(),
            "Welcome to the Nova Fireworks Display\nA fine product of the Dizede Exclamatory Enterprise\nBeta Release");
  EXPECT_FALSE(talk.has("Control Panel"));
  ASSERT_TRUE(talk.s().reply(talk.ship, "Description"));
  ASSERT_TRUE(talk.s().reply(talk.ship, "Back"));
  EXPECT_FALSE(talk.has("Control Panel"));
  ASSERT_TRUE(talk.s().reply(talk.ship, "Safety Considerations"));
  EXPECT_FALSE(talk.has("Control Panel"));
  ASSERT_TRUE(talk.s().reply(talk.ship, "Back"));
  EXPECT_TRUE(talk.has("Control Panel"));
  ASSERT_TRUE(talk.s().reply(talk.ship, "Control Panel"));
  ASSERT_TRUE(talk.s().reply(talk.ship, "Set Destination"));
  EXPECT_EQ(talk.message(), "The Nova Fireworks destination has already been set to " +
                                talk.game->rescue_star.getCallSign());
}

TEST(NovaDeviceComms, TheCodeIsRefusedUntilThereIsOneThenPausesTheDevice) {
  DeviceTalk talk;
  ZezezoviraRud& m = talk.game.scenario();
  talk.device.getOrCreate<nova::DeviceFields>()->description_presented = true;
  talk.device.getOrCreate<nova::DeviceFields>()->safety_presented = true;
  ASSERT_TRUE(talk.s().hail(talk.ship, talk.device));
  talk.enter("1234");
  EXPECT_EQ(talk.message(), "Incorrect code.\nDizede Exclamatory Enterprise wishes you an amusing day.\n");
  m.solution_value_string = "4817";
  ASSERT_TRUE(talk.s().reply(talk.ship, "Back"));
  talk.enter("4811");
  EXPECT_FALSE(talk.s().winner().has_value());
  m.control_code_diagnostic = true;
  ASSERT_TRUE(talk.s().reply(talk.ship, "Back"));
  talk.enter("4811");
  EXPECT_EQ(talk.message(),
            "Incorrect code.\nDizede Exclamatory Enterprise wishes you an amusing day.\nEntered:4811 Control:4817");
  ASSERT_TRUE(talk.s().reply(talk.ship, "Back"));
  talk.enter("4817");
  EXPECT_EQ(talk.message(), "Nova Fireworks paused");
  EXPECT_EQ(talk.s().winner(), m.player_faction);
  EXPECT_EQ(std::ranges::count(talk.s().messages(), std::string(kPaused)), 1);
}

TEST(NovaDeviceComms, TheDigitPagesShowWhatWasEntered) {
  DeviceTalk talk;
  talk.device.getOrCreate<nova::DeviceFields>()->description_presented = true;
  talk.device.getOrCreate<nova::DeviceFields>()->safety_presented = true;
  ASSERT_TRUE(talk.s().hail(talk.ship, talk.device));
  talk.enter("");
  EXPECT_EQ(talk.message(),
            "You may only pause Nova Fireworks if you enter your four digit control code.\nEnter first digit\n");
  talk.s().reply(talk.ship, "First digit is 9");
  talk.s().reply(talk.ship, "Second digit is 9");
  talk.s().reply(talk.ship, "Third digit is 1");
  EXPECT_EQ(talk.message(), "Digits entered: 991\nEnter fourth digit\n");
  EXPECT_EQ(talk.s().replies(talk.ship).size(), 10u);
}

}  // namespace
}  // namespace tarnholm::testing_nova
