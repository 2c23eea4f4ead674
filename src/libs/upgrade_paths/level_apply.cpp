// Applying a level of the upgrade path to a player ship: the values of the level that the ship's
// template defines for the system.
#include "libs/upgrade_paths/level_apply.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/th.h"

namespace tarnholm::upgrades {

namespace {

// A downgrade clears the mounts that any level may use before it sets those of the level.
constexpr int kClearedBeamMounts = 16;
// Short enough that unloading a tube takes no time worth counting.
constexpr double kInstantLoadTime = 0.000001;

struct TubeMissile {
  unsigned flag;
  std::string_view type;
};

// The order in which a tube's flags are applied and capacities are set.
constexpr TubeMissile kTubeMissiles[] = {
    {kHom, th::MISSILE_HOMING}, {kNuk, th::MISSILE_NUKE}, {kEmp, th::MISSILE_EMP},
    {kMin, th::MISSILE_MINE},   {kHvl, th::MISSILE_HVLI},
};

constexpr int OrdnanceCapacity::*kCapacities[] = {&OrdnanceCapacity::hom, &OrdnanceCapacity::nuk,
                                                  &OrdnanceCapacity::emp, &OrdnanceCapacity::min,
                                                  &OrdnanceCapacity::hvl};

std::string_view tubeSize(char letter) {
  switch (letter) {
    case 'S':
      return "small";
    case 'L':
      return "large";
    default:
      return "medium";
  }
}

void applyBeams(Entity ship, const BeamLevel& level, bool downgrade) {
  if (downgrade) {
    for (int i = 0; i < kClearedBeamMounts; ++i) {
      ship.setBeamWeapon(i, 0, 0, 0, 0, 0);
      ship.setBeamWeaponTurret(i, 0, 0, 0);
    }
  }
  for (const BeamMount& mount : level.mounts) {
    ship.setBeamWeapon(mount.idx, mount.arc, mount.dir, mount.rng, mount.cyc, mount.dmg);
    ship.setBeamWeaponTurret(mount.idx, 0, 0, 0);
    if (mount.turret) ship.setBeamWeaponTurret(mount.idx, mount.turret->tar, mount.turret->tdr, mount.turret->trt);
  }
}

void applyMissiles(Entity ship, LevelEffects& effects, const TemplateUpgradePath& path, const MissileLevel& level,
                   bool downgrade) {
  const TubeLayout* layout = path.tube.level(level.tube);
  const OrdnanceCapacity* capacity = path.ordnance.level(level.ord);
  if (!layout || !capacity) return;
  for (int i = 0; i < ship.getWeaponTubeCount(); ++i) {
    const double load_time = ship.getTubeLoadTime(i);
    ship.setTubeLoadTime(i, kInstantLoadTime);
    ship.commandUnloadTube(i);
    ship.setTubeLoadTime(i, load_time);
    if (downgrade) {
      // Takes no missile until the new layout sets it up.
      ship.setWeaponTubeExclusiveFor(i, th::MISSILE_HVLI);
      ship.weaponTubeDisallowMissle(i, th::MISSILE_HVLI);
    }
  }
  // Every tube of the layout starts fresh, also those the ship had.
  ship.setWeaponTubeCount(0);
  ship.setWeaponTubeCount(static_cast<int>(layout->tubes.size()));
  for (const Tube& tube : layout->tubes) {
    ship.setWeaponTubeDirection(tube.idx, tube.dir);
    ship.setTubeSize(tube.idx, tubeSize(tube.siz));
    ship.setTubeLoadTime(tube.idx, tube.spd);
    bool first = true;
    for (const TubeMissile& missile : kTubeMissiles) {
      if (!(tube.types & missile.flag)) continue;
      if (first) {
        ship.setWeaponTubeExclusiveFor(tube.idx, missile.type);
      } else {
        ship.weaponTubeAllowMissle(tube.idx, missile.type);
      }
      first = false;
    }
  }
  for (std::size_t i = 0; i < std::size(kTubeMissiles); ++i) {
    ship.setWeaponStorageMax(kTubeMissiles[i].type, capacity->*kCapacities[i]);
  }
  if (layout->tubes.empty()) return;
  std::string sizes;
  for (int i = 0; i < ship.getWeaponTubeCount(); ++i) {
    const std::string size = ship.getTubeSize(i);
    sizes += size == "small" ? "S" : size == "large" ? "L" : "M";
  }
  effects.tube_size = sizes;
}

void applyShields(Entity ship, const ShieldLevel& level) {
  // Front and rear: a third segment of a level would have no place.
  std::vector<double> maxima = level.segments;
  if (maxima.size() > 2) maxima.resize(2);
  ship.setShieldsMax(maxima);
  ship.setShields(maxima);
}

void applyImpulse(Entity ship, LevelEffects& effects, const ImpulseLevel& level, bool downgrade) {
  ship.setImpulseMaxSpeed(level.max_front, level.max_back);
  ship.setAcceleration(level.accel_front, level.accel_back);
  ship.setRotationMaxSpeed(level.turn);
  if (level.hasCombatManeuver()) {
    ship.setCanCombatManeuver(true);
    ship.setCombatManeuver(level.boost, level.strafe);
    effects.combat_maneuver_capable = true;
  } else if (downgrade) {
    ship.setCanCombatManeuver(false);
    effects.combat_maneuver_capable = false;
  }
}

void applyFtl(Entity ship, LevelEffects& effects, const FtlLevel& level, bool downgrade) {
  if (level.jump_long > 0) {
    ship.setJumpDrive(true);
    effects.max_jump_range = level.jump_long;
    effects.min_jump_range = level.jump_short;
    ship.setJumpDriveRange(level.jump_short, level.jump_long);
    ship.setJumpDriveCharge(level.jump_long);
  } else if (downgrade) {
    ship.setJumpDrive(false);
  }
  if (level.warp > 0) {
    ship.setWarpDrive(true);
    ship.setWarpSpeed(level.warp);
  } else if (downgrade) {
    ship.setWarpDrive(false);
  }
}

void applySensors(Entity ship, LevelEffects& effects, const SensorsLevel& level) {
  ship.setLongRangeRadarRange(level.long_range);
  effects.normal_long_range_radar = level.long_range;
  ship.setShortRangeRadarRange(level.short_range);
  effects.prox_scan = level.prox_scan;
}

}  // namespace

bool applyUpgradeLevel(Entity ship, const TemplateUpgradePath& path, std::string_view system, int n, bool downgrade,
                       LevelEffects& effects) {
  if (system == systemKey(UpgradeSystem::beam)) {
    const BeamLevel* level = path.beam.level(n);
    if (level) applyBeams(ship, *level, downgrade);
    return level != nullptr;
  }
  if (system == systemKey(UpgradeSystem::missiles)) {
    const MissileLevel* level = path.missiles.level(n);
    if (level) applyMissiles(ship, effects, path, *level, downgrade);
    return level != nullptr;
  }
  if (system == systemKey(UpgradeSystem::shield)) {
    const ShieldLevel* level = path.shield.level(n);
    if (level) applyShields(ship, *level);
    return level != nullptr;
  }
  if (system == systemKey(UpgradeSystem::hull)) {
    const HullLevel* level = path.hull.level(n);
    if (level) ship.setHullMax(level->max).setHull(level->max);
    return level != nullptr;
  }
  if (system == systemKey(UpgradeSystem::impulse)) {
    const ImpulseLevel* level = path.impulse.level(n);
    if (level) applyImpulse(ship, effects, *level, downgrade);
    return level != nullptr;
  }
  if (system == systemKey(UpgradeSystem::ftl)) {
    const FtlLevel* level = path.ftl.level(n);
    if (level) applyFtl(ship, effects, *level, downgrade);
    return level != nullptr;
  }
  if (system == systemKey(UpgradeSystem::sensors)) {
    const SensorsLevel* level = path.sensors.level(n);
    if (level) applySensors(ship, effects, *level);
    return level != nullptr;
  }
  return true;
}

}  // namespace tarnholm::upgrades
