// The one search for a free spot while a world is built: random candidates in a disc, a ring, a
// bell-shaped ring or a rectangle; the first that keeps clear of every listed object is taken.
#include "libs/mission_kit/clear_spot.h"

#include "api/environment.h"
#include "host/format.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

Vec2 candidate(Environment& env, const ClearSpotArea& area) {
  const auto offset = area.offset ? area.offset : &vectorFromAngle;
  switch (area.shape) {
    case AreaShape::circle:
    case AreaShape::torus: {
      const double angle = env.random(0, 360);
      const double inner = area.shape == AreaShape::circle ? 0 : area.distance;
      const double outer = area.shape == AreaShape::circle ? area.distance : area.distance_2;
      return area.point + offset(angle, env.random(inner, outer));
    }
    case AreaShape::bell_torus: {
      double lo = 0;
      double hi = 0;
      for (const DistanceRange& range : area.ranges) {
        lo += range.lo;
        hi += range.hi;
      }
      const double angle = env.random(0, 360);
      return area.point + offset(angle, env.random(lo, hi));
    }
    case AreaShape::central_rectangle:
    case AreaShape::rectangle:
      break;
  }
  const double along_from = area.shape == AreaShape::central_rectangle ? -area.distance / 2 : 0;
  const double along_to = area.shape == AreaShape::central_rectangle ? area.distance / 2 : area.distance;
  const double along = env.random(along_from, along_to);
  const double across = env.random(-area.distance_2 / 2, area.distance_2 / 2);
  return area.point + offset(area.angle, along) + offset(area.angle + 90, across);
}

bool rejects(Environment& env, const ClearanceEntry& entry, std::size_t item, Vec2 at, const ClearSpotRule& rule) {
  if (!entry.shape) {
    throw ScriptError(
        format("function findClearSpot expects an object list table where each item in the table is "
               "identified by shape, but item index %s's shape was nil",
               static_cast<int>(item)));
  }
  if (entry.obj == Entity()) {
    throw ScriptError(
        format("function findClearSpot expects a space object or table as the object in the object "
               "list table item index %i, but got a %s instead",
               static_cast<int>(item), "nil"));
  }
  if (*entry.shape == ClearShape::zone) {
    const Entity probe = env.Artifact().setPosition(at.x, at.y);
    const bool inside = entry.obj.isInside(probe);
    probe.destroy();
    return inside;
  }
  if (!entry.dist) {
    throw ScriptError(
        format("function findClearSpot expects a distance number as the dist value in the object list "
               "table item index %i, but got a %s instead",
               static_cast<int>(item), "nil"));
  }
  const bool station = rule.is_station && rule.is_station(entry.obj);
  const double clearance = station ? rule.station_clearance : *entry.dist;
  return distance(entry.obj, at.x, at.y) < clearance + rule.new_buffer;
}

}  // namespace

std::optional<Vec2> findClearSpot(Environment& env, const ClearanceList& objects, const ClearSpotArea& area,
                                  const ClearSpotRule& rule) {
  for (int attempt = 0; attempt < rule.max_tries; ++attempt) {
    const Vec2 at = candidate(env, area);
    bool clear = true;
    for (std::size_t i = 0; i < objects.size() && clear; ++i) clear = !rejects(env, objects[i], i + 1, at, rule);
    if (clear) return at;
  }
  return std::nullopt;
}

}  // namespace tarnholm
