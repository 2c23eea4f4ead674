#include "libs/mission_kit/drifting_asteroids.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "api/environment.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

// The same bits rather than the same value: a zero angle of either sign gives its own step.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

const Vec2& stepOf(DriftCourse& course) {
  DriftStep& kept = course.worked_out;
  if (!kept.known || !sameBits(kept.angle, course.angle) || !sameBits(kept.travel, course.travel)) {
    kept = {true, course.angle, course.travel, vectorFromAngle(course.angle, course.travel)};
  }
  return kept.step;
}

// The turn rate of a course that comes back in: from 0 to 0.08, or none.
double drawReentryCurve(Environment& env, const DriftRule& rule) {
  if (!rule.reentry_curves_below) return drawDriftCurve(env, rule, 0);
  const double roll = env.random(1, 100);
  if (roll < rule.straight_below) return env.random(0, 0.08);
  return 0;
}

}  // namespace

double drawDriftCurve(Environment& env, const DriftRule& rule, double low) {
  const double roll = env.random(1, 100);
  if (roll < rule.straight_below) return 0;
  return env.random(low, 0.08);
}

void driftAsteroid(Environment& env, Entity asteroid, DriftCourse& course, const DriftRule& rule) {
  const std::optional<Vec2> at = asteroid.getPosition();
  if (!at) return;
  if (at->x < -rule.bound || at->x > rule.bound || at->y < -rule.bound || at->y > rule.bound) {
    course.angle = env.random(0, 360);
    const double c = drawReentryCurve(env, rule);
    const bool east = course.angle >= 90 && course.angle < 270;
    const bool south = course.angle >= 180;
    const double x = env.random(east ? rule.reentry : -rule.bound, east ? rule.bound : -rule.reentry);
    const double y = env.random(south ? rule.reentry : -rule.bound, south ? rule.bound : -rule.reentry);
    asteroid.setPosition(x, y);
    const double diagonal = 45 + 90 * std::min(3, static_cast<int>(course.angle / 90));
    course.curve = course.angle < diagonal ? c : -c;
    return;
  }
  const Vec2 step = stepOf(course);
  asteroid.setPosition(at->x + step.x, at->y + step.y);
  course.angle += course.curve;
}

std::vector<Entity> makeDriftField(Environment& env, const DriftFieldDef& def) {
  std::vector<Entity> field;
  field.reserve(static_cast<std::size_t>(std::max(def.tries, 0)));
  for (int attempt = 0; attempt < def.tries; ++attempt) {
    const double x = env.random(-def.spread, def.spread);
    const double y = env.random(-def.spread, def.spread);
    if (def.clear && !def.clear({x, y})) continue;
    const Entity asteroid = env.Asteroid().setPosition(x, y);
    DriftCourse& course = *asteroid.getOrCreate<DriftCourse>();
    course.angle = env.random(0, 360);
    course.travel = env.random(40, 220);
    course.curve = drawDriftCurve(env, def.rule, -0.08);
    field.push_back(asteroid);
  }
  return field;
}

bool driftField(Environment& env, std::span<const Entity> asteroids, const DriftRule& rule) {
  bool any = false;
  for (const Entity asteroid : asteroids) {
    if (!asteroid.isValid()) continue;
    any = true;
    driftAsteroid(env, asteroid, *asteroid.getOrCreate<DriftCourse>(), rule);
  }
  return any;
}

}  // namespace tarnholm
