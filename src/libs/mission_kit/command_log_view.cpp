#include "libs/mission_kit/command_log_view.h"

#include <algorithm>

#include "api/environment.h"
#include "host/format.h"

namespace tarnholm {

namespace {

constexpr double kCommandLogButtonOrder = 7;

}  // namespace

void addCommandLogButtons(Environment& env, Entity p, const std::function<void(std::string_view console)>& show) {
  p.addCustomButton("Relay", "command_log_button_rel", env._("buttonRelay", "Command Log"),
                    [show] { show("Relay"); }, kCommandLogButtonOrder);
  p.addCustomButton("Operations", "command_log_button_ops", env._("buttonOperations", "Command Log"),
                    [show] { show("Operations"); }, kCommandLogButtonOrder);
}

std::string showCommandLog(Environment& env, Entity p, std::string_view console, std::vector<LoggedMessage> received,
                           const CommandLogViewDef& def) {
  std::string text = format(env._("msgRelay", "Command log for %s (clock - message):"), p.getCallSign());
  std::ranges::stable_sort(received, {}, &LoggedMessage::stamp);
  for (const LoggedMessage& message : received) {
    text = format(env._("msgRelay", "%s\n%s - %s"), text, def.clock(message.stamp), message.summary);
  }
  std::string key = format("show_player_command_log_msg_%s", console);
  p.addCustomMessage(console, key, text);
  return key;
}

}  // namespace tarnholm
