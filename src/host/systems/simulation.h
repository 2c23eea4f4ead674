#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/entity_handle.h"
#include "core/math_types.h"

namespace tarnholm {

/// Asks the memory of a list's elements to be loaded ahead of a walk that reads them (a ship's
/// beam mounts, its tubes); the first cache line of each, as many as a ship may have.
template <class E>
void prefetchElements(const std::vector<E>& elements) {
  constexpr std::size_t kMost = 16;
  const std::size_t count = std::min(elements.size(), kMost);
  for (std::size_t i = 0; i < count; ++i) __builtin_prefetch(&elements[i]);
}

/// Adds `amount` to `value`, up to `cap`; a value already at or above the cap stays as it is.
inline void fillUpTo(double& value, double cap, double amount) {
  if (value < cap) value = std::min(cap, value + amount);
}

/// A missile on its way: it hits `target` when `time_left` runs out, unless the target is gone.
struct MissileFlight {
  EntityHandle target;
  EntityHandle shooter;
  double damage = 0.0;
  std::string_view damage_type;
  Vec2 launched_from;
  double time_left = 0.0;
};

/// The radius of the widest body among the entities with one component (`kind`), as of the
/// store's writes of that component and of `physics` when it was found.
struct WidestBody {
  std::uint32_t kind = 0;
  std::uint64_t physics_writes = 0;
  std::uint64_t kind_writes = 0;
  double radius = 0.0;
};

/// The ship simulation's own state, kept by the host: buffers that the systems reuse on every tick,
/// so a tick allocates next to nothing, and what is under way between ticks.
struct Simulation {
  /// Ticks run so far (paused ones not counted): what staggers work that need not be done on
  /// every tick.
  std::uint64_t ticks = 0;
  std::vector<MissileFlight> missiles;
  /// Counts hits that damage a system the shooter did not aim at, so that they take turns.
  std::uint64_t system_hits = 0;
  /// How far touch searches reach, per kind of body; found again only after a write of either.
  std::vector<WidestBody> widest_bodies;
};

/// What a ship's helm asks for (from the crew's requests or the autopilot) and what its drives do
/// now; attached to every ship the simulation flies.
struct Helm {
  /// Degrees; none holds the present heading.
  std::optional<double> target_rotation;
  /// -1 full reverse to 1 full forward.
  double impulse_request = 0.0;
  /// Map units per second along the bow, negative astern.
  double speed = 0.0;
  int warp_request = 0;
  /// The warp level reached, which follows the request gradually.
  double warp = 0.0;
  /// A jump under way: map units along the bow, taken once the drive's delay has run out.
  std::optional<double> jump_distance;
  /// The combat maneuver asked for, -1 full reverse to 1 full forward, until the reserve is spent.
  double combat_boost = 0.0;
  /// What is left of the combat maneuver reserve, 0 spent to 1 full; it refills while unused.
  double maneuver_reserve = 1.0;
  /// Where a docked ship sits, in its carrier's frame (x along the carrier's bow).
  Vec2 berth;
  /// Docking began in this tick: the ship is seen docking for at least one tick before it docks.
  bool docking_begun = false;
  /// Where the carrier was on the docking ship's last tick of approach: what it has moved since
  /// carries the ship along. None before the first such tick.
  std::optional<Vec2> carrier_seen;
  /// The unit vector along the bow at `bow_rotation`, kept because most ships fly straight on
  /// most ticks; none yet while the rotation is not a number.
  double bow_rotation = std::numeric_limits<double>::quiet_NaN();
  Vec2 bow;
};

/// Shields calibrating to a new frequency: down until the time has run out, then raised again when
/// they were raised before (or a crew asked for them meanwhile).
struct ShieldCalibration {
  double time_left = 0.0;
  bool raise_after = false;
};

/// A self-destruct sequence that a crew started: the countdown starts once every code request has
/// been answered with its code.
struct SelfDestructSequence {
  std::vector<int> codes;  // code A first
  std::vector<bool> confirmed;
  std::optional<double> countdown;
};

}  // namespace tarnholm
