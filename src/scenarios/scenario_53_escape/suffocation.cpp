// The air aboard the Scrag: on Murphy "Normal" and "Hard" it runs out, and the crew suffocates
// unless it has moved to the Repulse in time.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr double kEarlyHintLead = 250;

}  // namespace

void Escape::checkForSuffocationOnFighter(double delta) {
  const double span = difficulty > 1 ? 180 : 300;
  if (!air_low_timer) air_low_timer = span;
  *air_low_timer -= delta;
  if (*air_low_timer >= 0) return;
  if (!suffocation_timer) {
    suffocation_timer = span;
    if (difficulty == 1) early_hint_time = getScenarioTime() + kEarlyHintLead;
  }
  *suffocation_timer -= delta;
  const bool hint_pending = !hintRepulseTimer || *hintRepulseTimer > 0;
  if (early_hint_time && getScenarioTime() > *early_hint_time && hint_pending) {
    constexpr std::string_view kEarly =
        "The Repulse ship %s seems like it's in the best condition. You should ask the science officer to scan it "
        "again to check the state of its engines.";
    if (addOnce("early_hint_msg_eng")) {
      playerFighter.addCustomMessage("Engineering", "early_hint_msg_eng",
                                     format(_("air-msgEngineer", kEarly), junkRepulse.getCallSign()));
    }
    if (addOnce("early_hint_msg_epl")) {
      playerFighter.addCustomMessage("Engineering+", "early_hint_msg_epl",
                                     format(_("air-msgEngineer+", kEarly), junkRepulse.getCallSign()));
    }
  }
  const double left = *suffocation_timer;
  const int minutes = static_cast<int>(std::floor(left / 60));
  const int seconds = static_cast<int>(std::floor(std::fmod(left, 60)));
  const std::string label = _("airTimer-tabScience&Eng&Eng+&Ops", "Suffocation");
  const std::string countdown =
      minutes <= 0 ? format("%s %i", label, seconds) : format("%s %i:%.2i", label, minutes, seconds);
  CrewShipFields& crew = crewOf(playerFighter);
  for (const AirConsole& console : airConsoles()) {
    if (!playerFighter.hasPlayerAtPosition(console.console)) continue;
    if (!crew.air_widgets.contains(std::string(console.message_key))) {
      playerFighter.addCustomMessage(console.console, console.message_key,
                                     _(console.context, "Environmental systems show limited air remaining"));
      crew.air_widgets[std::string(console.message_key)] = console.message_key;
    }
    playerFighter.addCustomInfo(console.console, console.info_key, countdown);
    crew.air_widgets[std::string(console.info_key)] = console.info_key;
  }
  if (left >= 0) return;
  plotSuffocate = nullptr;
  defeat("You suffocated while aboard the fighter hulk");
  for (const AirConsole& console : airConsoles()) {
    if (crew.air_widgets.erase(std::string(console.info_key)) > 0) playerFighter.removeCustom(console.info_key);
  }
}

}  // namespace tarnholm
