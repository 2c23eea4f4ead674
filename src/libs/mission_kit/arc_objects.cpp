#include "libs/mission_kit/arc_objects.h"

#include <cmath>

#include "api/environment.h"

namespace tarnholm {

double drawAsteroidSize(Environment& env) {
  double size = env.random(1, 100);
  for (int draw = 0; draw < 2; ++draw) size += env.random(1, 75);
  for (int draw = 0; draw < 7; ++draw) size += env.random(1, 20);
  return size;
}

ArcObjects createRandomAlongArc(Environment& env, const ArcDef& def) {
  double start = def.start_arc;
  double end = def.end_arc;
  if (def.bearings) {
    start = std::fmod(start + 270, 360);
    end = std::fmod(end + 270, 360);
  }
  double length = end - start;
  if (start > end) {
    end += 360;
    length += 360;
  }
  ArcObjects arc;
  const auto place_one = [&](double angle) {
    const double radius = def.distance + env.random(-def.randomize, def.randomize);
    if (def.place_at) {
      const Vec2 at = def.centre + vectorFromAngle(angle, radius);
      if (const std::optional<Entity> made = def.place_at(at)) {
        arc.objects.push_back(*made);
        arc.last = at;
      }
      return;
    }
    std::optional<double> size;
    if (def.resize_asteroids && def.size_drawn_first) size = drawAsteroidSize(env);
    const Entity object = def.make();
    const Vec2 at = def.centre + vectorFromAngle(angle, radius);
    object.setPosition(at.x, at.y);
    if (def.resize_asteroids && isObjectType(object, "Asteroid")) object.setSize(size ? *size : drawAsteroidSize(env));
    if (def.then) def.then(object);
    arc.objects.push_back(object);
    arc.last = at;
  };
  const auto place = [&](double angle) {
    for (int n = 0; n < def.objects_per_angle; ++n) place_one(angle);
  };
  double drawn = std::floor(def.amount);
  if (def.amount > length && !def.drawn_angles_only) {
    for (int step = 1; step <= static_cast<int>(std::floor(length)); ++step) place(start + step);
    drawn = std::floor(def.amount - length);
  }
  for (int n = 0; n < static_cast<int>(drawn); ++n) place(env.random(start, end));
  return arc;
}

std::vector<Entity> createRandomAlongArc(Environment& env, const ObjectFactory& object_type, double amount, double x,
                                         double y, double distance, double startArc, double endArcClockwise,
                                         double randomize, bool bearings) {
  return createRandomAlongArc(env, {.make = object_type,
                                    .amount = amount,
                                    .centre = {x, y},
                                    .distance = distance,
                                    .randomize = randomize,
                                    .start_arc = startArc,
                                    .end_arc = endArcClockwise,
                                    .bearings = bearings})
      .objects;
}

}  // namespace tarnholm
