// The command log view on the relay and operations consoles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

/// A crew that has received the patrol orders on the first tick.
class NovaCommandLog : public testing::Test {
 protected:
  void SetUp() override {
    ship = s().spawnPlayerShip("Atlantis");
    s().step();
  }
  GameSession& s() { return game.session; }
  std::vector<nova::CommandLogEntry>& log() { return *ship.get<nova::PlayerFields>()->command_log; }
  const ConsoleWidget* widget(std::string_view key) const { return ship.get<ConsoleWidgets>()->find(key); }
  std::string header() const { return "Command log for " + ship.getCallSign() + " (clock - message):"; }
  std::string patrolLine() { return "\n0 - " + log().front().short_text; }
  /// Appends a discovery, as the mission's dialogue does.
  void discover(std::string text, double stamp, bool received = true) {
    nova::CommandLogEntry entry;
    entry.short_text = std::move(text);
    entry.received = received;
    entry.stamp = stamp;
    log().push_back(std::move(entry));
  }

  Game game{3};
  Entity ship;
};

TEST_F(NovaCommandLog, EveryReceivedEntryIsListedByItsStampWithItsClock) {
  const struct {
    double stamp;
    std::string_view clock;
  } cases[] = {{45, "45"},     {59.9, "59"},      {60, "1:00"},          {425, "7:05"},
               {3599.5, "59:59"}, {3600, "1:00:00"}, {3630, "1:00:30"}, {36005, "10:00:05"}};
  // Discoveries arrive out of order; one that was never received stays out of the view.
  for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
    discover("at " + std::string(it->clock), it->stamp);
  }
  discover("not received", 50, false);
  std::string expected = header() + patrolLine();
  for (const auto& c : cases) expected += "\n" + std::string(c.clock) + " - at " + std::string(c.clock);

  ASSERT_TRUE(s().pressButton(ship, "command_log_button_rel"));
  ASSERT_NE(widget("show_player_command_log_msg_Relay"), nullptr);
  EXPECT_EQ(widget("show_player_command_log_msg_Relay")->caption, expected);
}

TEST_F(NovaCommandLog, EachConsoleButtonShowsTheLogOnItsOwnConsoleOnly) {
  for (const auto& [key, console] : {std::pair{"command_log_button_rel", "Relay"},
                                     std::pair{"command_log_button_ops", "Operations"}}) {
    SCOPED_TRACE(console);
    const ConsoleWidget* button = widget(key);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->kind, ConsoleWidget::Kind::Button);
    EXPECT_EQ(button->position, console);
    EXPECT_EQ(button->caption, "Command Log");
    EXPECT_EQ(button->order, 7);
  }
  ASSERT_TRUE(s().pressButton(ship, "command_log_button_rel"));
  EXPECT_EQ(widget("show_player_command_log_msg_Operations"), nullptr);
  const ConsoleWidget* relay = widget("show_player_command_log_msg_Relay");
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->position, "Relay");
  EXPECT_EQ(relay->caption, header() + patrolLine());

  // A newer view replaces the older one, and the operations screen keeps its own.
  ASSERT_TRUE(s().pressButton(ship, "command_log_button_ops"));
  discover("later", 90);
  ASSERT_TRUE(s().pressButton(ship, "command_log_button_rel"));
  EXPECT_EQ(widget("show_player_command_log_msg_Relay")->caption, header() + patrolLine() + "\n1:30 - later");
  ASSERT_NE(widget("show_player_command_log_msg_Operations"), nullptr);
  EXPECT_EQ(widget("show_player_command_log_msg_Operations")->position, "Operations");
  EXPECT_EQ(widget("show_player_command_log_msg_Operations")->caption, header() + patrolLine());
}

}  // namespace
}  // namespace tarnholm::testing_nova
