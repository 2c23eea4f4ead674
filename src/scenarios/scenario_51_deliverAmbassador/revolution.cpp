// The revolution on Balindor Prime in slot 2: the ambassador's plea, the countdown to the mob's
// breakout, and either the escape or the loss of the ambassador and the defeat.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

constexpr double kBreakoutDelay = 300;
constexpr double kDefeatDelay = 15;

}  // namespace

void DeliverAmbassador::revolutionFomenting(double) {
  if (!(getScenarioTime() > foment_time)) return;
  recordedMessage(bpcommnex, Playback::gremus_1,
                  _("audio-shipLog", "[AMBGREMUS001](Ambassador Gremus) I am glad you are coming to get me. There is "
                                     "serious unrest here on Balindor Prime. I am not sure how long I am going to "
                                     "survive. Please hurry, I can hear a mob outside my compound."));
  breakout_time = getScenarioTime() + kBreakoutDelay;
  plot2 = &DeliverAmbassador::revolutionOccurs;
}

void DeliverAmbassador::revolutionOccurs(double) {
  const double now = getScenarioTime();
  PlayerFields& fields = playerFields();
  if (now > breakout_time) {
    if (ambassadorEscapedBalindor) {
      recordedMessage(bpcommnex, Playback::sentry_1,
                      _("audio-shipLog", "[GREMUSGRD003](Compound Sentry) You got ambassador Gremus just in time. We "
                                         "barely escaped the mob with our lives. I don't recommend bringing the "
                                         "ambassador back anytime soon."));
      plot2 = nullptr;
    } else {
      globalMessage(_("audio-msgMainscreen", "Ambassador lost to hostile mob. The Radadirs are victorious"));
      bpcommnex.sendCommsMessage(
          player, _("audio-incCall", "(Compound Sentry) I'm sad to report the loss of ambassador Gremus to a hostile mob."));
      playSoundFile("audio/scenario/51/sa_51_Sentry2.ogg");
      defeat_message_time = now + kDefeatDelay;
      plot2 = &DeliverAmbassador::defeatMessage;
    }
    for (std::optional<std::string>* key : {&fields.mob_timer, &fields.mob_timer_ops}) {
      if (!*key) continue;
      player.removeCustom(**key);
      key->reset();
    }
    return;
  }
  const double remaining = breakout_time - now;
  const int minutes = static_cast<int>(std::floor(remaining / 60));
  const int seconds = static_cast<int>(std::floor(std::fmod(remaining, 60)));
  const std::string label = _("audio-tabRelay&Operations", "Mob Action");
  const std::string line =
      minutes <= 0 ? format("%s %i", label, seconds) : format("%s %i:%.2i", label, minutes, seconds);
  if (player.hasPlayerAtPosition("Relay")) {
    player.addCustomInfo("Relay", "mob_timer", line);
    fields.mob_timer = "mob_timer";
  }
  if (player.hasPlayerAtPosition("Operations")) {
    player.addCustomInfo("Operations", "mob_timer_ops", line);
    fields.mob_timer_ops = "mob_timer_ops";
  }
}

void DeliverAmbassador::defeatMessage(double) {
  if (getScenarioTime() > defeat_message_time) plot2 = &DeliverAmbassador::defeat;
}

void DeliverAmbassador::defeat(double) { victory("Radadir"); }

}  // namespace tarnholm
