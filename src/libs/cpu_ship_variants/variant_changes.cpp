#include <cstddef>

#include "libs/cpu_ship_variants/variant_data.h"

namespace tarnholm::variants {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void applyChanges(Entity ship, std::span<const Change> changes) {
  const Overloaded apply{
      [&](const SetHull& c) { ship.setHullMax(c.value).setHull(c.value); },
      [&](const SetShields& c) { ship.setShieldsMax(c.values).setShields(c.values); },
      [&](const SetShieldMaxima& c) { ship.setShieldsMax(c.values); },
      [&](const SetImpulse& c) { ship.setImpulseMaxSpeed(c.value); },
      [&](const SetTurn& c) { ship.setRotationMaxSpeed(c.value); },
      [&](const SetAcceleration& c) { ship.setAcceleration(c.value); },
      [&](const SetBeam& c) { ship.setBeamWeapon(c.index, c.arc, c.direction, c.range, c.cycle_time, c.damage); },
      [&](const SetBeams& c) {
        for (std::size_t i = 0; i < c.directions.size(); ++i) {
          ship.setBeamWeapon(c.first + static_cast<int>(i), c.arc, c.directions[i], c.range, c.cycle_time, c.damage);
        }
      },
      [&](const SetTubeCount& c) { ship.setWeaponTubeCount(c.count); },
      [&](const SetTube& c) {
        if (c.direction) ship.setWeaponTubeDirection(c.index, *c.direction);
        if (c.size) ship.setTubeSize(c.index, *c.size);
        if (c.load_time) ship.setTubeLoadTime(c.index, *c.load_time);
        if (c.only) ship.setWeaponTubeExclusiveFor(c.index, *c.only);
      },
      [&](const SetStorage& c) { ship.setWeaponStorageMax(c.missile, c.amount).setWeaponStorage(c.missile, c.amount); },
      [&](const SetRadarTrace& c) { ship.setRadarTrace(c.file); },
      [&](const AddJumpDrive& c) { ship.setJumpDrive(true).setJumpDriveRange(c.min_range, c.max_range); },
      [&](const AddWarpDrive& c) {
        ship.setWarpDrive(true);
        if (c.speed) ship.setWarpSpeed(*c.speed);
      },
  };
  for (const Change& change : changes) std::visit(apply, change);
}

}  // namespace tarnholm::variants
