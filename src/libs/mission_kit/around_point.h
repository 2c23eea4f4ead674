#pragma once

#include <functional>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/utils.h"

namespace tarnholm {

class Environment;

/// How a drawn angle in degrees becomes radians. The forms round differently in the last bit, and
/// a mission's worlds keep the form it was built with.
enum class DegreeForm {
  /// Divided by the degrees in a radian, as `vectorFromAngle` does.
  per_radian,
  /// Times pi, then divided by 180.
  times_pi_over_180,
  /// Divided by 180, then times pi.
  over_180_times_pi,
};

/// Objects strewn at random about a point.
struct AroundPointDef {
  /// Makes one object: `[&] { return env.Asteroid(); }`.
  ObjectFactory make;
  int amount = 0;
  Vec2 centre{};
  /// The range of the distance drawn for each object.
  double dist_min = 0;
  double dist_max = 0;
  /// Each object made, whatever its kind, is given an asteroid's size from 10 to 390 once it stands.
  bool asteroid_size = false;
  DegreeForm degrees = DegreeForm::per_radian;
  /// Called on each object once it stands and is sized, before the next is made.
  std::function<void(Entity made)> then = {};
};

/// Makes the objects in turn, each with its angle from 0 to 360 drawn, then its distance, then
/// made, placed, sized and handed to `then`; returns them in the order made.
std::vector<Entity> placeRandomAroundPoint(Environment& env, const AroundPointDef& def);

}  // namespace tarnholm
