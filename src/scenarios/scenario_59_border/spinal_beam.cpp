// The Spinstar's spinal beam: a console button fires a narrow, long, rapid beam for five
// seconds, which then charges for thirty before the button comes back.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr int kSpine = 4;
constexpr double kFiringSeconds = 5;
constexpr double kChargingSeconds = 30;

void setSpine(Entity p, double range) { p.setBeamWeapon(kSpine, 5, 0, range, 0.1, 8); }

// The status line on each crewed console of the two, under its key.
void showStatus(Entity p, SpinalFields& spine, const std::string& text) {
  if (p.hasPlayerAtPosition("Weapons")) {
    spine.spine_status_info = "spine_status_info";
    p.addCustomInfo("Weapons", *spine.spine_status_info, text);
  }
  if (p.hasPlayerAtPosition("Tactical")) {
    spine.spine_status_info_tactical = "spine_status_info_tactical";
    p.addCustomInfo("Tactical", *spine.spine_status_info_tactical, text);
  }
}

void removeWidget(Entity p, std::optional<std::string>& key) {
  if (key) p.removeCustom(*key);
  key.reset();
}

}  // namespace

void BorderWar::spinalAddBeamNow() {
  if (!playerSpinStar || !playerSpinStar->isValid()) return;
  playerSpinStar->getOrCreate<SpinalFields>()->spine_request = true;
  setSpine(*playerSpinStar, 2500);
}

void BorderWar::spinalShip(double delta) {
  if (!playerSpinStar || !playerSpinStar->isValid()) return;
  const Entity p = *playerSpinStar;
  SpinalFields& spine = *p.getOrCreate<SpinalFields>();
  if (spine.spine_request) {
    if (!spine.spinal_countdown) spine.spinal_countdown = delta + kFiringSeconds;
    removeWidget(p, spine.spine_button);
    removeWidget(p, spine.spine_button_tactical);
    *spine.spinal_countdown -= delta;
    if (*spine.spinal_countdown < 0) {
      setSpine(p, 0);
      spine.spine_request = false;
      spine.spine_charge = false;
      spine.spinal_countdown.reset();
      return;
    }
    const int left = static_cast<int>(std::ceil(*spine.spinal_countdown));
    showStatus(p, spine, format(_("-tabWeapons&Tactical", "%s: %i"), "Spine", left));
    return;
  }
  if (spine.spine_charge) {
    removeWidget(p, spine.spine_status_info);
    removeWidget(p, spine.spine_status_info_tactical);
    const auto fire = [this] { spinalAddBeamNow(); };
    if (!spine.spine_button && p.hasPlayerAtPosition("Weapons")) {
      spine.spine_button = "spine_button";
      p.addCustomButton("Weapons", *spine.spine_button, _("-buttonWeapons", "Spinal Beam"), fire);
    }
    if (!spine.spine_button_tactical && p.hasPlayerAtPosition("Tactical")) {
      spine.spine_button_tactical = "spine_button_tactical";
      p.addCustomButton("Tactical", *spine.spine_button_tactical, _("-buttonTactical", "Spinal Beam"), fire);
    }
    return;
  }
  if (!spine.charge_countdown) spine.charge_countdown = delta + kChargingSeconds;
  *spine.charge_countdown -= delta;
  if (*spine.charge_countdown < 0) {
    spine.spine_charge = true;
    spine.charge_countdown.reset();
    return;
  }
  const int left = static_cast<int>(std::ceil(*spine.charge_countdown));
  showStatus(p, spine, format(_("-tabWeapons", "%s Charging: %i"), "Spine", left));
}

}  // namespace tarnholm
