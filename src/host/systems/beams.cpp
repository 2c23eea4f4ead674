// Beam weapons: each mount fires at the ship's weapons target once it has cycled, when the target
// lies within its arc (a turret's: within its turret arc) and its range. A mount cycles at the
// pace of the beam system's effect.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/combat.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

/// Seconds until each mount can fire again.
struct BeamCycles {
  std::vector<double> time_left;
};

bool covers(const BeamMount& mount, double off_bow) {
  const bool turret = mount.turret_rotation_rate > 0.0 && mount.turret_arc > mount.arc;
  const double centre = turret ? mount.turret_direction : mount.direction;
  const double arc = turret ? mount.turret_arc : mount.arc;
  return std::abs(wrapDegrees(off_bow - centre)) <= arc / 2.0;
}

enum class MountShot { Held, Fired, Gone };

// Fires mount `index` when it is ready and the target in reach; `Gone` once the ship, its weapons
// or the target are.
MountShot fireMount(Host& host, EntityHandle ship, EntityHandle target, std::size_t index) {
  // Read again for each mount: an earlier hit's callbacks may have changed or removed either ship.
  const auto* beams = ship.get<BeamWeapons>();
  auto* cycles = ship.get<BeamCycles>();
  const auto* at = ship.get<Transform>();
  const auto* target_at = target.get<Transform>();
  if (!beams || !cycles || !at || index >= beams->mounts.size() || index >= cycles->time_left.size()) {
    return MountShot::Gone;
  }
  if (!target_at) return MountShot::Gone;
  const BeamMount& mount = beams->mounts[index];
  double& time_left = cycles->time_left[index];
  if (time_left > 0.0) return MountShot::Held;
  const double reach = distance(at->position(), target_at->position()) - bodyRadiusOf(target);
  if (reach > mount.range) return MountShot::Held;
  const double off_bow = bearing(at->position(), target_at->position()) - at->rotation;
  if (!covers(mount, off_bow)) return MountShot::Held;
  time_left = mount.cycle_time;
  DamageInfo info{.type = mount.damage_type, .position = at->position(), .instigator = ship};
  const std::string aimed_at = beams->system_target;
  dealHit(host, target, mount.damage, std::move(info), aimed_at);
  return MountShot::Fired;
}

void fire(Host& host, EntityHandle ship, const BeamWeapons& beams, double delta) {
  if (!ship.has<Transform>()) return;
  const std::size_t mounts = beams.mounts.size();
  // The beam system's health and power set how fast the mounts cycle.
  const double cycled = delta * effectiveness(beams.system);
  auto& cycles = ship.getOrCreate<BeamCycles>()->time_left;
  cycles.resize(mounts, 0.0);
  for (double& time_left : cycles) time_left = std::max(0.0, time_left - cycled);
  const EntityHandle target = weaponsTargetOf(ship);
  if (!(cycled > 0.0) || !mayFireAt(ship, target)) return;  // an unpowered or broken system fires nothing
  // Until a hit runs callbacks, what was read above holds, and a mount still cycling is passed
  // over without looking anything up again.
  bool hit = false;
  for (std::size_t index = 0; index < mounts; ++index) {
    if (!hit && cycles[index] > 0.0) continue;
    const MountShot shot = fireMount(host, ship, target, index);
    if (shot == MountShot::Gone) return;
    hit = hit || shot == MountShot::Fired;
  }
}

}  // namespace

void fireBeams(Host& host, double delta) {
  const auto mounts_ahead = [](EntityHandle, const BeamWeapons& beams) { prefetchElements(beams.mounts); };
  for (auto [ship, beams] : host.each<BeamWeapons>(mounts_ahead)) fire(host, ship, beams, delta);
}

}  // namespace tarnholm
