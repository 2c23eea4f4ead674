#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/utils.h"

namespace tarnholm {

class Environment;

/// An asteroid's size from 10 to 390: one draw from 1 to 100, two from 1 to 75 and seven from 1 to 20.
double drawAsteroidSize(Environment& env);

/// Objects strewn along an arc of a circle.
struct ArcDef {
  /// Makes one object: `[&] { return env.Asteroid(); }`.
  ObjectFactory make;
  /// Its whole part counts.
  double amount = 1;
  Vec2 centre{};
  /// The radius, and the most an object lies off it either way.
  double distance = 0;
  double randomize = 0;
  /// The ends, in degrees; the arc runs toward growing angles from the start to the end, on
  /// through 0 when the start is the larger.
  double start_arc = 0;
  double end_arc = 0;
  /// The ends are compass bearings (0 north, 90 east), turned into angles (0 east) by adding 270.
  bool bearings = false;
  /// An asteroid made is given a size of its own from 10 to 390: one draw from 1 to 100, two from
  /// 1 to 75 and seven from 1 to 20.
  bool resize_asteroids = false;
  /// The size is drawn before the object is made (and its own draws taken), not after.
  bool size_drawn_first = false;
  /// Every object stands at a drawn angle, however many the arc holds: no object per whole degree.
  bool drawn_angles_only = false;
  /// The objects standing at each angle, each at a radius of its own; the amount counts angles.
  int objects_per_angle = 1;
  /// Called on each object once it stands and is sized, before the next is made.
  std::function<void(Entity made)> then = {};
  /// Where set, makes the object at its point in place of `make` (and the resize), or drops the
  /// point by making nothing.
  std::function<std::optional<Entity>(Vec2 at)> place_at = {};
};

/// What an arc holds: the objects in the order made, and where the last of them stands (nothing
/// when none was made).
struct ArcObjects {
  std::vector<Entity> objects;
  std::optional<Vec2> last;
};

/// Makes the arc's objects. When the amount exceeds the arc's length in degrees (and not
/// `drawn_angles_only`), one object stands at each whole degree past the start (start + 1,
/// start + 2 ... up to the length's whole part), then the whole part of (amount − length) more at
/// angles drawn over the arc; otherwise the whole part of the amount, all at drawn angles. Each
/// angle (when drawn), then each of its objects in turn: its radius, then it is made and placed,
/// then resized (its size drawn first when asked), then `then`.
ArcObjects createRandomAlongArc(Environment& env, const ArcDef& def);

/// The same from the arguments a mission offers it with: `amount` objects of `object_type` about
/// (x, y), the ends compass bearings when `bearings` is set. The objects in the order made.
std::vector<Entity> createRandomAlongArc(Environment& env, const ObjectFactory& object_type, double amount, double x,
                                         double y, double distance, double startArc, double endArcClockwise,
                                         double randomize, bool bearings);

}  // namespace tarnholm
