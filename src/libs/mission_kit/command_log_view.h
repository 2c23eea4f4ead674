#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"

namespace tarnholm {

class Environment;

/// A message that reached a ship: when (scenario seconds) and its one-line summary.
struct LoggedMessage {
  double stamp = 0;
  std::string summary;
};

/// How a mission lists a ship's command log.
struct CommandLogViewDef {
  /// The clock text of a stamp.
  std::function<std::string(double stamp)> clock;
};

/// Puts the "Command Log" buttons on the ship's Relay and Operations consoles (keys
/// "command_log_button_rel" and "command_log_button_ops", order 7), each pressing `show` with its
/// console; a key the ship has already is replaced.
void addCommandLogButtons(Environment& env, Entity p, const std::function<void(std::string_view console)>& show);

/// Shows "Command log for %s (clock - message):" and a line "clock - summary" per message, earliest
/// first (equal stamps keep their order), as a message on `console` under the key
/// "show_player_command_log_msg_" and the console's name; returns that key.
std::string showCommandLog(Environment& env, Entity p, std::string_view console, std::vector<LoggedMessage> received,
                           const CommandLogViewDef& def);

}  // namespace tarnholm
