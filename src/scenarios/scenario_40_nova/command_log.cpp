// The command log view: every entry a ship has received, briefings and discoveries alike, listed
// by the time it arrived, on the relay or the operations console.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr double kCommandLogButtonOrder = 7;

/// Whole seconds below a minute, then minutes and seconds, then hours, minutes and seconds.
std::string logClock(double stamp) {
  const int total = static_cast<int>(std::floor(stamp));
  if (total < 60) return format("%i", total);
  if (total < 3600) return format("%i:%.2i", total / 60, total % 60);
  return format("%i:%.2i:%.2i", total / 3600, total / 60 % 60, total % 60);
}

}  // namespace

void ZezezoviraRud::addCommandLogButton(Entity p) {
  p.addCustomButton("Relay", "command_log_button_rel", _("buttonRelay", "Command Log"),
                    [this, p] { showPlayerCommandLog(p, "Relay"); }, kCommandLogButtonOrder);
  p.addCustomButton("Operations", "command_log_button_ops", _("buttonOperations", "Command Log"),
                    [this, p] { showPlayerCommandLog(p, "Operations"); }, kCommandLogButtonOrder);
}

void ZezezoviraRud::showPlayerCommandLog(Entity p, std::string_view console) {
  std::string text = format(_("msgRelay", "Command log for %s (clock - message):"), p.getCallSign());
  std::vector<const nova::CommandLogEntry*> received;
  if (const nova::PlayerFields* fields = p.get<nova::PlayerFields>(); fields && fields->command_log) {
    for (const nova::CommandLogEntry& entry : *fields->command_log) {
      if (entry.received) received.push_back(&entry);
    }
  }
  // Entries of equal stamps keep the order of the log.
  std::ranges::stable_sort(received, {}, [](const nova::CommandLogEntry* entry) { return entry->stamp; });
  for (const nova::CommandLogEntry* entry : received) {
    text += "\n" + logClock(entry->stamp) + " - " + entry->short_text;
  }
  p.addCustomMessage(console, format("show_player_command_log_msg_%s", console), text);
}

}  // namespace tarnholm
