// The one search for a free spot while the world is built: random candidates in a disc, a ring or
// a rectangle, the first that keeps clear of every listed object is taken.
#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

using nova::AreaShape;
using nova::ClearShape;

// Listed stations keep this much clear of a new station, whatever their own clearance.
constexpr double kStationClearance = 12000;

}  // namespace

std::optional<Vec2> ZezezoviraRud::findClearSpot(const nova::ClearanceList& objects, AreaShape area_shape,
                                                 double area_point_x, double area_point_y, double area_distance,
                                                 double area_distance_2, double area_angle, double new_buffer,
                                                 bool placing_station) {
  const Vec2 area_point{area_point_x, area_point_y};
  const auto candidate = [&]() -> Vec2 {
    if (area_shape == AreaShape::circle || area_shape == AreaShape::torus) {
      const double heading = random(0, 360);
      const double inner = area_shape == AreaShape::circle ? 0 : area_distance;
      const double outer = area_shape == AreaShape::circle ? area_distance : area_distance_2;
      return area_point + vectorFromAngleNorth(heading, random(inner, outer));
    }
    const double along_from = area_shape == AreaShape::central_rectangle ? -area_distance / 2 : 0;
    const double along_to = area_shape == AreaShape::central_rectangle ? area_distance / 2 : area_distance;
    const double along = random(along_from, along_to);
    const double across = random(-area_distance_2 / 2, area_distance_2 / 2);
    return area_point + vectorFromAngleNorth(area_angle, along) + vectorFromAngleNorth(area_angle + 90, across);
  };
  const auto rejects = [&](const nova::ClearanceEntry& entry, std::size_t item, Vec2 at) {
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
      const Entity probe = Artifact().setPosition(at.x, at.y);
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
    const bool station = placing_station && isObjectType(entry.obj, "SpaceStation");
    const double clearance = station ? kStationClearance : *entry.dist;
    return distance(entry.obj, at.x, at.y) < clearance + new_buffer;
  };
  for (int attempt = 0; attempt < mission.max_repeat_loop; ++attempt) {
    const Vec2 at = candidate();
    bool clear = true;
    for (std::size_t i = 0; i < objects.size() && clear; ++i) clear = !rejects(objects[i], i + 1, at);
    if (clear) return at;
  }
  return std::nullopt;
}

}  // namespace tarnholm
