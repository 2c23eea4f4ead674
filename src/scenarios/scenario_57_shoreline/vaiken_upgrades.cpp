// The five upgrades that the optional missions make available at Vaiken, each taken once a ship.
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

using shoreline::PlayerFields;

namespace {

constexpr double kUpgradeFactor = 1.25;

// Each beam mount from 0 on, up to the first whose range is below 1, set again with its range
// and damage scaled.
void scaleBeams(Entity ship, double range, double damage) {
  for (int i = 0; ship.getBeamWeaponRange(i) >= 1; ++i) {
    ship.setBeamWeapon(i, ship.getBeamWeaponArc(i), ship.getBeamWeaponDirection(i), ship.getBeamWeaponRange(i) * range,
                       ship.getBeamWeaponCycleTime(i), ship.getBeamWeaponDamage(i) * damage);
  }
}

struct VaikenUpgrade {
  bool Shoreline::*available;
  std::string_view reply;
  std::string_view context;
  bool PlayerFields::*taken;
  bool beams;
  void (*apply)(Entity ship);
  std::string_view done;
};

constexpr VaikenUpgrade kUpgrades[] = {
    {&Shoreline::beamRangeUpgradeAvailable, "Apply Brasseth station beam range upgrade", "opt1BeamRangeUpgrade-comms",
     &PlayerFields::brassethBeamUpgrade, true, [](Entity ship) { scaleBeams(ship, kUpgradeFactor, 1); },
     "Your beam range has been improved by 25 percent"},
    {&Shoreline::impulseSpeedUpgradeAvailable, "Apply Nikhil Morrison impulse engine upgrade",
     "opt4ImpulseUpgrade-comms", &PlayerFields::morrisonUpgrade, false,
     [](Entity ship) { ship.setImpulseMaxSpeed(ship.getImpulseMaxSpeed().forward * kUpgradeFactor); },
     "Your impulse engine speed has been improved by 25 percent"},
    {&Shoreline::spinUpgradeAvailable, "Apply maneuver upgrade", "opt3SpinUpgrade-comms", &PlayerFields::spinUpgrade,
     false, [](Entity ship) { ship.setRotationMaxSpeed(ship.getRotationMaxSpeed() * 2); },
     "Your spin speed has been doubled"},
    {&Shoreline::shieldUpgradeAvailable, "Apply Phillip Organa shield upgrade", "opt5ShieldsUpgrade-comms",
     &PlayerFields::shieldUpgrade, false,
     [](Entity ship) {
       const double front = ship.getShieldMax(0) * kUpgradeFactor;
       const double rear = ship.getShieldMax(1) * kUpgradeFactor;
       ship.setShieldsMax({front, rear});
     },
     "Your shield capacity has been increased by 25 percent"},
    {&Shoreline::beamDamageUpgradeAvailable, "Apply Nefatha beam damage upgrade", "opt2BeamDamUpgrade-comms",
     &PlayerFields::nefathaUpgrade, true, [](Entity ship) { scaleBeams(ship, 1, kUpgradeFactor); },
     "Your beam weapons damage has improved by 25 percent"},
};

}  // namespace

void Shoreline::vaikenUpgrades() {
  for (const VaikenUpgrade& upgrade : kUpgrades) {
    if (!(this->*upgrade.available)) continue;
    addCommsReply(_(upgrade.context, upgrade.reply), [this, &upgrade](Entity source, Entity) {
      if (!source.isValid()) return;
      bool& taken = fieldsOf(source).*upgrade.taken;
      if (taken) {
        setCommsMessage(_(upgrade.context, "You already have the upgrade"));
      } else if (upgrade.beams && !(source.getBeamWeaponRange(0) > 0)) {
        setCommsMessage(_(upgrade.context, "Your ship type does not support a beam weapon upgrade."));
      } else {
        upgrade.apply(source);
        taken = true;
        setCommsMessage(_(upgrade.context, upgrade.done));
      }
    });
  }
}

}  // namespace tarnholm
