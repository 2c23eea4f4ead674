// The command log view: every entry a ship has received, briefings and discoveries alike, listed
// by the time it arrived, on the relay or the operations console.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/command_log_view.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

/// Whole seconds below a minute, then minutes and seconds, then hours, minutes and seconds.
std::string logClock(double stamp) {
  const int total = static_cast<int>(std::floor(stamp));
  if (total < 60) return format("%i", total);
  if (total < 3600) return format("%i:%.2i", total / 60, total % 60);
  return format("%i:%.2i:%.2i", total / 3600, total / 60 % 60, total % 60);
}

}  // namespace

void ZezezoviraRud::addCommandLogButton(Entity p) {
  addCommandLogButtons(*this, p, [this, p](std::string_view console) { showPlayerCommandLog(p, console); });
}

void ZezezoviraRud::showPlayerCommandLog(Entity p, std::string_view console) {
  std::vector<LoggedMessage> received;
  if (const nova::PlayerFields* fields = p.get<nova::PlayerFields>(); fields && fields->command_log) {
    for (const nova::CommandLogEntry& entry : *fields->command_log) {
      if (entry.received) received.push_back({entry.stamp, entry.short_text});
    }
  }
  showCommandLog(*this, p, console, std::move(received), {.clock = logClock});
}

}  // namespace tarnholm
