#include "libs/mission_kit/command_log_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class CommandLogViewTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  const ConsoleWidget* item(std::string_view key) const { return ship.get<ConsoleWidgets>()->find(key); }
  Entity ship = env.PlayerSpaceship().setTemplate("Atlantis").setCallSign("Wren");
  CommandLogViewDef def{.clock = [](double stamp) { return std::to_string(static_cast<int>(stamp)); }};
};

TEST_F(CommandLogViewTest, TheListingRunsByStampAndEqualStampsKeepTheirOrder) {
  const std::string key =
      showCommandLog(env, ship, "Relay", {{30, "third"}, {10, "first"}, {20, "second a"}, {20, "second b"}}, def);
  EXPECT_EQ(key, "show_player_command_log_msg_Relay");
  ASSERT_NE(item(key), nullptr);
  EXPECT_EQ(item(key)->position, "Relay");
  EXPECT_EQ(item(key)->caption,
            "Command log for Wren (clock - message):\n10 - first\n20 - second a\n20 - second b\n30 - third");
}

TEST_F(CommandLogViewTest, EachButtonShowsOnItsOwnConsole) {
  std::vector<std::string> shown;
  addCommandLogButtons(env, ship, [&](std::string_view console) { shown.emplace_back(console); });
  for (const auto& [key, console] : {std::pair{"command_log_button_rel", "Relay"}, {"command_log_button_ops", "Operations"}}) {
    ASSERT_NE(item(key), nullptr) << key;
    EXPECT_EQ(item(key)->caption, "Command Log");
    EXPECT_EQ(item(key)->position, console);
    EXPECT_EQ(item(key)->order, 7);
    host.pressCustomButton(ship, key);
    EXPECT_EQ(shown.back(), console);
  }
}

}  // namespace
}  // namespace tarnholm
