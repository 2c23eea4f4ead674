// Beam weapons: each mount fires at the ship's weapons target once it has cycled, when the target
// lies within its arc (a turret's: within its turret arc) and its range. A mount cycles at the
// pace of the beam system's effect.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/combat.h"
#include "host/systems/contact.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

/// Seconds until each mount can fire again, and whether every mount stands at 0: counting down
/// leaves such mounts as they are, unless the system runs backwards.
struct BeamCycles {
  std::vector<double> time_left;
  bool all_ready = true;
};

bool covers(const BeamMount& mount, double off_bow) {
  const bool turret = mount.turret_rotation_rate > 0.0 && mount.turret_arc > mount.arc;
  const double centre = turret ? mount.turret_direction : mount.direction;
  const double arc = turret ? mount.turret_arc : mount.arc;
  return std::abs(wrapDegrees(off_bow - centre)) <= arc / 2.0;
}

/// Where the target lies from the ship: the gap to its hull, and its bearing off the bow, worked
/// out once for all the ship's mounts and only when a mount reaches that far. `widest` is the
/// radius of the widest body with a hull, which no target that a beam may hit exceeds.
class TargetFix {
 public:
  TargetFix(const Transform& at, const Transform& target_at, EntityHandle target, double widest)
      : at_(at.position()), rotation_(at.rotation), target_(target_at.position()), target_entity_(target),
        widest_(widest) {}

  // Whether a cycled mount reaches the target and has it within its arc.
  bool bears(const BeamMount& mount) {
    if (!reaches(mount.range)) return false;
    if (!has_off_bow_) {
      off_bow_ = bearing(at_, target_) - rotation_;
      has_off_bow_ = true;
    }
    return covers(mount, off_bow_);
  }

 private:
  bool reaches(double range) {
    // Most targets lie far beyond every mount: the squared distance, against the widest hull
    // there is, tells so at less cost and without a look at the target's own body, which lies
    // anywhere in memory. A target without a hull may be wider, but no beam fires at it.
    if (range >= 0.0 && plainlyFartherThan(at_, target_, range + widest_)) return false;
    if (!has_gap_) {
      gap_ = distance(at_, target_) - bodyRadiusOf(target_entity_);
      has_gap_ = true;
    }
    return !(gap_ > range);
  }

  Vec2 at_;
  double rotation_;
  Vec2 target_;
  EntityHandle target_entity_;
  double widest_;
  bool has_gap_ = false;
  double gap_ = 0.0;
  bool has_off_bow_ = false;
  double off_bow_ = 0.0;
};

enum class MountShot { Held, Fired, Gone };

// Fires mount `index` when it is ready and the target in reach; `Gone` once the ship, its weapons
// or the target are.
MountShot fireMount(Host& host, EntityHandle ship, EntityHandle target, std::size_t index, double& widest) {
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
  if (time_left > 0.0 || !TargetFix(*at, *target_at, target, widest).bears(mount)) return MountShot::Held;
  time_left = mount.cycle_time;
  cycles->all_ready = false;
  DamageInfo info{.type = mount.damage_type, .position = at->position(), .instigator = ship};
  const std::string aimed_at = beams->aiming->system_target;
  dealHit(host, target, mount.damage, std::move(info), aimed_at);
  // The hit's callbacks may have made or resized a body.
  widest = largestBodyRadius<Hull>(host);
  return MountShot::Fired;
}

// Fires the mounts that have cycled and bear on the target. Until a hit runs callbacks, what the
// caller read holds: a mount that cannot fire is passed over without looking anything up again.
// Whether the ship may fire at the target is asked once, when a mount first bears: most ships
// have no mount ready or the target out of reach. Out of line, as most ships have no target: the
// walk over those keeps to a few registers.
[[gnu::noinline]] void fireAt(Host& host, EntityHandle ship, const BeamWeapons& beams, const Transform& at,
                              EntityHandle target, const Transform& target_at, const std::vector<double>& cycles,
                              double& widest) {
  TargetFix fix(at, target_at, target, widest);
  bool cleared = false;
  bool hit = false;
  for (std::size_t index = 0; index < beams.mounts.size(); ++index) {
    if (!hit) {
      if (cycles[index] > 0.0) continue;
      if (!fix.bears(beams.mounts[index])) continue;
      if (!cleared && !mayFireAt(ship, target)) return;
      cleared = true;
    }
    const MountShot shot = fireMount(host, ship, target, index, widest);
    if (shot == MountShot::Gone) return;
    hit = hit || shot == MountShot::Fired;
  }
}

// The ship is one the walk has just found alive: its components are found through the store
// without asking that again.
void fire(Host& host, EntityHandle ship, const BeamWeapons& beams, double& widest, double delta) {
  EntityStore& store = host.store();
  const std::uint32_t entity = ship.id().index;
  const auto* at = store.find<Transform>(entity);
  if (!at) return;
  // The beam system's health and power set how fast the mounts cycle.
  const double cycled = delta * effectiveness(beams.system);
  BeamCycles* found = store.find<BeamCycles>(entity);
  BeamCycles& record = found ? *found : store.emplace<BeamCycles>(entity);
  auto& cycles = record.time_left;
  cycles.resize(beams.mounts.size(), 0.0);
  if (!record.all_ready || cycled < 0.0) {
    record.all_ready = true;
    for (double& time_left : cycles) {
      time_left = std::max(0.0, time_left - cycled);
      record.all_ready = record.all_ready && time_left == 0.0;
    }
  }
  if (!(cycled > 0.0)) return;  // an unpowered or broken system fires nothing
  // Most ships have no target: then no mount fires, ready or not.
  const EntityHandle target = weaponsTargetOf(ship);
  const auto* target_at = target.get<Transform>();
  if (target_at) fireAt(host, ship, beams, *at, target, *target_at, cycles, widest);
}

}  // namespace

void fireBeams(Host& host, double delta) {
  double widest = largestBodyRadius<Hull>(host);
  for (auto [ship, beams] : host.each<BeamWeapons>()) fire(host, ship, beams, widest, delta);
}

}  // namespace tarnholm
