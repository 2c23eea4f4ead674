// Goods for ship upgrades at the stations the race map chose: each upgrade once per ship, paid
// with one unit of the good the station asks for.
#include <functional>

#include "host/format.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr std::string_view kUpgrade = "upgrade-comms";
constexpr int kMostBeams = 16;

}  // namespace

void CorvathRace::upgradeExchanges(Entity comms_source, Entity comms_target) {
  // One offer: shown while the ship carries the good; once chosen it takes the good, frees a slot
  // and applies the effect, unless the ship has the upgrade already. An effect that returns false
  // refused the upgrade and keeps the good.
  const auto offer = [&](std::string label, std::string good, bool PlayerFields::*flag, std::string confirmation,
                         std::string already, std::function<bool(Entity)> effect) {
    if (carried(comms_source, good) < 1) return;
    addCommsReply(std::move(label), [this, good, flag, confirmation, already, effect](Entity ship, Entity) {
      PlayerFields& fields = fieldsOf(ship);
      if (fields.*flag) {
        setCommsMessage(already);
        return;
      }
      if (!effect(ship)) return;
      (*fields.goods)[good] -= 1;
      fields.cargo = fields.cargo.value_or(0) + 1;
      fields.*flag = true;
      setCommsMessage(confirmation);
    });
  };
  if (comms_target == stationZefram && comms_source.hasJumpDrive()) {
    const auto jump = [](Entity ship) {
      if (ship.getTypeName() == "Player Fighter") {
        ship.setJumpDriveRange(3000, 45000);
      } else {
        ship.setJumpDriveRange(5000, 55000);
      }
      return true;
    };
    offer(_(kUpgrade, "Provide nanites for jump drive upgrade"), "nanites", &PlayerFields::jump_upgrade,
          _(kUpgrade, "Your jump drive has been upgraded"), _(kUpgrade, "You already have the upgrade"), jump);
    offer(_(kUpgrade, "Provide robotic for jump drive upgrade"), "robotic", &PlayerFields::jump_upgrade,
          _(kUpgrade, "Your jump drive has been upgraded"), _(kUpgrade, "You already have the jump drive upgrade"), jump);
  }
  if (comms_target == stationCorsavine) {
    const auto impulse = [this](Entity ship) {
      ship.setImpulseMaxSpeed(ship.getImpulseMaxSpeed().forward * (1 + impulseBump / 100));
      return true;
    };
    for (const char* good : {"dilithium", "tritanium"}) {
      offer(format(_(kUpgrade, "Provide %s for %f percent impulse engine speed upgrade"), good, impulseBump), good,
            &PlayerFields::impulse_upgrade, _(kUpgrade, "Your impulse engine speed has been upgraded"),
            _(kUpgrade, "You already have the impulse drive upgrade"), impulse);
    }
  }
  if (comms_target == spinStation) {
    offer(format(_(kUpgrade, "Provide %s for %.2f percent maneuver speed upgrade"), spinComponent, spinBump),
          spinComponent, &PlayerFields::spin_upgrade, _(kUpgrade, "Your spin speed has been upgraded"),
          _(kUpgrade, "You already have the maneuver speed upgrade"), [this](Entity ship) {
            ship.setRotationMaxSpeed(ship.getRotationMaxSpeed() * (1 + spinBump / 100));
            return true;
          });
  }
  if (comms_target == stationBrasseth) {
    offer(format(_(kUpgrade, "Provide %s for %.2f percent beam range upgrade"), beamComponent, beamRangeBump),
          beamComponent, &PlayerFields::beam_range_upgrade, _(kUpgrade, "Your beam range has been upgraded"),
          _(kUpgrade, "You already have the beam range upgrade"), [this](Entity ship) {
            if (ship.getBeamWeaponRange(0) < 1) {
              setCommsMessage(_(kUpgrade, "Your ship does not support a beam weapon upgrade"));
              return false;
            }
            for (int index = 0; index < kMostBeams && ship.getBeamWeaponRange(index) >= 1; ++index) {
              ship.setBeamWeapon(index, ship.getBeamWeaponArc(index), ship.getBeamWeaponDirection(index),
                                 ship.getBeamWeaponRange(index) * (1 + beamRangeBump / 100),
                                 ship.getBeamWeaponCycleTime(index), ship.getBeamWeaponDamage(index));
            }
            return true;
          });
  }
  if (comms_target == tubeStation) {
    offer(format(_(kUpgrade, "Provide %s for additional homing missile tube"), tubeComponent), tubeComponent,
          &PlayerFields::tube_upgrade, _(kUpgrade, "You now have an additional homing missile tube"),
          _(kUpgrade, "You already have the missile tube upgrade"), [](Entity ship) {
            // The tubes the ship has keep their settings; the new one loads only homing missiles.
            const int tubes = ship.getWeaponTubeCount();
            ship.setWeaponTubeCount(tubes + 1).setWeaponTubeExclusiveFor(tubes, "Homing");
            ship.setWeaponStorageMax("Homing", ship.getWeaponStorageMax("Homing") + 2);
            ship.setWeaponStorage("Homing", ship.getWeaponStorage("Homing") + 2);
            return true;
          });
  }
  if (comms_target == stationNefatha) {
    offer(format(_(kUpgrade, "Provide %s for 25 percent energy capacity upgrade"), energyComponent), energyComponent,
          &PlayerFields::energy_upgrade, _(kUpgrade, "You now have upgraded energy capacity"),
          _(kUpgrade, "You already have the energy capacity upgrade"), [](Entity ship) {
            ship.setMaxEnergy(ship.getMaxEnergy() * 1.25);
            return true;
          });
  }
  if (comms_target == shieldStation && comms_source.getShieldCount() > 0) {
    const double factor = 1 + shieldBump / 100;
    if (comms_source.getShieldCount() == 1) {
      offer(format(_(kUpgrade, "Provide %s for %.2f percent shield upgrade"), shieldComponent, shieldBump),
            shieldComponent, &PlayerFields::front_shield_upgrade, _(kUpgrade, "You now have upgraded shield capacity"),
            _(kUpgrade, "You already have the shield upgrade"), [factor](Entity ship) {
              ship.setShieldsMax({ship.getShieldMax(0) * factor});
              return true;
            });
    } else {
      offer(format(_(kUpgrade, "Provide %s for %.2f percent front shield upgrade"), shieldComponent, shieldBump),
            shieldComponent, &PlayerFields::front_shield_upgrade,
            _(kUpgrade, "You now have upgraded front shield capacity"), _(kUpgrade, "You already have the front shield upgrade"),
            [factor](Entity ship) {
              ship.setShieldsMax({ship.getShieldMax(0) * factor, ship.getShieldMax(1)});
              return true;
            });
      offer(format(_(kUpgrade, "Provide %s for %.2f percent rear shield upgrade"), shieldComponent, shieldBump),
            shieldComponent, &PlayerFields::rear_shield_upgrade,
            _(kUpgrade, "You now have upgraded rear shield capacity"), _(kUpgrade, "You already have the rear shield upgrade"),
            [factor](Entity ship) {
              ship.setShieldsMax({ship.getShieldMax(0), ship.getShieldMax(1) * factor});
              return true;
            });
    }
  }
}

}  // namespace tarnholm
