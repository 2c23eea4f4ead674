// The ship-template builder: hull, shields, energy and drives.
#include <string>

#include "api/ship_template.h"
#include "api/ship_template_records.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

using ship_template_records::switchPresence;

// ---- hull, shields, energy and drives ---------------------------------------------------------

ShipTemplate& ShipTemplate::setHull(double amount) {
  data_->components.set(Patch<Hull>().set(&Hull::current, amount).set(&Hull::max, amount));
  return *this;
}

ShipTemplate& ShipTemplate::setShields(std::initializer_list<double> levels) {
  auto& shields = data_->components.getOrCreate<Shields>();
  shields.elements.clear();
  for (double level : levels) {
    shields.elements.push_back(
        Patch<ShieldSegment>().set(&ShieldSegment::level, level).set(&ShieldSegment::max, level));
  }
  return *this;
}

ShipTemplate& ShipTemplate::setEnergyStorage(double amount) {
  data_->components.set(Patch<Reactor>().set(&Reactor::max_energy, amount).set(&Reactor::energy, amount));
  return *this;
}

ShipTemplate& ShipTemplate::setSpeed(double forward_speed, double turn_rate, double forward_acceleration,
                                     std::optional<double> reverse_speed,
                                     std::optional<double> reverse_acceleration) {
  auto& components = data_->components;
  components.getOrCreate<ManeuveringThrusters>().set(&ManeuveringThrusters::speed, turn_rate);
  components.getOrCreate<ImpulseEngine>()
      .set(&ImpulseEngine::max_speed_forward, forward_speed)
      .set(&ImpulseEngine::max_speed_reverse, reverse_speed.value_or(forward_speed))
      .set(&ImpulseEngine::acceleration_forward, forward_acceleration)
      .set(&ImpulseEngine::acceleration_reverse, reverse_acceleration.value_or(forward_acceleration));
  return *this;
}

ShipTemplate& ShipTemplate::setCombatManeuver(double boost, double strafe) {
  data_->components.getOrCreate<CombatManeuveringThrusters>()
      .set(&CombatManeuveringThrusters::boost_speed, boost)
      .set(&CombatManeuveringThrusters::strafe_speed, strafe);
  return *this;
}

ShipTemplate& ShipTemplate::setWarpSpeed(double speed) {
  if (speed <= 0.0) {
    data_->components.remove<WarpDrive>();
  } else {
    data_->components.getOrCreate<WarpDrive>().set(&WarpDrive::speed_per_level, speed);
  }
  return *this;
}

ShipTemplate& ShipTemplate::setJumpDrive(bool enabled) {
  switchPresence<JumpDrive>(data_->components, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setJumpDriveRange(double min, double max) {
  data_->components.getOrCreate<JumpDrive>().set(&JumpDrive::min_distance, min).set(&JumpDrive::max_distance, max);
  return *this;
}

ShipTemplate& ShipTemplate::setCloaking(bool /*enabled*/) { return *this; }

}  // namespace tarnholm
