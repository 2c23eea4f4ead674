#pragma once

#include <functional>
#include <span>
#include <vector>

#include "api/entity.h"

namespace tarnholm {

class Environment;

/// A course's travel a tick, with the angle and travel it was worked out from.
struct DriftStep {
  bool known = false;
  double angle = 0;
  double travel = 0;
  Vec2 step;
};

/// Where a drifting object heads (an angle as rotations take it), how far it moves a tick, and the
/// degrees its heading turns a tick. A mission keeps one on each drifting object.
struct DriftCourse {
  double angle = 0;
  double travel = 0;
  double curve = 0;
  /// Kept by `driftAsteroid` and worked out again once the angle or the travel differs, so that a
  /// straight course works out its sine and cosine once.
  DriftStep worked_out{};
};

/// How a mission's asteroids drift across the map.
struct DriftRule {
  /// An asteroid beyond ±`bound` on either axis has left the map; it comes back in the corner
  /// band between `reentry` and `bound`.
  double bound = 150000;
  double reentry = 100000;
  /// A roll from 1 to 100 below this keeps a course straight.
  double straight_below = 50;
  /// A course that comes back in curves on a roll below `straight_below` and runs straight on
  /// one above it: the other way round from a course drawn by `drawDriftCurve`.
  bool reentry_curves_below = false;
};

/// A turn rate: 0 on a roll below the rule's bound, else a draw from `low` to 0.08.
double drawDriftCurve(Environment& env, const DriftRule& rule, double low);

/// One tick of a drifting asteroid. One that has left the map takes a new angle and a turn rate
/// of up to 0.08 (drawn by the rule's roll) that bends its path toward the diagonal of its angle's quadrant, and comes back
/// in the corner band that the new course leads out of (angles below 90: x and y low; to 180: x
/// high, y low; to 270: both high; else x low, y high); it does not move in that tick. Any other
/// moves its travel along its angle, which then turns by its curve.
void driftAsteroid(Environment& env, Entity asteroid, DriftCourse& course, const DriftRule& rule);

/// A mission's field of asteroids that drift across the map.
struct DriftFieldDef {
  DriftRule rule{};
  /// The tries at a spot, each of which makes one asteroid unless refused.
  int tries = 30;
  /// A spot lies within ±`spread` on each axis.
  double spread = 100000;
  /// Where set, a spot for which it is false makes no asteroid (and no draws past the spot's).
  std::function<bool(Vec2 at)> clear = {};
};

/// The field's asteroids, in the order made. Each try draws x, then y; an asteroid made there takes
/// a course with an angle from 0 to 360, a travel from 40 to 220 and a turn rate by the rule's roll
/// from -0.08 to 0.08.
std::vector<Entity> makeDriftField(Environment& env, const DriftFieldDef& def);

/// One tick of every asteroid of the field that still exists, in its order; false when none does.
bool driftField(Environment& env, std::span<const Entity> asteroids, const DriftRule& rule);

}  // namespace tarnholm
