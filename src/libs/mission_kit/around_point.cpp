#include "libs/mission_kit/around_point.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "api/environment.h"
#include "libs/mission_kit/arc_objects.h"

namespace tarnholm {

namespace {

Vec2 offset(double angle, double dist, DegreeForm form) {
  if (form == DegreeForm::per_radian) return vectorFromAngle(angle, dist);
  const double radians =
      form == DegreeForm::times_pi_over_180 ? angle * std::numbers::pi / 180 : angle / 180 * std::numbers::pi;
  return {std::cos(radians) * dist, std::sin(radians) * dist};
}

}  // namespace

std::vector<Entity> placeRandomAroundPoint(Environment& env, const AroundPointDef& def) {
  std::vector<Entity> made;
  made.reserve(static_cast<std::size_t>(std::max(def.amount, 0)));
  for (int n = 0; n < def.amount; ++n) {
    const double angle = env.random(0, 360);
    const double dist = env.random(def.dist_min, def.dist_max);
    const Vec2 at = def.centre + offset(angle, dist, def.degrees);
    const Entity object = def.make();
    object.setPosition(at.x, at.y);
    if (def.asteroid_size) object.setSize(drawAsteroidSize(env));
    if (def.then) def.then(object);
    made.push_back(object);
  }
  return made;
}

}  // namespace tarnholm
