#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/entity_handle.h"
#include "host/components/placement.h"
#include "host/components/ship.h"
#include "core/math_types.h"
#include "host/systems/simulation.h"

namespace tarnholm {

class Host;

// What the helm, the autopilot and the drives share: geometry, steering, jumping and docking.

/// Degrees folded into (-180, 180].
double wrapDegrees(double angle);
/// The unit vector of a rotation in degrees (0 east, growing clockwise on the map).
Vec2 directionOf(double rotation);
/// The rotation that points from `from` to `to`.
double bearing(Vec2 from, Vec2 to);
inline double distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
/// Whether `b` lies plainly farther than `limit` from `a`, told from the squared distance without
/// the square root. The margin is far above the rounding of either way of working it out, so a
/// true answer is one that `distance` (and the distance less any length up to `limit`) would give
/// too; near the limit, and for a negative, infinite or NaN one, it gives false.
inline bool plainlyFartherThan(Vec2 a, Vec2 b, double limit) {
  constexpr double kMargin = 1.0 + 1e-6;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return limit >= 0.0 && dx * dx + dy * dy > limit * limit * kMargin;
}
/// Turns an offset by `degrees`.
Vec2 rotated(Vec2 offset, double degrees);
/// Turns an offset by the rotation whose unit vector (as `directionOf` gives it) is `direction`.
inline Vec2 rotated(Vec2 offset, Vec2 direction) {
  return {offset.x * direction.x - offset.y * direction.y, offset.x * direction.y + offset.y * direction.x};
}
/// `value` moved towards `goal` by at most `max_step`.
double approach(double value, double goal, double max_step);

/// How well a system works: its health (none below 0) times its power.
inline double effectiveness(const ShipSystem& system) { return std::max(0.0, system.health) * system.power_level; }

/// Tells whether warp and jump travel is blocked at a point. It notes the jammers' largest range
/// when made, so make one per system run.
class WarpJamming {
 public:
  explicit WarpJamming(Host& host);
  bool at(Vec2 point);

 private:
  /// Whether the listed jammers settle the answer at `point` without the grid: what they tell.
  std::optional<bool> settled(Vec2 point) const;

  Host& host_;
  double reach_ = 0.0;
  // The jammers, while there are few and none came or went since they were listed.
  static constexpr std::size_t kMostListed = 32;
  std::array<std::uint32_t, kMostListed> listed_{};
  std::size_t listed_count_ = 0;
  bool listed_all_ = true;
  std::uint64_t jammer_writes_ = 0;
};

/// Sets the helm to bring the ship to rest within `stop_within` of `point`, turning towards it and
/// slowing in time to stop; `extra_speed` is added to the approach speed to keep up with a point
/// that moves.
void steerTowards(EntityHandle ship, Helm& helm, Vec2 point, double stop_within, double extra_speed = 0.0);
/// As `steerTowards`, for a ship whose transform and engine (null without one) the caller holds,
/// and `to_go` the distance from the ship to `point` as `distance` gives it; `towards` is the
/// bearing of the point when the caller knows it already. Gives the bearing of the point when it
/// was needed (the point is not at hand), so that the caller need not work it out again.
std::optional<double> steer(const Transform& transform, const ImpulseEngine* engine, Helm& helm, Vec2 point,
                            double to_go, double stop_within, double extra_speed = 0.0,
                            std::optional<double> towards = std::nullopt);

/// Starts a jump of `distance` map units along the bow: only with a drive that is charged (at
/// least its longest jump) and idle, and outside every jammer's range. False when it did not start.
bool startJump(EntityHandle ship, Helm& helm, double distance, WarpJamming& jamming);

/// Map units between the hulls within which a ship may start docking.
inline constexpr double kDockingRange = 1000.0;

enum class DockPlace { Outside, Inside };
/// Where the bay takes a ship with this port: inside when its internal classes list the port's
/// class or subclass, else outside when its external classes do. A bay whose two lists are both
/// empty takes every class, outside.
std::optional<DockPlace> dockPlaceFor(const DockingBay& bay, const DockingPort& port);
/// Starts docking with `carrier` when it has a bay that takes the ship, lies within docking range
/// and the ship is neither docked nor waiting for a jump. False when it did not start.
bool startDocking(EntityHandle ship, EntityHandle carrier);
/// As `startDocking`, for a ship whose port (null without one) the caller holds, and whose hull
/// lies `gap` from the carrier's, worked out as `startDocking` does: the distance between the
/// centres, less the ship's body radius, less the carrier's.
bool startDockingAt(EntityHandle ship, DockingPort* port, EntityHandle carrier, double gap);
/// Leaves the dock, or gives up the approach: no docking state, no partner.
void undock(EntityHandle ship);

}  // namespace tarnholm
