// What the nova devices say over comms: a sales pitch, and on the second device a control panel
// that pauses it for the crew that enters its four-digit code.
#include <array>
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr int kCodeLength = 4;
// Per digit position: the page's message and the caption of each digit's reply.
constexpr std::array<std::string_view, kCodeLength> kDigitPages = {
    "You may only pause Nova Fireworks if you enter your four digit control code.\nEnter first digit\n%s",
    "First digit entered: %s\nEnter second digit\n%s", "Digits entered: %s%s\nEnter third digit\n%s",
    "Digits entered: %s%s%s\nEnter fourth digit\n%s"};
constexpr std::array<std::string_view, kCodeLength> kDigitReplies = {"First digit is %i", "Second digit is %i",
                                                                     "Third digit is %i", "Fourth digit is %i"};

}  // namespace

std::string ZezezoviraRud::controlCodeHint() const {
  return control_code_diagnostic ? solution_value_string.value_or("") : "";
}

void ZezezoviraRud::addBackToDevice(Entity device) {
  addCommsReply(_("artifact-comms", "Back"), [this, device] { commsNova(comms_source(), device); });
}

void ZezezoviraRud::commsNova(Entity, Entity device) {
  const bool beta = device == final_nova_artifact;
  const std::string welcome =
      _("artifact-comms", "Welcome to the Nova Fireworks Display\nA fine product of the Dizede Exclamatory Enterprise");
  setCommsMessage(format(beta ? _("artifact-comms", "%s\nBeta Release") : _("artifact-comms", "%s\nAlpha Release"),
                         welcome));
  const auto back = [this, device] { addBackToDevice(device); };
  addCommsReply(_("artifact-comms", "Description"), [this, device, back] {
    device.getOrCreate<nova::DeviceFields>()->description_presented = true;
    setCommsMessage(_("artifact-comms",
                      "Introducing the latest offering of the Dizede Exclamatory Enterprise for connoisseurs of "
                      "species death and destruction humor: Nova Fireworks! Set it on its way and, at the designated "
                      "star and time, watch the star go nova. Enjoy hours of entertainment as hapless aliens scramble "
                      "amid the havoc."));
    back();
  });
  addCommsReply(_("artifact-comms", "Safety Considerations"), [this, device, back] {
    device.getOrCreate<nova::DeviceFields>()->safety_presented = true;
    setCommsMessage(_("artifact-comms",
                      "Warning: the hilarity of Nova Fireworks may cause excessive laughter in Dizede. Symptoms "
                      "include coughing, tears, sore cheek muscles and sore ribs. Take precautions before you enjoy "
                      "the show."));
    back();
  });
  const nova::DeviceFields* fields = device.get<nova::DeviceFields>();
  if (!beta || !fields || !fields->description_presented || !fields->safety_presented) return;
  addCommsReply(_("artifact-comms", "Control Panel"), [this, device, back] {
    setCommsMessage(_("artifact-comms",
                      "This is where you set up your Nova Fireworks experience. If you have questions, contact your "
                      "nearest Dizede Exclamatory Enterprise Executive for assistance."));
    addCommsReply(_("artifact-comms", "Set Destination"), [this, back] {
      setCommsMessage(format(_("artifact-comms", "The Nova Fireworks destination has already been set to %s"),
                             rescue_star.getCallSign()));
      back();
    });
    addCommsReply(_("artifact-comms", "Set Time"), [this, device, back] {
      const double arrival = device.getOrCreate<nova::DeviceFields>()->arrival_time;
      const int remaining = static_cast<int>(std::floor(arrival - getScenarioTime()));
      setCommsMessage(format(_("artifact-comms", "The Nova Fireworks time has already been set. Remaining time: %s seconds"),
                             remaining));
      back();
    });
    addCommsReply(_("artifact-comms", "Pause Nova Fireworks"), [this, device] { pauseCodePage(device, ""); });
    back();
  });
}

void ZezezoviraRud::pauseCodePage(Entity device, const std::string& entered) {
  const auto back = [this, device] { addBackToDevice(device); };
  if (entered.size() == kCodeLength) {
    if (entered == solution_value_string) {
      setCommsMessage(_("artifact-comms", "Nova Fireworks paused"));
      globalMessage(_("msgMainscreen", "You stopped the Dizede fireworks display (nova)"));
      victory(player_faction);
    } else {
      const std::string hint = control_code_diagnostic
                                   ? format(_("artifact-comms", "Entered:%s Control:%s"), entered, controlCodeHint())
                                   : "";
      setCommsMessage(format(
          _("artifact-comms", "Incorrect code.\nDizede Exclamatory Enterprise wishes you an amusing day.\n%s"), hint));
    }
    back();
    return;
  }
  const std::string hint = controlCodeHint();
  const std::string page = _("artifact-comms", kDigitPages[entered.size()]);
  switch (entered.size()) {
    case 0: setCommsMessage(format(page, hint)); break;
    case 1: setCommsMessage(format(page, entered.substr(0, 1), hint)); break;
    case 2: setCommsMessage(format(page, entered.substr(0, 1), entered.substr(1, 1), hint)); break;
    default: setCommsMessage(format(page, entered.substr(0, 1), entered.substr(1, 1), entered.substr(2, 1), hint));
  }
  for (int digit = 1; digit <= 9; ++digit) {
    addCommsReply(format(_("artifact-comms", kDigitReplies[entered.size()]), digit),
                  [this, device, next = entered + std::to_string(digit)] { pauseCodePage(device, next); });
  }
  back();
}

}  // namespace tarnholm
